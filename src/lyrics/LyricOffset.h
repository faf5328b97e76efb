// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LRC [offset:±ms] tag: it moves every time of its file. As in other LRC
// readers a positive offset makes the lines come sooner (time - offset). The
// times are moved in the lines themselves, so the matcher, which reads "mm:ss"
// as text, needs to know nothing of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephyr::lyrics {

// The value of the first [offset:...] line ("offset" in any letter case, a
// sign or none, up to nine digits, blanks around them allowed); nullopt when
// there is none or it is not a number.
std::optional<std::int64_t> lyricOffsetMs(const std::vector<std::string>& lines);

// The lines with each time tag of two or more minute digits ([mm:ss],
// [mm:ss.f], [mm:ss.ff], [mm:ss.fff]) moved by the file's offset and written
// as [mm:ss.ff], never before 00:00.00. Without an offset, or with 0, the
// lines stay as they are; other text, and tags the matcher would never match
// (one minute digit), are kept as they stand.
std::vector<std::string> applyLyricOffset(std::vector<std::string> lines);

}  // namespace zephyr::lyrics
