// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/TransportBar.h"

#include "player/MediaPlayer.h"
#include "player/PlayerSession.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace zephyr::player::ui {

namespace {
// Layout of the 321 x 45 pixel strip.
constexpr int kSeekHeight = 16;
// The row of buttons covers y 20 to 39: 4 pixels below the seek bar and 5 above the strip's lower
// edge.
constexpr int kRowTop = 20;
constexpr int kButton = 20;
// How often the seek bar's handle moves while playing.
constexpr int kPositionMs = 250;
// Seek bar steps are tenths of a second.
constexpr double kSeekScale = 10.0;
}  // namespace

// The bar reads from the engine and acts through the session, except for seeking, which goes to
// the engine directly. Both are held by reference and must outlive the bar.
TransportBar::TransportBar(PlayerSession& session, QWidget* parent)
    : QWidget(parent), session_(session), player_(session.engine()) {
    setAttribute(Qt::WA_NoSystemBackground);
    // The buttons' glyphs are the platform's dark ones: a light face under
    // each keeps them readable on every skin, dark or light.
    setStyleSheet(QStringLiteral(
        "QToolButton { background: rgba(255, 255, 255, 200); border: 1px solid rgba(0, 0, 0, 70); border-radius: 3px; }"
        "QToolButton:hover { background: rgb(255, 255, 255); }"
        "QToolButton:pressed, QToolButton:checked { background: rgba(190, 210, 235, 235); }"));

    seek_ = new QSlider(Qt::Horizontal, this);
    seek_->setObjectName(QStringLiteral("seek"));
    seek_->setToolTip(tr("播放进度"));
    seek_->setAccessibleName(tr("播放进度"));
    seek_->setGeometry(0, 0, 321, kSeekHeight);
    // With no length known the handle has nowhere to go; `showSeek` sets the real range.
    seek_->setRange(0, 0);
    seek_->setFocusPolicy(Qt::NoFocus);

    // Buttons stand 22 pixels apart, 20 for the button and 2 for the gap, with 6 before mute. The
    // play and mute icons are missing here because `refresh` sets them at the end.
    playPause_ = addButton("playPause", tr("播放"), 0);
    stop_ = addButton("stop", tr("停止"), 22);
    previous_ = addButton("previous", tr("上一首"), 44);
    next_ = addButton("next", tr("下一首"), 66);
    mute_ = addButton("mute", tr("静音"), 92);
    mute_->setCheckable(true);
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    previous_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    next_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));

    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setToolTip(tr("音量"));
    volume_->setAccessibleName(tr("音量"));
    volume_->setGeometry(114, kRowTop + 2, 50, kButton - 4);
    volume_->setRange(0, 100);
    volume_->setFocusPolicy(Qt::NoFocus);

    connect(playPause_, &QToolButton::clicked, &session_, &PlayerSession::buttonPlayPause);
    connect(stop_, &QToolButton::clicked, &session_, &PlayerSession::stop);
    connect(previous_, &QToolButton::clicked, &session_, &PlayerSession::previous);
    connect(next_, &QToolButton::clicked, &session_, &PlayerSession::next);
    // Reacts to `toggled`, which a change made in code emits too; `showMuted` therefore blocks the
    // button's signals.
    connect(mute_, &QToolButton::toggled, &session_, &PlayerSession::setMuted);
    connect(volume_, &QSlider::valueChanged, &session_, &PlayerSession::setVolume);
    connect(seek_, &QSlider::sliderReleased, this, &TransportBar::seekToSlider);
    // Clicks beside the handle arrive here and seek at once.
    connect(seek_, &QSlider::actionTriggered, this, [this](int action) {
        // Dragging the handle seeks once, when it is let go.
        if (action != QAbstractSlider::SliderMove) seekToSlider();
    });

    // The position is read once more on each change of state, because the timer that would
    // otherwise update it stops when playback does.
    connect(&player_, &MediaPlayer::playStateChanged, this, [this] {
        showPlayState();
        showSeek();
        followPosition();
    });
    connect(&player_, &MediaPlayer::mediaChanged, this, &TransportBar::showSeek);
    connect(&session_, &PlayerSession::volumeChanged, this, &TransportBar::showVolume);
    connect(&player_, &MediaPlayer::mutedChanged, this, &TransportBar::showMuted);

    // The timer is only set up here; `followPosition` starts it.
    positionTimer_.setInterval(kPositionMs);
    connect(&positionTimer_, &QTimer::timeout, this, &TransportBar::showSeek);
    refresh();
}

// Starts 4 pixels right of the volume slider, which ends at 114 + 50 = 164. It must move along
// when the row's layout changes.
QRect TransportBar::previewArea() { return {168, kRowTop, 40, 23}; }

QToolButton* TransportBar::addButton(const char* name, const QString& tip, int x) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // The button shows an icon and no text, so the tip is also what a screen reader gets.
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, kRowTop, kButton, kButton);
    b->setIconSize({14, 14});
    return b;
}

// Reads `sliderPosition` and not `value`: while `actionTriggered` is handled, the new position has
// not reached the value yet. Position 125 seeks to 12.5 seconds.
void TransportBar::seekToSlider() { player_.seek(seek_->sliderPosition() / kSeekScale); }

void TransportBar::refresh() {
    showPlayState();
    showSeek();
    showVolume();
    showMuted();
}

void TransportBar::showPlayState() {
    const bool playing = player_.playState() == PlayState::Playing;
    // `shownPlaying_` is empty at first and so differs from both states, which makes the first
    // call set the icon.
    if (shownPlaying_ != playing) {
        shownPlaying_ = playing;
        playPause_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        playPause_->setToolTip(playing ? tr("暂停") : tr("播放"));
        playPause_->setAccessibleName(playPause_->toolTip());
    }
}

void TransportBar::showSeek() {
    // While the user holds the handle, neither the timer nor a signal may pull it away.
    if (!seek_->isSliderDown()) {
        const QSignalBlocker block(seek_);
        const double length = player_.media().duration;
        // The range goes first because `setValue` clamps to it. A length of 187.46 seconds gives
        // 1875 steps and a position of 12.34 gives 123; an unknown length gives 0 to 0.
        seek_->setRange(0, length > 0 ? static_cast<int>(std::lround(length * kSeekScale)) : 0);
        seek_->setValue(static_cast<int>(std::lround(player_.position() * kSeekScale)));
    }
}

void TransportBar::showVolume() {
    if (volume_->isSliderDown()) return;
    // Without the block, showing the volume would send it back to the session as if the user had
    // set it.
    const QSignalBlocker block(volume_);
    volume_->setValue(player_.volume());
}

void TransportBar::showMuted() {
    const bool muted = player_.muted();
    {
        // The block ends with these braces and covers the check state only.
        const QSignalBlocker block(mute_);
        mute_->setChecked(muted);
    }
    // Compared with the icon last shown and not with the check state, which a click has already
    // changed by the time the player reports back.
    if (shownMuted_ != muted) {
        shownMuted_ = muted;
        mute_->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    }
}

void TransportBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The position is not polled while the bar is hidden, so everything is read again before the
    // timer may start.
    refresh();
    followPosition();
}

void TransportBar::hideEvent(QHideEvent* event) {
    positionTimer_.stop();
    QWidget::hideEvent(event);
}

void TransportBar::followPosition() {
    // Must be called after each change of visibility or play state that could start the timer.
    if (isVisible() && player_.playState() == PlayState::Playing) positionTimer_.start();
    else positionTimer_.stop();
}

}  // namespace zephyr::player::ui
