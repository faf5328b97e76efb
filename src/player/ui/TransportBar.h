#pragma once
// Zephyr's own transport bar in the control's strip: seek bar on top; play or
// pause, stop, previous, next, mute and volume below. It reads the player
// while it is visible and acts on it directly.
#include <QWidget>
#include <QTimer>

#include <optional>

class QSlider;
class QToolButton;

namespace zephyr::player {
class MediaPlayer;
}

namespace zephyr::player::ui {

class TransportBar : public QWidget {
    Q_OBJECT
public:
    TransportBar(MediaPlayer& player, QWidget* parent = nullptr);

    // Where a video preview may sit in the bar's button row (bar coordinates).
    static QRect previewArea();

    // Reads position, length, state, volume and mute again.
    void refresh();

    QSlider* seekSlider() const { return seek_; }
    QSlider* volumeSlider() const { return volume_; }
    QToolButton* playPauseButton() const { return playPause_; }
    QToolButton* stopButton() const { return stop_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* muteButton() const { return mute_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* addButton(const char* name, const QString& tip, int x);
    void seekToSlider();

    MediaPlayer& player_;
    QSlider* seek_;
    QSlider* volume_;
    QToolButton* playPause_;
    QToolButton* stop_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* mute_;
    QTimer refreshTimer_;
    // What the play/pause and mute buttons show now; icons change only when these do.
    std::optional<bool> shownPlaying_;
    std::optional<bool> shownMuted_;
};

}  // namespace zephyr::player::ui
