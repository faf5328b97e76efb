/*
 * Joins the box's controls to the rules that decide what they do. Keys, double clicks, label
 * clicks and drops come in through one event filter, and handed-over text through handOver. The
 * rules change state_ and return effects for whatever must happen beyond it, which go to
 * runEffects_. Typing keeps the line in state_ current through textChanged, and showState writes
 * state_ back to the controls, so a handler that changes state_ must call showState. Playback and
 * volume keys skip the effects and steer player_ directly.
 */
#include "commandbox/CommandBoxController.h"

#include "commandbox/BoxEditing.h"
#include "commandbox/CommandBoxWindow.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/keyboard/LiveKeyboard.h"
#include "player/MediaPlayer.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QUrl>

namespace zephyr::commandbox {

namespace {

// The key table's view of a key event where the display cannot tell the live
// state: Ctrl from the event's modifiers and the event's own key.
KeyboardState keyboardStateFromEvent(const QKeyEvent& event) {
    // One event names one key, so down gets at most one entry, and none for a key outside the
    // table.
    KeyboardState state;
    state.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    static const std::pair<int, BoxKey> keys[] = {
        {Qt::Key_Right, BoxKey::Right}, {Qt::Key_Left, BoxKey::Left}, {Qt::Key_Up, BoxKey::Up},
        {Qt::Key_Down, BoxKey::Down},   {Qt::Key_P, BoxKey::P},       {Qt::Key_I, BoxKey::I},
        {Qt::Key_N, BoxKey::N},         {Qt::Key_L, BoxKey::L},       {Qt::Key_O, BoxKey::O},
        {Qt::Key_R, BoxKey::R},         {Qt::Key_B, BoxKey::B},       {Qt::Key_G, BoxKey::G},
        {Qt::Key_S, BoxKey::S},         {Qt::Key_F1, BoxKey::F1},
    };
    for (const auto& [qtKey, key] : keys)
        if (event.key() == qtKey) state.down.insert(key);
    return state;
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

// The local files a drag carries, in its order, as paths.
std::vector<std::string> localFiles(const QMimeData* data) {
    // Links to remote places are skipped and missing data gives an empty list, which the drag and
    // drop handlers take as a refusal.
    std::vector<std::string> paths;
    if (!data) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
    return paths;
}

}  // namespace

// The box is the QObject parent and so deletes this controller. The interpreter is built from
// files_ and the programFolder_ member, because the parameter has been moved from by then; both
// members must stay declared before interpreter_.
CommandBoxController::CommandBoxController(CommandBoxWindow& box, player::MediaPlayer& player,
                                           dialogs::Dialogs& dialogs, std::string programFolder,
                                           EffectRunner runEffects)
    : QObject(&box),
      box_(box),
      player_(player),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      runEffects_(std::move(runEffects)),
      interpreter_(files_, programFolder_, QDir::homePath().toStdString()) {
    box_.Text5->installEventFilter(this);
    box_.Label5->installEventFilter(this);
    box_.installEventFilter(this);
    box_.setAcceptDrops(true);
    box_.Text5->setAcceptDrops(true);
    // A setText from showState comes back through here with the text state_ already holds, which
    // setLine ignores, so a line tail set by the music mode is kept.
    connect(box_.Text5, &QLineEdit::textChanged, this, [this](const QString& text) { state_.setLine(text.toStdString()); });
    connect(box_.Command1, &QPushButton::clicked, this, &CommandBoxController::confirm);
}

void CommandBoxController::showState() {
    const QString line = QString::fromStdString(state_.line());
    // Setting the text anew would move the cursor to the end and drop the selection and undo
    // history, so an unchanged line is left alone.
    if (box_.Text5->text() != line) box_.Text5->setText(line);
    box_.Label4->setText(QString::fromStdString(state_.modeCaption));
    box_.Label4->adjustSize();
    box_.Label5->setText(QString::fromStdString(state_.lyricLine));
}

void CommandBoxController::confirm() {
    // The rollback restores the earlier value, not false: when keyPress calls confirm, the flag
    // stays set until keyPress itself returns.
    const QScopedValueRollback keepKeyboard(lineKeepsKeyboard_, true);
    const Effects effects = interpreter_.Confirm(state_);
    runEffects_(effects);
    showState();
    box_.Text5->setFocus();
}

void CommandBoxController::handOver(const std::string& text) {
    // The state is read once, so that the view's state and its source agree. The source is ""
    // unless a song is playing, even when one is paused.
    const player::PlayState state = player_.playState();
    const PlayerView view{state, state == player::PlayState::Playing ? player_.media().source : ""};
    const Effects effects = interpreter_.DdeDos(text, state_, view);
    // The new state is shown before the effects run, and again afterwards to pick up what they
    // changed in state_.
    showState();
    runEffects_(effects);
    showState();
}

void CommandBoxController::act(BoxKeyAction action) {
    // Mode keys get the first chance; one that is taken here changes only state_ and never reaches
    // the player or the windows.
    if (applyModeKey(action, state_)) {
        showState();
        return;
    }
    switch (action) {
    case BoxKeyAction::NextItem: player_.next(); break;
    case BoxKeyAction::PreviousItem: player_.previous(); break;
    case BoxKeyAction::PlayPause:
        switch (playPauseFor(player_.playState())) {
        case PlayPauseChoice::Play: player_.play(); break;
        case PlayPauseChoice::Pause: player_.pause(); break;
        case PlayPauseChoice::Nothing: break;
        }
        break;
    case BoxKeyAction::VolumeUp: player_.setVolume(player_.volume() + 10); break;
    case BoxKeyAction::VolumeDown: player_.setVolume(player_.volume() - 10); break;
    case BoxKeyAction::ToggleMute: player_.setMuted(!player_.muted()); break;
    case BoxKeyAction::ShowPlayer: runEffects_({ShowWindowEffect{AppWindow::Player}}); break;
    case BoxKeyAction::ShowLyrics: runEffects_({ShowWindowEffect{AppWindow::Lyrics}}); break;
    case BoxKeyAction::Help: runEffects_({HelpCommand(programFolder_)}); break;
    case BoxKeyAction::OpenDialog: {
        const auto chosen = dialogs_.openFiles("", "All File(ALL Type)| *.*", false);
        // A cancelled dialog gives an empty list, passed on as "", for which OpenDialogChosen
        // changes nothing and returns no effects.
        const Effects effects = OpenDialogChosen(state_, chosen.empty() ? "" : chosen.front());
        showState();
        runEffects_(effects);
        break;
    }
    default: break;
    }
}

// One key press passes two stages: the key table may start an action, then the character it types
// is judged separately, so both can act on the same event. Returning true keeps the key from the
// text line; false lets the line edit itself.
bool CommandBoxController::keyPress(QKeyEvent* event) {
    const QScopedValueRollback keepKeyboard(lineKeepsKeyboard_, true);
    const auto live = keyboard::liveKeyboardState();
    const BoxKeyAction action = keyTableAction(live ? *live : keyboardStateFromEvent(*event));
    if (action != BoxKeyAction::None) act(action);
    box_.Text5->setFocus();

    switch (characterHandling(characterCode(*event))) {
    case CharacterHandling::Confirm: confirm(); return true;
    case CharacterHandling::SelectAll:
        box_.Text5->selectAll();
        box_.Text5->setFocus();
        return true;
    case CharacterHandling::Swallow: return true;
    case CharacterHandling::Edit: return false;
    }
    return false;
}

// Changes state_ only when there is at least one local file; the drop is then accepted, but the
// line is not confirmed.
bool CommandBoxController::drop(QDropEvent* event) {
    const std::vector<std::string> paths = localFiles(event->mimeData());
    if (paths.empty()) {
        event->ignore();
        return false;
    }
    DropOnBox(state_, paths);
    showState();
    event->acceptProposedAction();
    return true;
}

bool CommandBoxController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == box_.Text5) return keyPress(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == box_.Text5) {
            const Effects effects = CopyOnDoubleClick(state_);
            showState();
            runEffects_(effects);
            // Returning true keeps the line's own double click, which selects a word, from
            // running.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Leaves by break rather than returning true, so the label still gets its release event.
        if (watched == box_.Label5 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            runEffects_({ShowWindowEffect{AppWindow::Lyrics}});
        break;
    // Only local files may be dropped. Anything else (text, a link) gets no drop
    // cursor, and the line's own drop handling never sees it: it would insert it.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this one cast serves both cases.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (localFiles(e->mimeData()).empty()) e->ignore();
        else e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop:
        drop(static_cast<QDropEvent*>(event));
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zephyr::commandbox
