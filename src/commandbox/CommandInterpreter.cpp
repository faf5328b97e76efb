// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/CommandInterpreter.h"

#include "commandbox/NumberText.h"
#include "commandbox/Vocabulary.h"
#include "commandbox/WebAddresses.h"
#include "text/Utf8.h"

#include <filesystem>

namespace zephyr::commandbox {

CommandInterpreter::CommandInterpreter(FileSystem& files, std::string dataFolder, std::string home)
    : files_(files), dataFolder_(std::move(dataFolder)), home_(std::move(home)) {}

// lexically_normal works on the text alone, so the folder need not exist: a data folder
// "/a/b/../c" gives a path below "/a/c".
std::string CommandInterpreter::shortcutFolder() const {
    return (std::filesystem::path(dataFolder_) / kShortcutFolder).lexically_normal().string();
}

std::string CommandInterpreter::playlistFolder() const {
    return (std::filesystem::path(dataFolder_) / kPlaylistFolder).lexically_normal().string();
}

Effects CommandInterpreter::confirm(BoxState& box) {
    Effects out;
    if (!box.line().empty()) {
        applyMode(box, out);
        applyBoxCommand(box, out);
        openNamedPlace(box, out);
        if (!box.line().empty()) {
            if (readsAsNumber(box.line())) openNumber(box, out);
            else openLine(box, out);
        }
    }
    box.setLine("");
    return out;
}

void CommandInterpreter::applyMode(BoxState& box, Effects& out) {
    const std::string& mode = box.modeCaption;
    if (mode == kRunModeCaption) {
        if (isOneOf(box.lineTail(), kConsoleEndings)) out.push_back(OpenConsoleFileEffect{box.line()});
        else out.push_back(RunCommandLineEffect{box.line(), WindowStyle::Normal});
        box.setLine("");
        box.modeCaption.clear();
    } else if (mode == kBaiduModeCaption) {
        out.push_back(OpenWebEffect{baiduSearchAddress(box.line())});
        box.setLine("");
        box.modeCaption.clear();
    } else if (mode == kGoogleModeCaption) {
        out.push_back(OpenWebEffect{googleSearchAddress(box.line())});
        box.setLine("");
        box.modeCaption.clear();
    } else if (mode == kMusicModeCaption) {
        box.overrideLineTail(".mp3");
        box.modeCaption.clear();
    }
}

void CommandInterpreter::openNumber(const BoxState& box, Effects& out) {
    const std::size_t length = text::charCount(box.line());
    if (length >= 5 && length <= 10) out.push_back(OpenWebEffect{qqSpaceAddress(box.line())});
    else if (length == 11) out.push_back(OpenWebEffect{qqSpaceAddress("27" + text::dropChars(box.line(), 3))});
}

void CommandInterpreter::openLine(BoxState& box, Effects& out) {
    const std::string& tail = box.lineTail();
    if (isMediaEnding(tail)) {
        playLine(box, out);
    } else if (isOneOf(tail, kComponentEndings)) {
        out.push_back(RegisterComponentEffect{box.line()});
    } else if (isLocalPath(box.line())) {
        out.push_back(OpenPathEffect{box.line(), WindowStyle::Normal});
    } else {
        out.push_back(OpenWebEffect{box.line()});
    }
}

void CommandInterpreter::playLine(BoxState& box, Effects& out) {
    out.push_back(ShowWindowEffect{AppWindow::Player});
    box.lyricLine.clear();
    out.push_back(ClearLyricsEffect{true});
    const bool asTyped = isLocalPath(box.line()) || isOneOf(box.lineHead(), kStreamPrefixes);
    out.push_back(SetPlayerUrlEffect{asTyped ? box.line() : "http://" + box.line()});
}

}  // namespace zephyr::commandbox
