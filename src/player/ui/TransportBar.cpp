#include "player/ui/TransportBar.h"

#include "player/MediaPlayer.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace zephyr::player::ui {

namespace {
// Layout of the 321 x 45 pixel strip.
constexpr int kSeekHeight = 16;
constexpr int kRowTop = 20;
constexpr int kButton = 20;
constexpr int kRefreshMs = 250;
// Seek bar steps are tenths of a second.
constexpr double kSeekScale = 10.0;
}  // namespace

TransportBar::TransportBar(MediaPlayer& player, QWidget* parent) : QWidget(parent), player_(player) {
    setAttribute(Qt::WA_NoSystemBackground);

    seek_ = new QSlider(Qt::Horizontal, this);
    seek_->setObjectName(QStringLiteral("seek"));
    seek_->setToolTip(QStringLiteral("播放进度"));
    seek_->setGeometry(0, 0, 321, kSeekHeight);
    seek_->setRange(0, 0);
    seek_->setFocusPolicy(Qt::NoFocus);

    playPause_ = addButton("playPause", QStringLiteral("播放"), 0);
    stop_ = addButton("stop", QStringLiteral("停止"), 22);
    previous_ = addButton("previous", QStringLiteral("上一首"), 44);
    next_ = addButton("next", QStringLiteral("下一首"), 66);
    mute_ = addButton("mute", QStringLiteral("静音"), 92);
    mute_->setCheckable(true);
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    previous_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    next_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));

    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setToolTip(QStringLiteral("音量"));
    volume_->setGeometry(114, kRowTop + 2, 50, kButton - 4);
    volume_->setRange(0, 100);
    volume_->setFocusPolicy(Qt::NoFocus);

    connect(playPause_, &QToolButton::clicked, this, [this] {
        if (player_.playState() == kPlaying)
            player_.controls().pause();
        else
            player_.controls().play();
        refresh();
    });
    connect(stop_, &QToolButton::clicked, this, [this] {
        player_.controls().stop();
        refresh();
    });
    connect(previous_, &QToolButton::clicked, this, [this] { player_.controls().previous(); });
    connect(next_, &QToolButton::clicked, this, [this] { player_.controls().next(); });
    connect(mute_, &QToolButton::toggled, this, [this](bool on) {
        player_.settings().setMute(on);
        refresh();
    });
    connect(volume_, &QSlider::valueChanged, this, [this](int value) { player_.settings().setVolume(value); });
    connect(seek_, &QSlider::sliderReleased, this, &TransportBar::seekToSlider);
    connect(seek_, &QSlider::actionTriggered, this, [this](int action) {
        // Dragging the handle seeks once, when it is let go.
        if (action != QAbstractSlider::SliderMove) seekToSlider();
    });

    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, &TransportBar::refresh);
    refresh();
}

QRect TransportBar::previewArea() { return {168, kRowTop, 40, 23}; }

QToolButton* TransportBar::addButton(const char* name, const QString& tip, int x) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, kRowTop, kButton, kButton);
    b->setIconSize({14, 14});
    return b;
}

void TransportBar::seekToSlider() { player_.controls().setCurrentPosition(seek_->sliderPosition() / kSeekScale); }

void TransportBar::refresh() {
    const bool playing = player_.playState() == kPlaying;
    if (shownPlaying_ != playing) {
        shownPlaying_ = playing;
        playPause_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        playPause_->setToolTip(playing ? QStringLiteral("暂停") : QStringLiteral("播放"));
    }

    if (!seek_->isSliderDown()) {
        const QSignalBlocker block(seek_);
        const double length = player_.currentMedia().duration();
        seek_->setRange(0, length > 0 ? static_cast<int>(std::lround(length * kSeekScale)) : 0);
        seek_->setValue(static_cast<int>(std::lround(player_.controls().currentPosition() * kSeekScale)));
    }
    if (!volume_->isSliderDown()) {
        const QSignalBlocker block(volume_);
        volume_->setValue(player_.settings().volume());
    }
    const bool muted = player_.settings().mute();
    {
        const QSignalBlocker block(mute_);
        mute_->setChecked(muted);
    }
    if (shownMuted_ != muted) {
        shownMuted_ = muted;
        mute_->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    }
}

void TransportBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    refreshTimer_.start();
}

void TransportBar::hideEvent(QHideEvent* event) {
    refreshTimer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace zephyr::player::ui
