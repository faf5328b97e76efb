// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playlist files: reading .m3u/.m3u8, .wpl and .asx lists into ordered entries,
// and writing the program's own working playlist.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::player {

enum class PlaylistKind { M3u, Wpl, Asx };

// No real list holds more entries; the ones after are not read, which keeps a
// huge or crafted list from tying up memory and the engine.
inline constexpr std::size_t kMaxListEntries = 100'000;

// The list kind named by the path's extension (".m3u", ".m3u8", ".wpl", ".asx",
// any letter case); nullopt for anything else.
std::optional<PlaylistKind> playlistKindOf(std::string_view path);

// Entries of a list held in `bytes`, in list order, as UTF-8, at most
// kMaxListEntries of them (`cut`, when given, tells whether more were left).
// An m3u list is decoded line by line (see text::decodeLineToUtf8; a UTF-16
// list whole), so one line in another encoding spoils no other; an entry keeps
// its trailing blanks and control bytes, as they can be part of a file name,
// while blanks before it are indentation. XML lists are decoded whole.
// Relative entries are joined to `listFolder`; "~/" means the home folder;
// addresses ("scheme://...") stay as they are. Junk never throws: what cannot
// be an entry (empty, or holding CR, LF or NUL) is left out.
std::vector<std::string> parsePlaylist(std::string_view bytes, PlaylistKind kind,
                                       const std::filesystem::path& listFolder, bool* cut = nullptr);

// Reads and parses a list file by its extension. nullopt when the path names no
// list kind, or the file is missing, unreadable, a folder or unreasonably big.
std::optional<std::vector<std::string>> readPlaylistFile(const std::filesystem::path& path, bool* cut = nullptr);

// Writes the working playlist whole: one entry a line, each line ended by CR LF,
// nothing else. The folder is created when missing and the file is replaced in
// one step. Entries that cannot stand on one line (holding CR, LF or NUL) are
// left out. Full paths and addresses in UTF-8 read back unchanged through
// readPlaylistFile. False when the file could not be written; `problem` (when
// given) then says why.
bool writeWorkingPlaylist(const std::filesystem::path& path, const std::vector<std::string>& entries,
                          std::string* problem = nullptr);

}  // namespace zephyr::player
