// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlayerWindow.h"

#include "platform/MemoryTrim.h"
#include "player/MediaPlayer.h"
#include "player/commands/CommandRules.h"
#include "player/ui/MusicMenu.h"
#include "player/ui/PlayerIcon.h"
#include "player/PlayerWindowRules.h"
#include "player/ui/TransportBar.h"
#include "player/ui/VideoSurface.h"
#include "settings/Options.h"
#include "skin/ui/ImageButton.h"
#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/WindowFace.h"
#include "skin/ui/TwipsRect.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace zephyr::player::ui {

namespace {

using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

QLabel* whiteLabel(QWidget* parent, Control control) {
    auto* label = new QLabel(parent);
    skin::placeControl(*label, controlLayout().place(control));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}


}  // namespace

PlayerWindow::PlayerWindow(MediaPlayer& w1, MusicMenu& mMusic, settings::Options& options,
                           platform::MemoryTrim& memory, const BoxLook& box, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), w1_(w1), mMusic_(mMusic), options_(options), memory_(memory) {
    buildWindow();
    create(box);
}

void PlayerWindow::buildWindow() {
    const auto& window = controlLayout().window(skin::LayoutWindow::Player);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle(QStringLiteral("Music Player"));
    setFixedSize(skin::twipsSize(window));
    setAcceptDrops(true);

    // The first place when none is stored: near the lower right of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() + 1 - width() - 20, area.bottom() + 1 - height() - 60);
    }

    bar_ = new TransportBar(w1_, this);
    skin::placeControl(*bar_, controlLayout().place(Control::PlayerBar));

    image1_ = new QLabel(this);
    skin::placeControl(*image1_, controlLayout().place(Control::PlayerIcon));
    image1_->setPixmap(playerIconPicture(image1_->width()));
    image1_->setToolTip(QStringLiteral("单击这里开始"));

    label1_ = whiteLabel(this, Control::PlayerTitle);
    label1_->setText(QStringLiteral("Music Player"));

    // Over the right end of the strip, where the bar leaves room for it.
    label5_ = whiteLabel(this, Control::PlayerTime);
    label5_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label5_->raise();

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::Player, options_);
    frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::PlayerMini));
    frame_->addButton(skin::FrameButton::Max, controlLayout().place(Control::PlayerMax));
    frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::PlayerClose));
    frame_->addDragSurface(this, skin::DragSurface::PlayerBody);
    frame_->addDragSurface(label1_, skin::DragSurface::PlayerTitle);
    frame_->addDragSurface(image1_, skin::DragSurface::PlayerIcon);
    frame_->setStep(skin::FrameStep::MusicMenu, [this] { mMusic_.popup(QCursor::pos()); });
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        switch (which) {
        case skin::FrameButton::Mini: miniButton(); break;
        case skin::FrameButton::Max: maxButton(); break;
        case skin::FrameButton::Close: closeButton(); break;
        }
    });

    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(500);
    connect(&timer2_, &QTimer::timeout, this, &PlayerWindow::updateLines);
    connect(&w1_, &MediaPlayer::mediaChanged, this, &PlayerWindow::followMedia);
    // Whether an item is open at all comes with the state.
    connect(&w1_, &MediaPlayer::playStateChanged, this, &PlayerWindow::followMedia);
}

// Each step stands on its own: one that cannot act leaves the next to run.
void PlayerWindow::create(const BoxLook& box) {
    frame_->restorePlace();

    if (const auto volume = options_.playerVolume()) w1_.setVolume(*volume);

    for (const PlayMode mode : {PlayMode::Loop, PlayMode::Shuffle}) {
        if (!options_.playMode(mode)) continue;
        w1_.setMode(mode, true);
    }

    QFont font = label1_->font();
    font.setPointSize(9);
    label1_->setFont(font);
    if (const int height = box.lyricLineHeight; height > 0) label1_->resize(label1_->width(), height);

    frame_->applyOpacity(box.opacity);
    applySkin(box.skin);
    frame_->applyStayOnTop();
    memory_.trim();

    timer2_.start();
}

PlayerWindow::~PlayerWindow() {
    options_.setPlayerVolume(w1_.volume());
    // The player outlives the window. Its video output lets go of the video
    // surface first, while the item still plays (a stopped player leaves the
    // output to close later, when the surface may be gone); then it stops.
    w1_.setVideoWindow(0);
    w1_.stop();
    w1_.setFullScreen(false);
    delete video_;
}

void PlayerWindow::showPlayer(Keyboard keyboard) {
    const bool leave = keyboard == Keyboard::Leave;
    setAttribute(Qt::WA_ShowWithoutActivating, leave);
    // The native window keeps the first choice it was made with; each showing
    // tells it again (on X11 a user time of 0 makes the manager pass it over).
    winId();
    windowHandle()->setProperty("_q_showWithoutActivating", leave);
    frame_->showNormal();
}

QString PlayerWindow::titleText() const { return label1_->text(); }

