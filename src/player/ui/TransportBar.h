// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zephyr's own transport bar in the control's strip: seek bar on top; play or
// pause, stop, previous, next, mute and volume below. It follows the player's
// signals and acts through the player session; only the seek bar's handle moves with time,
// on a timer that runs while the bar is visible and the player plays.
#include <QWidget>
#include <QTimer>

#include <optional>

class QSlider;
class QToolButton;

namespace zephyr::player {
class MediaPlayer;
class PlayerSession;
}  // namespace zephyr::player

namespace zephyr::player::ui {

class TransportBar : public QWidget {
    Q_OBJECT
public:
    TransportBar(PlayerSession& session, QWidget* parent = nullptr);

    // Where a video preview may sit in the bar's button row (bar coordinates).
    static QRect previewArea();

    // Reads position, length, state, volume and mute again.
    void refresh();
    // Whether the seek bar's handle is being moved along with the playing item.
    bool followsPosition() const { return positionTimer_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* addButton(const char* name, const QString& tip, int x);
    void seekToSlider();
    void showPlayState();
    void showSeek();
    void showVolume();
    void showMuted();
    // Runs the position timer while the bar is visible and the player plays.
    void followPosition();

    PlayerSession& session_;
    MediaPlayer& player_;  // the session's engine, for reading
    QSlider* seek_;
    QSlider* volume_;
    QToolButton* playPause_;
    QToolButton* stop_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* mute_;
    QTimer positionTimer_;
    // What the play/pause and mute buttons show now; icons change only when these do.
    std::optional<bool> shownPlaying_;
    std::optional<bool> shownMuted_;
};

}  // namespace zephyr::player::ui
