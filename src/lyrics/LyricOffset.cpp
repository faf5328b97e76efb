// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricOffset.h"

#include "text/Ascii.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace zephyr::lyrics {

namespace {

// Reads the offset tag of a lyric file and moves the time tags in its lines by that amount.
// applyLyricOffset gets the offset from lyricOffsetMs, which tries offsetOf line by line and stops
// at the first that parses. It then tries timeTagAt at each '[' and writes the moved time back
// with timeTag. Both parsers are strict: a tag that is not accepted to its closing ']' gives
// nullopt, and its text is left as it stands.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the position text stops counting minutes (see LyricMatcher).
constexpr std::int64_t kMostMinutes = 9999;
constexpr std::size_t kMostOffsetDigits = 9;

std::optional<std::int64_t> offsetOf(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    constexpr std::string_view kTag = "[offset:";
    if (line.size() - i < kTag.size() || !text::equalsIgnoringCase(line.substr(i, kTag.size()), kTag))
        return std::nullopt;
    i += kTag.size();
    while (i < line.size() && isBlank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < line.size() && isDigit(line[i]); ++i, ++digits) {
        // A tenth digit refuses the whole tag instead of cutting it short. The value so stays
        // within 999999999 either way, and subtracting it from a tag's time cannot overflow.
        if (digits == kMostOffsetDigits) return std::nullopt;
        value = value * 10 + (line[i] - '0');
    }
    if (digits == 0) return std::nullopt;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size() || line[i] != ']') return std::nullopt;
    return negative ? -value : value;
}

// A time tag starting at `open` ('['): its time in milliseconds and the index
// after its ']'.
struct Tag {
    std::int64_t ms;
    std::size_t end;
};

std::optional<Tag> timeTagAt(std::string_view line, std::size_t open) {
    std::size_t i = open + 1;
    std::int64_t minutes = 0;
    std::size_t digits = 0;
    for (; i < line.size() && isDigit(line[i]); ++i, ++digits) {
        // Four minute digits at most, which keeps a parsed tag within kMostMinutes.
        if (digits == 4) return std::nullopt;
        minutes = minutes * 10 + (line[i] - '0');
    }
    if (digits < 2 || i >= line.size() || line[i] != ':') return std::nullopt;
    ++i;
    if (i + 1 >= line.size() || !isDigit(line[i]) || !isDigit(line[i + 1]) || line[i] > '5') return std::nullopt;
    std::int64_t ms = (minutes * 60 + (line[i] - '0') * 10 + (line[i + 1] - '0')) * 1000;
    i += 2;
    if (i < line.size() && (line[i] == '.' || line[i] == ':')) {
        ++i;
        // The first fraction digit is worth 100 ms, the next 10, the third 1: ".5" adds 500, ".57"
        // adds 570 and ".578" adds 578.
        std::int64_t scale = 100;
        std::size_t fraction = 0;
        for (; i < line.size() && isDigit(line[i]); ++i, ++fraction) {
            if (fraction == 3) return std::nullopt;
            ms += (line[i] - '0') * scale;
            scale /= 10;
        }
        if (fraction == 0) return std::nullopt;
    }
    if (i >= line.size() || line[i] != ']') return std::nullopt;
    return Tag{ms, i + 1};
}

std::string timeTag(std::int64_t ms) {
    // The upper bound is 9999:59.99, so the minutes never need a fifth digit. Thousandths are cut,
    // not rounded: 83456 ms gives 8345 hundredths and the tag [01:23.45].
    ms = std::clamp<std::int64_t>(ms, 0, (kMostMinutes * 60 + 59) * 1000 + 990);
    const std::int64_t hundredths = ms / 10;
    char text[24];
    std::snprintf(text, sizeof text, "[%02lld:%02lld.%02lld]", static_cast<long long>(hundredths / 6000),
                  static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
    return text;
}

}  // namespace

std::optional<std::int64_t> lyricOffsetMs(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (const auto offset = offsetOf(line)) return offset;
    return std::nullopt;
}

// The [offset:...] line itself is kept, so calling this again on its own result would move the
// times a second time.
std::vector<std::string> applyLyricOffset(std::vector<std::string> lines) {
    const auto offset = lyricOffsetMs(lines);
    if (!offset || *offset == 0) return lines;
    for (std::string& line : lines) {
        if (line.find('[') == std::string::npos) continue;
        std::string moved;
        std::size_t copied = 0;
        for (std::size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
            const auto tag = timeTagAt(line, open);
            if (!tag) continue;
            moved.append(line, copied, open - copied);
            // With an offset of 500, [01:02.50] is 62500 ms and becomes [01:02.00].
            moved += timeTag(tag->ms - *offset);
            copied = tag->end;
            // This puts `open` on the tag's ']', so the loop's next search begins right after it
            // and finds a second tag in "[00:10][00:20]text".
            open = tag->end - 1;
        }
        // Still 0 only when no tag parsed, since the end of a parsed tag is past its digits; the
        // line then stays untouched.
        if (copied == 0) continue;
        moved.append(line, copied);
        line = std::move(moved);
    }
    return lines;
}

}  // namespace zephyr::lyrics