void PlayerWindow::showNoLyrics() { emit noLyrics(); }

namespace {
TickLines linesOf(const MediaPlayer& player) {
    const MediaInfo media = player.media();
    return tickLines(player.positionText(), player.durationText(), media.artist, media.title);
}
}  // namespace

void PlayerWindow::updateLines() {
    label5_->setText(QString::fromStdString(linesOf(w1_).timeLine));
    // The preview waits for the tick rather than showing at the engine's
    // notice: mapped the moment a video loads, while the engine still sets its
    // output up, that output stays black once moved to full screen.
    hasVideo_ = !w1_.positionText().empty() && w1_.media().hasVideo;
    placeVideoPreview();
}

void PlayerWindow::followMedia() {
    auto lines = linesOf(w1_);
    label5_->setText(QString::fromStdString(lines.timeLine));
    if (!lines.titleLine) lines.titleLine = unopenedTitleLine(w1_.playState(), w1_.media().source, w1_.url());
    if (lines.titleLine) {
        const QString title = QString::fromStdString(*lines.titleLine);
        label1_->setText(title);
        label1_->setToolTip(title);
    }
}

QRect PlayerWindow::previewGeometry() const { return TransportBar::previewArea().translated(bar_->pos()); }

void PlayerWindow::placeVideoPreview() {
    if (!video_) return;
    if (fullScreen_) {
        video_->setCaption(hasVideo_ ? QString() : label1_->text());
        return;
    }
    video_->setGeometry(previewGeometry());
    video_->setVisible(hasVideo_);
}

void PlayerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The video surface and the player's use of it wait for the first showing,
    // so a window created hidden at start-up does not wake the media engine.
    if (!video_ && windowHandle()) {
        video_ = new VideoSurface(windowHandle());
        // Full screen it is a window of its own that the window manager leaves
        // alone: a managed window, once hidden, is reparented by the manager and
        // would not come back into the player window. Set once, before the
        // native window exists, so that window never changes.
        video_->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                         Qt::WindowStaysOnTopHint);
        video_->setGeometry(previewGeometry());
        connect(video_, &VideoSurface::doubleClicked, this, [this] {
            if (fullScreen_)
                leaveFullScreen();
            else if (fullScreenAllowed(w1_.playState()))
                enterFullScreen();
        });
        connect(video_, &VideoSurface::escapePressed, this, &PlayerWindow::leaveFullScreen);
        w1_.setVideoWindow(video_->winId());
        placeVideoPreview();
    }
}

void PlayerWindow::closeButton() {
    showNoLyrics();
    // The next item played has its lyrics loaded afresh, even the same one.
    options_.forgetLyricsSong();
    hide();
    deleteLater();
    emit closedByUser();
    memory_.trim();
}

void PlayerWindow::miniButton() {
    frame_->hideMinimised();
    frame_->resetButton(skin::FrameButton::Mini);
    memory_.trim();
}

void PlayerWindow::maxButton() {
    if (fullScreenAllowed(w1_.playState())) {
        frame_->resetButton(skin::FrameButton::Max);
        enterFullScreen();
    }
    memory_.trim();
}

void PlayerWindow::enterFullScreen() {
    if (fullScreen_ || !video_) return;
    fullScreen_ = true;
    QScreen* target = screen();
    video_->hide();
    video_->setParent(nullptr);
    if (target) {
        video_->setScreen(target);
        // Also without a window manager that honours the full-screen state.
        video_->setGeometry(target->geometry());
    }
    video_->setCaption(hasVideo_ ? QString() : label1_->text());
    video_->showFullScreen();
    video_->requestActivate();
    w1_.setFullScreen(true);
}

void PlayerWindow::leaveFullScreen() {
    if (!fullScreen_ || !video_) return;
    fullScreen_ = false;
    video_->hide();
    video_->setWindowState(Qt::WindowNoState);
    video_->setParent(windowHandle());
    video_->setCaption(QString());
    w1_.setFullScreen(false);
    placeVideoPreview();
}

void PlayerWindow::applySkin(const skin::SkinLook& look) {
    frame_->applyLook(look);
    if (look.textColor)
        for (QLabel* line : {label1_, label5_}) skin::setTextColour(*line, *look.textColor);
    if (!look.placed) return;
    const skin::ControlLayout& places = skin::layoutFor(look.layout);
    skin::moveControl(*label1_, places.place(Control::PlayerTitle));
    // The icon takes its layout's size too: a narrow title band has a smaller one.
    skin::placeControl(*image1_, places.place(Control::PlayerIcon));
    image1_->setPixmap(playerIconPicture(image1_->width()));
}

void PlayerWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    frame_->paintFace(painter);
}

void PlayerWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!skin::droppedLocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent* event) {
    const QStringList files = skin::droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    emit mediaDropped(files);
}

}  // namespace zephyr::player::ui

namespace zephyr::player::ui {
VideoSurface* PlayerWindow::videoSurface() const { return video_; }
}  // namespace zephyr::player::ui
