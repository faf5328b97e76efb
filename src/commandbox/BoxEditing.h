// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box's small editing rules: copy on double click, drops, the open dialog's
// choice and the help key.
#include "commandbox/BoxState.h"
#include "core/Effects.h"
#include "core/UserText.h"

#include <string>
#include <string_view>
#include <vector>

namespace zephyr::commandbox {

// Double click on the text box: a non-empty line goes to the clipboard, the
// line is emptied and a balloon says so. Nothing for an empty line.
Effects CopyOnDoubleClick(BoxState& box);

// Files dropped on the box: the first one's full path becomes the line (not
// confirmed). A drop without files changes nothing.
void DropOnBox(BoxState& box, const std::vector<std::string>& paths);

// The file chosen in the open dialog ("" when cancelled): a media file plays
// at once without showing the player; anything else lands in the line.
Effects OpenDialogChosen(BoxState& box, std::string_view fileName);

// F1: the help file in the language of the texts, opened in the desktop's editor.
OpenHelpEffect HelpCommand(std::string_view programFolder, TextLanguage language = textLanguage());

}  // namespace zephyr::commandbox
