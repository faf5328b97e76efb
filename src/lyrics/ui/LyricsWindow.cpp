// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsWindow.h"

#include "platform/MemoryTrim.h"
#include "platform/keyboard/LiveKeyboard.h"
#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/WindowFace.h"
#include "skin/ui/TwipsRect.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <vector>

namespace zephyr::lyrics::ui {

static_assert(keycode::Left == Qt::Key_Left && keycode::Up == Qt::Key_Up && keycode::Right == Qt::Key_Right &&
              keycode::Down == Qt::Key_Down && keycode::F1 == Qt::Key_F1);
static_assert(keycode::I == Qt::Key_I && keycode::O == Qt::Key_O && keycode::P == Qt::Key_P &&
              keycode::R == Qt::Key_R && keycode::S == Qt::Key_S && keycode::U == Qt::Key_U &&
              keycode::X == Qt::Key_X);

namespace {

using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

QLabel* lineLabel(QWidget* parent, Control control, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    skin::placeControl(*label, controlLayout().place(control));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}


// The table's keys as they are now, read from the display; where the display
// cannot tell, Ctrl from the event's modifiers and the event's own key.
LyricsKeyAction judge(const QKeyEvent& event) {
    const auto table = lyricsTableKeys();
    if (const auto live = platform::liveKeysDown(std::vector<int>(table.begin(), table.end())))
        return lyricsKeyAction(live->ctrl, std::set<int>(live->keys.begin(), live->keys.end()));
    return lyricsKeyAction(event.modifiers().testFlag(Qt::ControlModifier), {event.key()});
}

}  // namespace

LyricsWindow::LyricsWindow(settings::Options& options, platform::MemoryTrim& memory, const BoxLook& box,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), options_(options), memory_(memory) {
    buildWindow();
    load(box);
}

void LyricsWindow::buildWindow() {
    const auto& window = controlLayout().window(skin::LayoutWindow::Lyrics);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle(QStringLiteral("LrcShow"));
    setFixedSize(skin::twipsSize(window));
    if (window.left && window.top) move(twipsToPixels(*window.left), twipsToPixels(*window.top));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);

    label4_ = lineLabel(this, Control::LyricsTitle, Qt::AlignLeft);
    label1_ = lineLabel(this, Control::LyricsBefore, Qt::AlignHCenter);
    label2_ = lineLabel(this, Control::LyricsCurrent, Qt::AlignHCenter);
    label3_ = lineLabel(this, Control::LyricsAfter, Qt::AlignHCenter);

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::Lyrics, options_);
    frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::LyricsMini));
    frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::LyricsClose));
    frame_->addDragSurface(this, skin::DragSurface::LyricsBody);
    for (QLabel* line : {label1_, label2_, label3_, label4_}) frame_->addDragSurface(line, skin::DragSurface::LyricsLine);
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        switch (which) {
        case skin::FrameButton::Mini: miniButton(); break;
        case skin::FrameButton::Close: closeButton(); break;
        case skin::FrameButton::Max: break;
        }
    });

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, &LyricsWindow::titleWanted);
}

// Each step stands on its own: one that cannot act leaves the next to run.
void LyricsWindow::load(const BoxLook& box) {
    frame_->restorePlace();
    frame_->applyOpacity(box.opacity);

    for (QLabel* line : {label1_, label2_, label3_}) line->clear();

    for (QLabel* line : {label1_, label2_, label3_, label4_}) {
        QFont font = line->font();
        font.setPointSize(9);
        font.setBold(line == label2_);
        line->setFont(font);
        if (const int height = box.lyricLineHeight; height > 0) line->resize(line->width(), height);
    }

    applySkin(box.skin);
    frame_->applyStayOnTop();
    memory_.trim();

    timer1_.start();
}

void LyricsWindow::showLines(const std::string& before, const std::string& current, const std::string& after) {
    label1_->setText(QString::fromStdString(before));
    label2_->setText(QString::fromStdString(current));
    label3_->setText(QString::fromStdString(after));
}

void LyricsWindow::showNoLyrics() { showLines({}, "暂无歌词", {}); }

void LyricsWindow::showTitle(const QString& title) { label4_->setText(title); }

void LyricsWindow::showWindow() { frame_->showNormal(); }

void LyricsWindow::closeButton() {
    hide();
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
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit keyAction(action);
}

void LyricsWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    frame_->paintFace(p);
}

void LyricsWindow::applySkin(const skin::SkinLook& look) {
    frame_->applyLook(look);
    if (look.textColor)
        for (QLabel* line : {label1_, label2_, label3_, label4_}) skin::setTextColour(*line, *look.textColor);
    if (look.placed) skin::moveControl(*label4_, skin::layoutFor(look.layout).place(Control::LyricsTitle));
}

void LyricsWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!skin::droppedLocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void LyricsWindow::dropEvent(QDropEvent* event) {
    const QStringList files = skin::droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    emit mediaDropped(files);
}

}  // namespace zephyr::lyrics::ui
