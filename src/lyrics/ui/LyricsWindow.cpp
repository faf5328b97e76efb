// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsWindow.h"

#include "platform/MemoryTrim.h"
#include "platform/keyboard/LiveKeyboard.h"
#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/WindowFace.h"
#include "skin/ui/TwipsRect.h"

#include <QKeyEvent>
#include <QLabel>
#include <vector>

namespace zephyr::lyrics::ui {

// Builds the skinned lyrics window and turns its key presses into actions. The constructor must
// run buildWindow before load: the first makes the labels, the frame and the title timer, and the
// second sets place, opacity, fonts and skin on them and starts the timer. After that the text
// comes from outside through showLines and showTitle, while titleWanted and keyAction carry
// requests out. These asserts stop the build if a key code in the table differs from Qt's.
static_assert(keycode::Left == Qt::Key_Left && keycode::Up == Qt::Key_Up && keycode::Right == Qt::Key_Right &&
              keycode::Down == Qt::Key_Down && keycode::F1 == Qt::Key_F1);
static_assert(keycode::I == Qt::Key_I && keycode::O == Qt::Key_O && keycode::P == Qt::Key_P &&
              keycode::R == Qt::Key_R && keycode::S == Qt::Key_S && keycode::U == Qt::Key_U && keycode::X == Qt::Key_X);

namespace {

using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

// The table's keys as they are now, read from the display; where the display
// cannot tell, Ctrl from the event's modifiers and the event's own key.
LyricsKeyAction judge(const QKeyEvent& event) {
    const auto table = lyricsTableKeys();
    if (const auto live = platform::liveKeysDown(std::vector<int>(table.begin(), table.end())))
        return lyricsKeyAction(live->ctrl, std::set<int>(live->keys.begin(), live->keys.end()));
    // The set holds just the pressed key here, so the two ways can differ: with Ctrl and Right
    // held, pressing P gives PlayPause, while the live keys would give Next.
    return lyricsKeyAction(event.modifiers().testFlag(Qt::ControlModifier), {event.key()});
}

}  // namespace

LyricsWindow::LyricsWindow(settings::Options& options, platform::MemoryTrim& memory, const skin::BoxLook& box,
                           QWidget* parent)
    : SkinnedWindow(parent), options_(options), memory_(memory) {
    buildWindow();
    load(box);
}

void LyricsWindow::buildWindow() {
    const auto& window = controlLayout().window(skin::LayoutWindow::Lyrics);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle(QStringLiteral("LrcShow"));  // not translated: the window's name
    setFixedSize(skin::twipsSize(window));
    // Both coordinates are needed; with only one of them in the layout, no move is made here.
    if (window.left && window.top) move(twipsToPixels(*window.left), twipsToPixels(*window.top));
    setFocusPolicy(Qt::StrongFocus);

    titleLabel_ = addLine(controlLayout().place(Control::LyricsTitle), Qt::AlignLeft);
    lineBefore_ = addLine(controlLayout().place(Control::LyricsBefore), Qt::AlignHCenter);
    currentLine_ = addLine(controlLayout().place(Control::LyricsCurrent), Qt::AlignHCenter);
    lineAfter_ = addLine(controlLayout().place(Control::LyricsAfter), Qt::AlignHCenter);
    titleLabel_->setAccessibleDescription(tr("歌曲"));
    lineBefore_->setAccessibleDescription(tr("上一句歌词"));
    currentLine_->setAccessibleDescription(tr("当前歌词"));
    lineAfter_->setAccessibleDescription(tr("下一句歌词"));

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::Lyrics, options_);
    frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::LyricsMini));
    frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::LyricsClose));
    frame_->addDragSurface(this, skin::DragSurface::LyricsBody);
    // The labels must exist by now. They are registered as drag surfaces of their own kind, apart
    // from the window's body.
    for (QLabel* line : {lineBefore_, currentLine_, lineAfter_, titleLabel_})
        frame_->addDragSurface(line, skin::DragSurface::LyricsLine);
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        switch (which) {
        case skin::FrameButton::Mini: miniButton(); break;
        case skin::FrameButton::Close: closeButton(); break;
        // No Max button is added above, so there is nothing to do for it.
        case skin::FrameButton::Max: break;
        }
    });

    titleTick_.setObjectName(QStringLiteral("Timer1"));
    // The timer is only set up here; load starts it once the window is dressed.
    titleTick_.setInterval(500);
    connect(&titleTick_, &QTimer::timeout, this, &LyricsWindow::titleWanted);
}

// Each step stands on its own: one that cannot act leaves the next to run.
void LyricsWindow::load(const skin::BoxLook& box) {
    frame_->restorePlace();
    frame_->applyOpacity(box.opacity);

    for (QLabel* line : {lineBefore_, currentLine_, lineAfter_}) line->clear();

    for (QLabel* line : {lineBefore_, currentLine_, lineAfter_, titleLabel_}) {
        QFont font = line->font();
        font.setPointSize(9);
        // Set for each label, so the other three are made plain explicitly and only the current
        // line is bold.
        font.setBold(line == currentLine_);
        line->setFont(font);
        // Only the height changes, for the title as well as the lyric lines; a value of 0 or less
        // keeps the height the label already has.
        if (const int height = box.lyricLineHeight; height > 0) line->resize(line->width(), height);
    }

    applySkin(box.skin);
    frame_->applyStayOnTop();
    memory_.trim();

    titleTick_.start();
}

void LyricsWindow::showLines(const std::string& before, const std::string& current, const std::string& after) {
    lineBefore_->setText(QString::fromStdString(before));
    currentLine_->setText(QString::fromStdString(current));
    lineAfter_->setText(QString::fromStdString(after));
}

// The empty strings clear both neighbours, so no lyric of an earlier song stays beside the
// message. Both string conversions use UTF-8, so the translated text comes through unchanged.
void LyricsWindow::showNoLyrics() { showLines({}, tr("暂无歌词").toStdString(), {}); }

void LyricsWindow::showTitle(const QString& title) { titleLabel_->setText(title); }

void LyricsWindow::showWindow() { frame_->showNormal(); }

void LyricsWindow::closeButton() {
    hide();
    // This runs inside the frame's clicked signal, and the frame is a child of this window.
    // Deleting at once would destroy the sender while it is still emitting, so deletion waits for
    // the event loop.
    deleteLater();
    memory_.trim();
}

void LyricsWindow::miniButton() {
    frame_->hideMinimised();
    frame_->resetButton(skin::FrameButton::Mini);
    memory_.trim();
}

void LyricsWindow::keyPressEvent(QKeyEvent* event) {
    const LyricsKeyAction action = judge(*event);
    if (action == LyricsKeyAction::None) {
        // The base class ignores a key it has no use for, which lets the event go on to a parent
        // widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted first, so the key goes no further once it stands for an action. Auto-repeat is not
    // filtered out: holding Ctrl and Up reports VolumeUp again for each repeated press.
    event->accept();
    emit keyAction(action);
}

void LyricsWindow::applySkin(const skin::SkinLook& look) {
    frame_->applyLook(look);
    // A look without a text colour leaves the labels in the colours they have.
    if (look.textColor)
        for (QLabel* line : {lineBefore_, currentLine_, lineAfter_, titleLabel_})
            skin::setTextColour(*line, *look.textColor);
    // Of the labels only the title is moved, to its place in the look's own layout and not in the
    // Framed one used for building.
    if (look.placed) skin::moveControl(*titleLabel_, skin::layoutFor(look.layout).place(Control::LyricsTitle));
}

}  // namespace zephyr::lyrics::ui
