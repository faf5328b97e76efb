// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FileFilter.h"

#include "text/Ascii.h"

#include <vector>

namespace zephyr::platform {

std::string toQtFilter(std::string_view pairs) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = pairs.find('|', start);
        parts.emplace_back(text::trimmed(
            pairs.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start), " "));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (char c : parts[i + 1]) patterns += c == ';' ? ' ' : c;
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

}  // namespace zephyr::platform
