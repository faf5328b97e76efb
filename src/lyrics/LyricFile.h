// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lyric (LRC) files read as plain lines: nothing is parsed at load time, the
// matcher works on the lines as they stand in the file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::lyrics {

// A bigger file is no lyric file (a song renamed ".lrc", say): it reads as none.
inline constexpr std::size_t kMaxLyricFileBytes = 4u * 1024u * 1024u;

// No real lyric file comes near this many lines; the ones after it are not
// kept, so a file of nothing but line ends cannot fill memory or slow every
// matcher tick.
inline constexpr std::size_t kMaxLyricLines = 100'000;

// The lines of a lyric file held in `bytes`, in file order, as UTF-8: tags kept,
// blank lines kept, nothing skipped. A line ends at CR LF, LF or CR; a last line
// without an end counts too. UTF-16 with a byte-order mark is decoded whole; any
// other file line by line (UTF-8, its mark dropped, else GB18030), so one line
// in another encoding spoils no other.
std::vector<std::string> lyricLinesFromBytes(std::string_view bytes);

// Gives the next bytes of a file into `buffer` (at most `size`), as the system's
// read does: how many, 0 at the end, below 0 when reading failed.
using ReadSome = std::function<long(char* buffer, std::size_t size)>;

// The lines of what `readSome` gives up to the end. More than kMaxLyricFileBytes
// gives none. When reading fails half-way the complete lines read so far are kept.
std::vector<std::string> readLyricLines(const ReadSome& readSome);

// The lines of a lyric file. A missing or unreadable file, a folder or anything
// that is not an ordinary file (a pipe would never end; it is not even waited
// on to open), and a file over kMaxLyricFileBytes all give none.
std::vector<std::string> readLyricFile(const std::filesystem::path& path);

// A lyric file as loaded: its lines as readLyricFile gives them, and its bytes
// when it was read to its end. Only such a file is lyrics to pass on.
struct LoadedLyricFile {
    std::vector<std::string> lines;
    std::optional<std::string> bytes;
    bool whole() const { return bytes.has_value(); }
};
LoadedLyricFile loadLyricFile(const std::filesystem::path& path);

}  // namespace zephyr::lyrics
