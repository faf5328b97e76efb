#include "lyrics/LyricMatcher.h"

namespace zephyr::lyrics {

std::string_view lineText(std::string_view line) {
    const std::size_t close = line.rfind(']');
    return close == std::string_view::npos ? line : line.substr(close + 1);
}

std::optional<ShownLines> matchPosition(const std::vector<std::string>& lines, std::string_view position) {
    if (position.empty()) return std::nullopt;
    // From the end: the first hit is the last one in file order.
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (std::string_view(lines[i]).find(position) == std::string_view::npos) continue;
        ShownLines shown;
        if (i > 0) shown.before = lineText(lines[i - 1]);
        shown.current = lineText(lines[i]);
        if (i + 1 < lines.size()) shown.after = lineText(lines[i + 1]);
        return shown;
    }
    return std::nullopt;
}

}  // namespace zephyr::lyrics
