#include "lyrics/LyricMatcher.h"

#include <algorithm>

namespace zephyr::lyrics {

std::string_view lineText(std::string_view line) {
    const std::size_t close = line.rfind(']');
    return close == std::string_view::npos ? line : line.substr(close + 1);
}

namespace {

ShownLines shownAt(const std::vector<std::string>& lines, std::size_t i) {
    ShownLines shown;
    if (i > 0) shown.before = lineText(lines[i - 1]);
    shown.current = lineText(lines[i]);
    if (i + 1 < lines.size()) shown.after = lineText(lines[i + 1]);
    return shown;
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

}  // namespace zephyr::lyrics
