// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/dialogs/Dialogs.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zephyr::platform {

// Qt's own dialogs (not the desktop's), so they wear the program's look.
class QtDialogs final : public Dialogs {
public:
    void information(std::string_view title, std::string_view text) override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view title,
                                       std::string_view initial) override;
    std::vector<std::string> openFiles(std::string_view title, std::string_view filter, bool multiple,
                                       OpenKind kind) override;
    std::string saveFile(std::string_view fileName, std::string_view filter) override;

private:
    std::vector<std::pair<std::string, std::string>> openMessages_;  // title and text of each box on screen
    // Where each kind of open dialog was last left, for this run only: the
    // settings file holds the program's own options, not a browsing history.
    std::map<OpenKind, std::filesystem::path> lastFolders_;
};

}  // namespace zephyr::platform
