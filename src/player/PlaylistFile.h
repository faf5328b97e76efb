#pragma once
// Playlist files: reading .m3u/.m3u8, .wpl and .asx lists into ordered entries,
// and writing the program's own working playlist.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::player {

enum class PlaylistKind { M3u, Wpl, Asx };

// The list kind named by the path's extension (".m3u", ".m3u8", ".wpl", ".asx",
// any letter case); nullopt for anything else.
std::optional<PlaylistKind> playlistKindOf(std::string_view path);

// Entries of a list held in `bytes` (any of the encodings text::decodeToUtf8
// knows), in list order, as UTF-8. Relative entries are joined to `listFolder`;
// "~/" means the home folder; addresses ("scheme://...") stay as they are.
// Junk never throws: what cannot be an entry is left out.
std::vector<std::string> parsePlaylist(std::string_view bytes, PlaylistKind kind,
                                       const std::filesystem::path& listFolder);

// Reads and parses a list file by its extension. nullopt when the path names no
// list kind, or the file is missing, unreadable, a folder or unreasonably big.
std::optional<std::vector<std::string>> readPlaylistFile(const std::filesystem::path& path);

// Writes the working playlist whole: one entry a line, each line ended by CR LF,
// nothing else. The folder is created when missing and the file is replaced in
// one step. Entries that cannot stand on one line (holding CR, LF or NUL) are
// left out. False when the file could not be written.
bool writeWorkingPlaylist(const std::filesystem::path& path, const std::vector<std::string>& entries);

}  // namespace zephyr::player
