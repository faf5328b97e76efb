// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/LongFilename.h"

#include "text/Ascii.h"

namespace zephyr::commandbox {

std::string longFileName(std::string_view path, const FileSystem& files, std::string_view home) {
    std::string expanded;
    // Only the "~" is dropped, so "~/Music" with home "/home/u" becomes "/home/u/Music".
    if (path.substr(0, 2) == "~/") expanded = std::string(home) + std::string(path.substr(1));
    else expanded = std::string(path);
    if (expanded.empty() || expanded.front() != '/' || expanded.find('\0') != std::string::npos) return {};

    std::string result;
    std::string_view rest(expanded);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Doubled and trailing slashes give empty components, which are skipped: "/a//b/" resolves
        // like "/a/b".
        if (component.empty()) continue;

        const std::string exact = result + "/" + std::string(component);
        // The exact spelling is tried before the listing, so "Song" is found even when "song"
        // stands beside it; the ambiguity test below applies only when no exact entry exists.
        if (files.exists(exact)) {
            result = exact;
            continue;
        }
        const auto names = files.entryNames(result.empty() ? "/" : result);
        if (!names) return {};
        const std::string* found = nullptr;
        for (const auto& name : *names) {
            if (!text::equalsIgnoringCase(name, component)) continue;
            if (found) return {};  // which one was meant cannot be told
            found = &name;
        }
        if (!found) return {};
        result += "/" + *found;
    }
    // Nothing was collected when the path held only slashes, which means the root.
    return result.empty() ? "/" : result;
}

}  // namespace zephyr::commandbox
