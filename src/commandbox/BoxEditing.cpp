// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/BoxEditing.h"

#include "commandbox/Vocabulary.h"
#include "text/Utf8.h"

#include <filesystem>

namespace zephyr::commandbox {

Effects CopyOnDoubleClick(BoxState& box) {
    if (box.line().empty()) return {};
    // The clipboard effect has to be built before the line is emptied, since box.line() is blank
    // afterwards.
    Effects out{SetClipboardEffect{box.line()}};
    box.setLine("");
    out.push_back(BalloonEffect{std::string(kProgramTitle), translated(kCopiedToClipboard)});
    return out;
}

void DropOnBox(BoxState& box, const std::vector<std::string>& paths) {
    if (!paths.empty()) box.setLine(paths.front());
}

Effects OpenDialogChosen(BoxState& box, std::string_view fileName) {
    if (fileName.empty()) return {};
    // Only the last four characters decide, so "song.mp3" is tested as ".mp3". A media file leaves
    // the line as it was.
    if (isMediaEnding(text::lastChars(fileName, 4))) return {SetPlayerUrlEffect{std::string(fileName)}};
    box.setLine(fileName);
    return {};
}

OpenHelpEffect HelpCommand(std::string_view programFolder, TextLanguage language) {
    const char* name = language == TextLanguage::English ? "Help.en.txt" : "Help.txt";
    // The path is only put together here; nothing checks that the file exists.
    const auto help = std::filesystem::path(programFolder) / "skin" / "other" / name;
    return {help.lexically_normal().string()};
}

}  // namespace zephyr::commandbox
