// SPDX-License-Identifier: GPL-3.0-or-later
// The box's own vocabulary: the transparency and Add commands, the folder
// words, named playlists and shortcuts.
#include "commandbox/BoxProblems.h"
#include "commandbox/CommandInterpreter.h"
#include "commandbox/NumberText.h"
#include "commandbox/Vocabulary.h"
#include "core/FileCopy.h"
#include "text/Utf8.h"

namespace zephyr::commandbox {

void CommandInterpreter::applyBoxCommand(BoxState& box, Effects& out) {
    if (box.line().empty()) return;

    if (isOneOf(box.lineHead(), kTransparencyPrefixes)) {
        const std::string rest = text::dropChars(box.line(), 2);
        const auto value = numberValue(rest);
        if (value && *value > 20 && *value < 256) {
            box.opacityValue = rest;
            box.setLine("");
            out.push_back(ApplyOpacityEffect{AppWindow::CommandBox, rest});
            if (box.playerOpen) out.push_back(ApplyOpacityEffect{AppWindow::Player, rest});
            if (box.lyricsOpen) out.push_back(ApplyOpacityEffect{AppWindow::Lyrics, rest});
        }
    }

    if (isOneOf(text::firstChars(box.line(), 4), kAddPrefixes)) {
        const std::string name = text::dropChars(box.line(), 4);
        if (addPlaylist(name))
            out.push_back(MessageEffect{translated(kAddSucceededBefore) + name + translated(kAddSucceededAfter),
                                        std::string(kProgramTitle)});
        else out.push_back(MessageEffect{translated(kAddFailed), std::string(kProgramTitle)});
        box.setLine("");
    }
}

// Success only when the copy was really made: a named playlist left over from
// before must not pass for the one just asked for.
bool CommandInterpreter::addPlaylist(std::string_view name) {
    if (!isPlainFileName(name)) return false;
    const std::string folder = playlistFolder();
    return files_.copyFile(folder + "/" + std::string(kWorkingPlaylist), folder + "/" + std::string(name) + ".m3u");
}

void CommandInterpreter::openNamedPlace(BoxState& box, Effects& out) {
    if (box.line().empty()) return;
    const auto openFolder = [&](const std::string& folder) {
        if (!files_.createFolder(folder)) reportBoxProblem("folder cannot be made: " + folder);
        out.push_back(OpenPathEffect{folder, WindowStyle::Normal});
        box.setLine("");
    };
    if (isOneOf(box.line(), kShortcutFolderWords)) return openFolder(shortcutFolder());
    if (isOneOf(box.line(), kPlaylistFolderWords)) return openFolder(playlistFolder());

    if (isLocalPath(box.line()) || isOneOf(box.lineHead(), kStreamPrefixes)) return;
    if (!isPlainFileName(box.line())) return;
    if (!lookUpNamedPlaylist(box, out)) lookUpShortcut(box, out);
}

bool CommandInterpreter::lookUpNamedPlaylist(BoxState& box, Effects& out) {
    for (const char* ending : {".wpl", ".m3u"}) {
        const std::string path = playlistFolder() + "/" + box.line() + ending;
        if (!files_.exists(path)) continue;
        out.push_back(ShowWindowEffect{AppWindow::Player});
        out.push_back(SetPlayerUrlEffect{path});
        box.setLine("");
        return true;
    }
    return false;
}

// The path handler is given the shortcut's path without its ending; it finds
// the shortcut beside that path and opens what it leads to.
bool CommandInterpreter::lookUpShortcut(BoxState& box, Effects& out) {
    const std::string base = shortcutFolder() + "/" + box.line();
    for (const auto ending : kShortcutEndings) {
        if (!files_.exists(base + std::string(ending))) continue;
        out.push_back(OpenPathEffect{base, WindowStyle::Normal});
        box.setLine("");
        return true;
    }
    return false;
}

}  // namespace zephyr::commandbox
