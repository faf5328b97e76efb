// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/commands/MediaDrop.h"

#include "player/MediaFolder.h"
#include "player/commands/CommandRules.h"

#include <filesystem>

namespace zephyr::player::commands {

namespace {

// Text that can name a file and stand on one line of a list.
bool isUsablePath(std::string_view path) {
    return !path.empty() && path.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

}  // namespace

MediaDropPlan planMediaDrop(const std::vector<std::string>& paths) {
    MediaDropPlan plan;
    if (paths.empty()) return plan;
    const std::string& first = paths.front();

    std::error_code ec;
    if (isUsablePath(first) && std::filesystem::is_directory(first, ec)) {
        const auto names = listMediaFolder(first);
        if (!names) return plan;  // a folder that cannot be read: the drop ends here
        std::vector<std::string> entries;
        entries.reserve(names->size());
        for (const auto& name : *names) entries.push_back(joinFolder(first, name));
        plan.playWorkingList = !entries.empty();
        plan.workingList = std::move(entries);
        return plan;
    }

    if (paths.size() == 1) {
        // Whatever its extension; only text that cannot name a file is dropped.
        if (first.find('\0') == std::string::npos && !first.empty()) plan.playItem = first;
        return plan;
    }

    std::vector<std::string> entries;
    entries.reserve(paths.size());
    for (const auto& path : paths)
        if (isUsablePath(path)) entries.push_back(path);
    plan.playWorkingList = !entries.empty();
    plan.workingList = std::move(entries);
    return plan;
}

}  // namespace zephyr::player::commands
