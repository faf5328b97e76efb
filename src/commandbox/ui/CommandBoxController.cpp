// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/CommandBoxController.h"

#include "commandbox/BoxEditing.h"
#include "commandbox/LauncherRows.h"
#include "commandbox/ui/CommandBoxLog.h"
#include "commandbox/ui/CommandBoxWindow.h"
#include "commandbox/ui/LauncherList.h"
#include "core/LyricFolders.h"
#include "platform/apps/ApplicationCatalog.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/keyboard/LiveKeyboard.h"
#include "player/MediaPlayer.h"
#include "player/PlayerSession.h"

#include <QDir>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <chrono>
#include <cstdlib>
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

std::int64_t secondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The plain keys of the list, without Ctrl, Alt or Super.
std::optional<ListKey> listKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up: return ListKey::Up;
    case Qt::Key_Down: return ListKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ListKey::Enter;
    case Qt::Key_Escape: return ListKey::Escape;
    default: return std::nullopt;
    }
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
      view_(box),
      dataFolder_(folders.dataFolder),
      history_(historyFile()) {
    interpreter_.setKeptLyricsFolder(keptLyricsFolder(dataEnvironment()));
    box_.setKeyHandler([this](const QKeyEvent& event) { return keyPress(event); });
    connect(&box_, &CommandBoxWindow::lineEdited, this, [this](const QString& text) {
        state_.setLine(text.toStdString());
        if (recalling_) return;
        steps_.reset();
        listDismissed_ = false;
        updateList();
    });
    connect(&box_.launcherList(), &LauncherList::rowClicked, this, &CommandBoxController::startRow);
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
    if (!state_.line().empty()) {
        if (!history_.record(historyKindOfMode(state_.modeCaption), state_.line(), secondsNow()))
            qCWarning(lcCommandBox) << "the input history was not written:" << history_.file().c_str();
        rowsStale_ = true;
    }
    steps_.reset();
    box_.launcherList().closeList();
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
        updateList();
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

    if (const auto key = listKeyOf(event); key && action == BoxKeyAction::None && listKey(*key)) return true;

    const bool altOrSuper = (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    switch (characterHandling(characterCode(event), altOrSuper)) {
    case CharacterHandling::Confirm: confirm(); return true;
    case CharacterHandling::SelectAll: view_.selectWholeLine(); return true;
    case CharacterHandling::Swallow: return true;
    case CharacterHandling::Edit: return false;
    }
    return false;
}

void CommandBoxController::setApplications(platform::ApplicationCatalog* applications) {
    applications_ = applications;
    if (applications_)
        connect(applications_, &platform::ApplicationCatalog::changed, this, [this] {
            rowsStale_ = true;
            // Letters typed before the applications were read list them now.
            if (!listDismissed_ && !steps_.stepping()) updateList();
        });
    rowsStale_ = true;
}

void CommandBoxController::clearHistory() {
    if (!history_.clear())
        qCWarning(lcCommandBox) << "the input history could not be removed:" << history_.file().c_str();
    steps_.reset();
    rowsStale_ = true;
    box_.launcherList().closeList();
}

const std::vector<LauncherRow>& CommandBoxController::rows() {
    const bool runMode = !state_.modeCaption.empty();
    if (rowsStale_ || runMode != rowsForRunMode_) {
        shownRows_.clear();  // they point into the rows made again here
        if (runMode) {
            const char* path = std::getenv("PATH");
            rows_ = runModeRows(programsOnPath(path ? path : ""), history_.entries());
        } else {
            const platform::Applications apps = applications_ ? applications_->applications() : nullptr;
            rows_ = boxRows(apps ? *apps : std::vector<platform::ApplicationEntry>{}, dataFolder_, history_.entries());
        }
        rowsStale_ = false;
        rowsForRunMode_ = runMode;
    }
    return rows_;
}

void CommandBoxController::updateList() {
    LauncherList& list = box_.launcherList();
    if (state_.line().empty() || !listOffered(state_.modeCaption) || !box_.isVisible()) {
        list.closeList();
        // The folders and PATH are looked at again when the next line begins.
        if (state_.line().empty()) rowsStale_ = true;
        return;
    }
    const auto& all = rows();
    shownRows_ = rankRows(state_.line(), all, history_.uses(), secondsNow());
    list.showRows(shownRows_, box_);
}

bool CommandBoxController::listKey(ListKey key) {
    LauncherList& list = box_.launcherList();
    const ListKeyState now{list.isOpen(), list.chosen() >= 0, state_.line().empty(), steps_.stepping()};
    switch (listKeyAction(key, now)) {
    case ListKeyAction::None: return false;
    case ListKeyAction::ChooseNext: list.chooseNext(); return true;
    case ListKeyAction::ChoosePrevious: list.choosePrevious(); return true;
    case ListKeyAction::OpenList:
        listDismissed_ = false;
        updateList();
        return true;
    case ListKeyAction::CloseList:
        listDismissed_ = true;
        list.closeList();
        return true;
    case ListKeyAction::StartChosen: startRow(list.chosen()); return true;
    case ListKeyAction::HistoryOlder: stepHistory(true); return true;
    case ListKeyAction::HistoryNewer: stepHistory(false); return true;
    }
    return false;
}

void CommandBoxController::startRow(int index) {
    if (index < 0 || std::size_t(index) >= shownRows_.size()) return;
    const LauncherRow row = *shownRows_[std::size_t(index)];
    box_.launcherList().closeList();
    switch (row.kind) {
    case RowKind::Application: {
        const QScopedValueRollback keepKeyboard(lineKeepsKeyboard_, true);
        // The desktop id without "app:" is what the history keeps.
        const std::string id = row.useKey.substr(row.useKey.find(':') + 1);
        if (!history_.record(HistoryKind::Application, id, secondsNow()))
            qCWarning(lcCommandBox) << "the input history was not written:" << history_.file().c_str();
        rowsStale_ = true;
        state_.setLine("");
        runEffects_({LaunchApplicationEffect{row.target}});
        showState();
        view_.focusLine();
        return;
    }
    case RowKind::History:
        // Given again as it was given, in its mode.
        state_.modeCaption = row.modeCaption;
        break;
    default: break;
    }
    state_.setLine(row.target);
    confirm();
}

void CommandBoxController::stepHistory(bool older) {
    if (!steps_.stepping()) modeBeforeSteps_ = state_.modeCaption;
    const auto entry = steps_.step(history_.entries(), older);
    const QScopedValueRollback recalling(recalling_, true);
    if (entry) {
        state_.setLine(entry->text);
        state_.modeCaption = std::string(modeCaptionOf(entry->kind));
    } else if (!older) {
        state_.setLine("");
        state_.modeCaption = modeBeforeSteps_;
    }
    showState();
}

}  // namespace zephyr::commandbox
