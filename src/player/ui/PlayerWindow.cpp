// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlayerWindow.h"

#include "platform/MemoryTrim.h"
#include "player/MediaPlayer.h"
#include "player/PlayerSession.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace zephyr::player::ui {

namespace {

using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

}  // namespace

PlayerWindow::PlayerWindow(PlayerSession& player, MusicMenu& musicMenu, settings::Options& options,
                           platform::MemoryTrim& memory, const skin::BoxLook& box, QWidget* parent)
    : SkinnedWindow(parent), player_(player), musicMenu_(musicMenu), options_(options), memory_(memory) {
    buildWindow();
    create(box);
}

void PlayerWindow::buildWindow() {
    const auto& window = controlLayout().window(skin::LayoutWindow::Player);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle(QStringLiteral("Music Player"));  // not translated: the window's name
    setFixedSize(skin::twipsSize(window));

    // The first place when none is stored: near the lower right of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() + 1 - width() - 20, area.bottom() + 1 - height() - 60);
    }

    bar_ = new TransportBar(player_, this);
    skin::placeControl(*bar_, controlLayout().place(Control::PlayerBar));

    menuIcon_ = new QLabel(this);
    skin::placeControl(*menuIcon_, controlLayout().place(Control::PlayerIcon));
    menuIcon_->setPixmap(playerIconPicture(menuIcon_->width()));
    menuIcon_->setToolTip(tr("单击这里开始"));
    menuIcon_->setAccessibleName(tr("音乐菜单"));

    titleLabel_ = addLine(controlLayout().place(Control::PlayerTitle), Qt::AlignLeft);
    // A fresh window's line reads "Music Player"; it has no tooltip until an item shows.
    titleLabel_->setText(player_.titleLine());

    // Over the right end of the strip, where the bar leaves room for it.
    timeLabel_ = addLine(controlLayout().place(Control::PlayerTime), Qt::AlignRight);
    titleLabel_->setAccessibleDescription(tr("歌曲"));
    timeLabel_->setAccessibleDescription(tr("播放时间"));
    timeLabel_->raise();

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::Player, options_);
    frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::PlayerMini));
    frame_->addButton(skin::FrameButton::Max, controlLayout().place(Control::PlayerMax));
    frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::PlayerClose));
    frame_->addDragSurface(this, skin::DragSurface::PlayerBody);
    frame_->addDragSurface(titleLabel_, skin::DragSurface::PlayerTitle);
    frame_->addDragSurface(menuIcon_, skin::DragSurface::PlayerIcon);
    frame_->setStep(skin::FrameStep::MusicMenu, [this] { musicMenu_.popup(QCursor::pos()); });
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        switch (which) {
        case skin::FrameButton::Mini: miniButton(); break;
        case skin::FrameButton::Max: maxButton(); break;
        case skin::FrameButton::Close: closeButton(); break;
        }
    });

    tick_.setObjectName(QStringLiteral("Timer2"));
    tick_.setInterval(500);
    connect(&tick_, &QTimer::timeout, this, &PlayerWindow::updateLines);
    connect(&player_.engine(), &MediaPlayer::mediaChanged, this, &PlayerWindow::showTime);
    // Whether an item is open at all comes with the state.
    connect(&player_.engine(), &MediaPlayer::playStateChanged, this, &PlayerWindow::showTime);
    connect(&player_, &PlayerSession::titleLineChanged, this, &PlayerWindow::showTitle);
}

// Each step stands on its own: one that cannot act leaves the next to run.
void PlayerWindow::create(const skin::BoxLook& box) {
    frame_->restorePlace();

    QFont font = titleLabel_->font();
    font.setPointSize(9);
    titleLabel_->setFont(font);
    if (const int height = box.lyricLineHeight; height > 0) titleLabel_->resize(titleLabel_->width(), height);

    frame_->applyOpacity(box.opacity);
    applySkin(box.skin);
    frame_->applyStayOnTop();
    memory_.trim();

    tick_.start();
}

PlayerWindow::~PlayerWindow() {
    // The player outlives the window. Its video output lets go of the video
    // surface first, while the item still plays (a stopped player leaves the
    // output to close later, when the surface may be gone); then it stops.
    player_.engine().setVideoWindow(0);
    player_.playerWindowGone();
    player_.engine().setFullScreen(false);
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

QString PlayerWindow::titleText() const { return titleLabel_->text(); }

void PlayerWindow::showNoLyrics() { emit noLyrics(); }

namespace {
TickLines linesOf(const MediaPlayer& player) {
    const MediaInfo media = player.media();
    return tickLines(player.positionText(), player.durationText(), media.artist, media.title);
}
}  // namespace

void PlayerWindow::updateLines() {
    const MediaPlayer& engine = player_.engine();
    timeLabel_->setText(QString::fromStdString(linesOf(engine).timeLine));
    // The preview waits for the tick rather than showing at the engine's
    // notice: mapped the moment a video loads, while the engine still sets its
    // output up, that output stays black once moved to full screen.
    hasVideo_ = !engine.positionText().empty() && engine.media().hasVideo;
    placeVideoPreview();
}

void PlayerWindow::showTime() { timeLabel_->setText(QString::fromStdString(linesOf(player_.engine()).timeLine)); }

void PlayerWindow::showTitle(const QString& title) {
    titleLabel_->setText(title);
    titleLabel_->setToolTip(title);
}

QRect PlayerWindow::previewGeometry() const { return TransportBar::previewArea().translated(bar_->pos()); }

void PlayerWindow::placeVideoPreview() {
    if (!video_) return;
    if (fullScreen_) {
        video_->setCaption(hasVideo_ ? QString() : titleLabel_->text());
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
        video_->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        video_->setGeometry(previewGeometry());
        connect(video_, &VideoSurface::doubleClicked, this, [this] {
            if (fullScreen_) leaveFullScreen();
            else if (fullScreenAllowed(player_.engine().playState())) enterFullScreen();
        });
        connect(video_, &VideoSurface::escapePressed, this, &PlayerWindow::leaveFullScreen);
        player_.engine().setVideoWindow(video_->winId());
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
    if (fullScreenAllowed(player_.engine().playState())) {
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
    video_->setCaption(hasVideo_ ? QString() : titleLabel_->text());
    video_->showFullScreen();
    video_->requestActivate();
    player_.engine().setFullScreen(true);
}

void PlayerWindow::leaveFullScreen() {
    if (!fullScreen_ || !video_) return;
    fullScreen_ = false;
    video_->hide();
    video_->setWindowState(Qt::WindowNoState);
    video_->setParent(windowHandle());
    video_->setCaption(QString());
    player_.engine().setFullScreen(false);
    placeVideoPreview();
}

void PlayerWindow::applySkin(const skin::SkinLook& look) {
    frame_->applyLook(look);
    if (look.textColor)
        for (QLabel* line : {titleLabel_, timeLabel_}) skin::setTextColour(*line, *look.textColor);
    if (!look.placed) return;
    const skin::ControlLayout& places = skin::layoutFor(look.layout);
    skin::moveControl(*titleLabel_, places.place(Control::PlayerTitle));
    // The icon takes its layout's size too: a narrow title band has a smaller one.
    skin::placeControl(*menuIcon_, places.place(Control::PlayerIcon));
    menuIcon_->setPixmap(playerIconPicture(menuIcon_->width()));
}

}  // namespace zephyr::player::ui

namespace zephyr::player::ui {
VideoSurface* PlayerWindow::videoSurface() const { return video_; }
}  // namespace zephyr::player::ui
