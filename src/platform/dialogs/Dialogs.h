// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modal questions: message box, one-line input box, and the file
// dialogs. Callers pass texts as the program's rules give them.
#include "platform/dialogs/StartFolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An information message with an OK button; returns when it is closed.
    virtual void information(std::string_view title, std::string_view text) = 0;
    // One line of text; nullopt when cancelled.
    virtual std::optional<std::string> askText(std::string_view prompt, std::string_view title,
                                               std::string_view initial) = 0;
    // Files chosen to open (full paths, in the order the dialog gives them);
    // empty when cancelled. `filter` is in the "description| pattern|..." form.
    // The dialog starts where the last one of its kind was left (startFolder).
    virtual std::vector<std::string> openFiles(std::string_view title, std::string_view filter, bool multiple,
                                               OpenKind kind) = 0;
    // The path chosen to save to, starting from `fileName`; `fileName` itself
    // when cancelled (as the classic dialog leaves its file name untouched).
    virtual std::string saveFile(std::string_view fileName, std::string_view filter) = 0;
};

}  // namespace zephyr::platform
