// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricMatcher.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace zephyr::lyrics {

std::string_view lineText(std::string_view line) {
    const std::size_t close = line.rfind(']');
    return close == std::string_view::npos ? line : line.substr(close + 1);
}

namespace {

std::string shownText(std::string_view line) { return text::firstChars(lineText(line), kMaxShownChars); }

ShownLines shownAt(const std::vector<std::string>& lines, std::size_t i) {
    ShownLines shown;
    if (i > 0) shown.before = shownText(lines[i - 1]);
    shown.current = shownText(lines[i]);
    if (i + 1 < lines.size()) shown.after = shownText(lines[i + 1]);
    return shown;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Minutes as the position text writes them: two digits below 100, no leading
// zero above. Past 9999 minutes the position text stops counting.
constexpr std::size_t kMostMinuteDigits = 4;

// Calls `take` with every second (minutes * 60 + seconds) whose position text
// stands in `line` with its colon at `colon`.
template <typename Take>
void secondsAtColon(std::string_view line, std::size_t colon, Take take) {
    if (colon + 2 >= line.size()) return;
    const char s1 = line[colon + 1];
    const char s2 = line[colon + 2];
    if (!isDigit(s1) || !isDigit(s2) || s1 > '5') return;
    const long secs = (s1 - '0') * 10 + (s2 - '0');
    long minutes = 0;
    long scale = 1;
    for (std::size_t digits = 1; digits <= kMostMinuteDigits && digits <= colon; ++digits) {
        const char d = line[colon - digits];
        if (!isDigit(d)) return;
        minutes += (d - '0') * scale;
        scale *= 10;
        if (digits >= 2 && (digits == 2 || d != '0')) take(minutes * 60 + secs);
    }
}

}  // namespace

std::optional<ShownLines> matchPosition(const std::vector<std::string>& lines, std::string_view position) {
    if (position.empty()) return std::nullopt;
    // From the end: the first hit is the last one in file order.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (std::string_view(lines[i]).find(position) != std::string_view::npos) return shownAt(lines, i);
    return std::nullopt;
}

LyricSheet::LyricSheet(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        for (std::size_t at = line.find(':'); at != std::string::npos; at = line.find(':', at + 1)) {
            const auto byteAt = [&line](std::size_t j) { return j < line.size() ? line[j] : '\0'; };
            colons_.push_back({i, at, {byteAt(at + 1), byteAt(at + 2)}});
        }
    }
}

std::optional<ShownLines> LyricSheet::match(std::string_view position) const {
    const std::size_t colon = position.find(':');
    if (position.empty() || colon == std::string_view::npos) return matchPosition(lines_, position);
    // Wherever a line holds the position, one of its colons stands under the
    // position's first colon. From the last colon back, the first hit is in the
    // last line holding the position.
    const std::size_t after = std::min<std::size_t>(position.size() - colon - 1, 2);
    for (std::size_t c = colons_.size(); c-- > 0;) {
        const Colon& here = colons_[c];
        if (after > 0 && here.next[0] != position[colon + 1]) continue;
        if (after > 1 && here.next[1] != position[colon + 2]) continue;
        if (here.at < colon) continue;
        const std::string_view line = lines_[here.line];
        const std::size_t start = here.at - colon;
        if (line.size() - start < position.size()) continue;
        if (line.substr(start, position.size()) == position) return shownAt(lines_, here.line);
    }
    return std::nullopt;
}

ShownLines LyricSheet::atOrBefore(double seconds) const {
    // Whole seconds as the position text counts them (FormatTime); NaN and
    // negatives are the start.
    const double clamped = seconds > 0 ? std::fmin(seconds, 1e9) : 0.0;
    const long target = static_cast<long>(std::floor(clamped));
    long best = -1;
    std::size_t bestLine = 0;
    for (const Colon& colon : colons_) {
        secondsAtColon(lines_[colon.line], colon.at, [&](long second) {
            if (second > target) return;
            // Colons come in file order: a later one at the same second is in
            // the same or a later line.
            if (second >= best) {
                best = second;
                bestLine = colon.line;
            }
        });
    }
    if (best < 0) return {};
    return shownAt(lines_, bestLine);
}

}  // namespace zephyr::lyrics
