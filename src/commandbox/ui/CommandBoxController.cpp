// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/CommandBoxController.h"

#include "commandbox/BoxEditing.h"
#include "commandbox/ui/CommandBoxWindow.h"
#include "core/LyricFolders.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/keyboard/LiveKeyboard.h"
#include "player/MediaPlayer.h"
#include "player/PlayerSession.h"

#include <QDir>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>
#include <vector>

namespace zephyr::commandbox {

namespace {

// The box's keys as Qt names them.
constexpr std::pair<int, BoxKey> kBoxKeys[] = {
    {Qt::Key_Right, BoxKey::Right}, {Qt::Key_Left, BoxKey::Left}, {Qt::Key_Up, BoxKey::Up},
    {Qt::Key_Down, BoxKey::Down},   {Qt::Key_P, BoxKey::P},       {Qt::Key_I, BoxKey::I},
    {Qt::Key_N, BoxKey::N},         {Qt::Key_L, BoxKey::L},       {Qt::Key_O, BoxKey::O},
    {Qt::Key_R, BoxKey::R},         {Qt::Key_B, BoxKey::B},       {Qt::Key_G, BoxKey::G},
    {Qt::Key_S, BoxKey::S},         {Qt::Key_F1, BoxKey::F1},
};

// The key table's view of Ctrl and the Qt keys that are down.
KeyboardState keyboardState(bool ctrl, const std::vector<int>& qtKeysDown) {
    KeyboardState state;
    state.ctrl = ctrl;
    for (const auto& [qtKey, key] : kBoxKeys)
        if (std::find(qtKeysDown.begin(), qtKeysDown.end(), qtKey) != qtKeysDown.end()) state.down.insert(key);
    return state;
}

// Where the display cannot tell the live state: Ctrl from the event's
// modifiers and the event's own key.
KeyboardState keyboardStateFromEvent(const QKeyEvent& event) {
    return keyboardState(event.modifiers().testFlag(Qt::ControlModifier), {event.key()});
}

// The box's keys as they are now, read from the display.
std::optional<KeyboardState> liveKeyboardState() {
    static const std::vector<int> asked = [] {
        std::vector<int> keys;
        for (const auto& entry : kBoxKeys) keys.push_back(entry.first);
        return keys;
    }();
    const auto live = platform::liveKeysDown(asked);
    if (!live) return std::nullopt;
    return keyboardState(live->ctrl, live->keys);
}

// The character a key event types, as the classic character codes count them
// (Ctrl+letter is 1..26, Enter 13, Tab 9); -1 for none.
int characterCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Tab) return 9;
    if (key == Qt::Key_Backspace) return 8;
    if (event.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

}  // namespace

CommandBoxController::CommandBoxController(CommandBoxWindow& box, player::PlayerSession& player,
                                           platform::Dialogs& dialogs, const ProgramFolders& folders,
                                           EffectRunner runEffects)
    : QObject(&box),
      box_(box),
      player_(player),
      dialogs_(dialogs),
      resourceFolder_(folders.resourceFolder.string()),
      runEffects_(std::move(runEffects)),
      interpreter_(files_, folders.dataFolder.string(), QDir::homePath().toStdString()),
      view_(box) {
    interpreter_.setKeptLyricsFolder(keptLyricsFolder(dataEnvironment()));
    box_.setKeyHandler([this](const QKeyEvent& event) { return keyPress(event); });
    connect(&box_, &CommandBoxWindow::lineEdited, this,
            [this](const QString& text) { state_.setLine(text.toStdString()); });
    connect(&box_, &CommandBoxWindow::okClicked, this, &CommandBoxController::confirm);
    connect(&box_, &CommandBoxWindow::lineDoubleClicked, this, [this] {
        const Effects effects = CopyOnDoubleClick(state_);
        showState();
        runEffects_(effects);
    });
    connect(&box_, &CommandBoxWindow::lyricLineClicked, this,
            [this] { runEffects_({ShowWindowEffect{AppWindow::Lyrics}}); });
    connect(&box_, &CommandBoxWindow::filesDropped, this, [this](const std::vector<std::string>& paths) {
        DropOnBox(state_, paths);
        showState();
    });
}

void CommandBoxController::showState() {
    view_.showLine(state_.line());
    view_.showModeCaption(state_.modeCaption);
    view_.showLyricLine(state_.lyricLine);
}

void CommandBoxController::clearLyricLine() { showLyricLine({}); }

void CommandBoxController::showLyricLine(const std::string& text) {
    state_.lyricLine = text;
    view_.showLyricLine(text);
}

void CommandBoxController::confirm() {
    const QScopedValueRollback keepKeyboard(lineKeepsKeyboard_, true);
    const Effects effects = interpreter_.confirm(state_);
    runEffects_(effects);
    showState();
    view_.focusLine();
}

void CommandBoxController::handOver(const std::string& text) {
    const player::PlayState state = player_.engine().playState();
    PlayerView view{state, {}};
    if (state == player::PlayState::Playing) {
        const player::MediaInfo media = player_.engine().media();
        view = {state, media.source, media.artist, media.title};
    }
    const Effects effects = interpreter_.handOver(text, state_, view);
    showState();
    runEffects_(effects);
    showState();
}

void CommandBoxController::act(BoxKeyAction action) {
    if (applyModeKey(action, state_)) {
        showState();
        return;
    }
    switch (action) {
    case BoxKeyAction::NextItem: player_.next(); break;
    case BoxKeyAction::PreviousItem: player_.previous(); break;
    case BoxKeyAction::PlayPause: player_.keyPlayPause(); break;
    case BoxKeyAction::VolumeUp: player_.volumeUp(); break;
    case BoxKeyAction::VolumeDown: player_.volumeDown(); break;
    case BoxKeyAction::ToggleMute: player_.toggleMute(); break;
    case BoxKeyAction::ShowPlayer: runEffects_({ShowWindowEffect{AppWindow::Player}}); break;
    case BoxKeyAction::ShowLyrics: runEffects_({ShowWindowEffect{AppWindow::Lyrics}}); break;
    case BoxKeyAction::ShowPlaylist: runEffects_({ShowWindowEffect{AppWindow::Playlist}}); break;
    case BoxKeyAction::Help: runEffects_({HelpCommand(resourceFolder_)}); break;
    case BoxKeyAction::OpenDialog: {
        const auto chosen = dialogs_.openFiles("", "All File(ALL Type)| *.*", false, platform::OpenKind::AnyFile);
        const Effects effects = OpenDialogChosen(state_, chosen.empty() ? "" : chosen.front());
        showState();
        runEffects_(effects);
        break;
    }
    default: break;
    }
}

bool CommandBoxController::keyPress(const QKeyEvent& event) {
    const QScopedValueRollback keepKeyboard(lineKeepsKeyboard_, true);
    const auto live = liveKeyboardState();
    KeyboardState keyboard = live ? *live : keyboardStateFromEvent(event);
    keyboard.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const BoxKeyAction action = keyTableAction(keyboard);
    if (action != BoxKeyAction::None) act(action);
    view_.focusLine();

    const bool altOrSuper = (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    switch (characterHandling(characterCode(event), altOrSuper)) {
    case CharacterHandling::Confirm: confirm(); return true;
    case CharacterHandling::SelectAll: view_.selectWholeLine(); return true;
    case CharacterHandling::Swallow: return true;
    case CharacterHandling::Edit: return false;
    }
    return false;
}

}  // namespace zephyr::commandbox
