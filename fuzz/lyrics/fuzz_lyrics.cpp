// SPDX-License-Identifier: GPL-3.0-or-later
// Lyric files: any bytes read into lines, moved by their offset tag, then matched at a position taken
// from the input, and shown after a seek to a second taken from it. Input: one
// byte giving the position's length (up to 15), the position, then the file.
#include "FuzzCheck.h"
#include "lyrics/LyricFile.h"
#include "lyrics/LyricMatcher.h"
#include "lyrics/LyricOffset.h"
#include "player/FormatTime.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>

using namespace zephyr::lyrics;

namespace {

// Gives `bytes` in pieces of uneven size, then the end or a failure.
ReadSome pieces(std::string_view bytes, bool failAtEnd) {
    return
        [bytes, failAtEnd, at = std::size_t{0}, step = std::size_t{1}](char* buffer, std::size_t size) mutable -> long {
            if (at == bytes.size()) return failAtEnd ? -1 : 0;
            const std::size_t n = std::min({size, bytes.size() - at, step});
            bytes.copy(buffer, n, at);
            at += n;
            step = step * 7 % 4093 + 1;
            return static_cast<long>(n);
        };
}

bool isPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t positionLength = std::min<std::size_t>(data[0] % 16, input.size());
    const std::string_view position = input.substr(0, positionLength);
    const std::string_view file = input.substr(positionLength);

    const auto lines = lyricLinesFromBytes(file);
    FUZZ_CHECK(lines.size() <= kMaxLyricLines);
    for (const auto& line : lines) {
        FUZZ_CHECK(zephyr::text::isValidUtf8(line));
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    }
    // Read in pieces, the file gives the same lines; cut short by a failure,
    // the lines whose end was read.
    FUZZ_CHECK(readLyricLines(pieces(file, false)) == lines);
    FUZZ_CHECK(isPrefix(readLyricLines(pieces(file, true)), lines));

    // An offset moves tags only: as many lines, each still one line of UTF-8;
    // without one nothing changes.
    const auto moved = applyLyricOffset(lines);
    FUZZ_CHECK(moved.size() == lines.size());
    for (const auto& line : moved) {
        FUZZ_CHECK(zephyr::text::isValidUtf8(line));
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    }
    if (!lyricOffsetMs(lines).value_or(0)) FUZZ_CHECK(moved == lines);

    const LyricSheet sheet(lines);
    const auto shown = sheet.match(position);
    FUZZ_CHECK(shown == matchPosition(lines, position));
    if (shown) FUZZ_CHECK(!position.empty());

    // After a seek to any second, what playing there would have left showing:
    // at a second some line is at, the matcher's own line.
    const auto shownFine = [](const ShownLines& s) {
        for (const std::string* text : {&s.before, &s.current, &s.after})
            if (zephyr::text::charCount(*text) > kMaxShownChars) return false;
        return true;
    };
    const long second =
        (static_cast<long>(data[0]) << 8 | static_cast<long>(position.empty() ? 0 : position[0] & 0xFF)) % 6100;
    const ShownLines afterSeek = sheet.atOrBefore(second + 0.5);
    FUZZ_CHECK(shownFine(afterSeek));
    if (const auto at = sheet.match(zephyr::player::formatMinutesSeconds(static_cast<double>(second))))
        FUZZ_CHECK(*at == afterSeek);
    if (shown) FUZZ_CHECK(shownFine(*shown));
    return 0;
}
