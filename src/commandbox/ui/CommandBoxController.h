// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joins the command box window to its rules: keys, typed characters, the OK
// button, double clicks and drops go to the interpreter and key table, and the
// effects they return go to whoever carries them out.
#include "commandbox/BoxState.h"
#include "commandbox/CommandBoxView.h"
#include "commandbox/CommandInterpreter.h"
#include "commandbox/FileSystem.h"
#include "commandbox/KeyTable.h"
#include "core/Effects.h"
#include "core/ProgramFolders.h"

#include <QObject>
#include <functional>
#include <memory>

class QKeyEvent;

namespace zephyr::player {
class PlayerSession;
}
namespace zephyr::platform {
class Dialogs;
}

namespace zephyr::commandbox {

class CommandBoxWindow;

class CommandBoxController : public QObject {
    Q_OBJECT
public:
    using EffectRunner = std::function<void(const Effects&)>;
    CommandBoxController(CommandBoxWindow& box, player::PlayerSession& player, platform::Dialogs& dialogs,
                         const ProgramFolders& folders, EffectRunner runEffects);

    BoxState& state() { return state_; }
    CommandInterpreter& interpreter() { return interpreter_; }

    // Enter or the OK button.
    void confirm();
    // A text handed over on the command line or by a second copy.
    void handOver(const std::string& text);
    // A key of the key table, as if pressed (also the menu's mode items).
    void act(BoxKeyAction action);
    // Puts the rules' state into the controls.
    void showState();
    // Empties the lyric line.
    void clearLyricLine();
    // The lyric line shows the current lyric.
    void showLyricLine(const std::string& text);
    // True while the line's own work runs (a confirmed line, a key of the key
    // table): that work ends with the keyboard in the line, so a window it
    // shows must not take the keyboard.
    bool lineKeepsKeyboard() const { return lineKeepsKeyboard_; }

private:
    bool keyPress(const QKeyEvent& event);

    CommandBoxWindow& box_;
    player::PlayerSession& player_;
    platform::Dialogs& dialogs_;
    std::string resourceFolder_;  // the help text
    EffectRunner runEffects_;
    BoxState state_;
    bool lineKeepsKeyboard_ = false;
    RealFileSystem files_;
    CommandInterpreter interpreter_;
    CommandBoxView& view_;
};

}  // namespace zephyr::commandbox
