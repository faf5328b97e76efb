#pragma once
#include "platform/dialogs/Dialogs.h"

#include <string>
#include <utility>
#include <vector>

namespace zephyr::dialogs {

// Qt's own dialogs (not the desktop's), so they wear the program's look.
class QtDialogs final : public Dialogs {
public:
    void information(std::string_view title, std::string_view text) override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view title, std::string_view initial) override;
    std::vector<std::string> openFiles(std::string_view title, std::string_view filter, bool multiple) override;
    std::string saveFile(std::string_view fileName, std::string_view filter) override;

private:
    std::vector<std::pair<std::string, std::string>> openMessages_;  // title and text of each box on screen
};

}  // namespace zephyr::dialogs
