// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player window Form2: a small borderless skinned window that carries the
// media player with its transport bar, the title and time lines, an icon that
// opens the Music menu and the minimise, full-screen and close buttons. It also
// holds the lyric list. It shows the player and forwards to it: the title line
// follows the player session, the time line and the video preview move on the
// 500 ms tick (Timer2).
#include "skin/SkinLoading.h"
#include "skin/ui/SkinnedWindow.h"
#include "skin/ui/WindowHolder.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

class QLabel;

namespace zephyr::player {
class PlayerSession;
}

namespace zephyr::settings {
class Options;
}

namespace zephyr::platform {
class MemoryTrim;
}

namespace zephyr::player::ui {

class MusicMenu;
class TransportBar;
class VideoSurface;

class PlayerWindow : public skin::SkinnedWindow {
    Q_OBJECT
public:
    // Creation runs the window's start steps (place, title line, opacity,
    // stay-on-top, memory trim); the window starts hidden.
    PlayerWindow(PlayerSession& player, MusicMenu& musicMenu, settings::Options& options, platform::MemoryTrim& memory,
                 const skin::BoxLook& box, QWidget* parent = nullptr);
    // The player lets go of the video surface; the session stores the volume
    // and stops playback.
    ~PlayerWindow() override;

    // Whether a showing gives the window the keyboard. A window manager hands
    // it to each window it maps unless the window declines.
    enum class Keyboard { Take, Leave };
    // Show the player: window state normal, then shown. Shown by the box's
    // line, it leaves the keyboard where it is, so typing goes on in the line.
    void showPlayer(Keyboard keyboard = Keyboard::Take);
    // The no-lyrics state: the lyric displays say there are none.
    void showNoLyrics();
    // The 500 ms tick's own work: the time line and the video preview.
    void updateLines();

    bool isFullScreenVideo() const { return fullScreen_; }
    void leaveFullScreen();

    // Until a skin paints the window, its background is the plain colour.
    // What a skin's loading reached: background, buttons, places, text colour.
    void applySkin(const skin::SkinLook& look);

    // The native window the player draws video into, once the window was first shown.
    VideoSurface* videoSurface() const;
    // What the title line shows.
    QString titleText() const;
    // The 500 ms tick.
    QTimer& tick() { return tick_; }

signals:
    // The lyric displays outside this window go to their no-lyrics state.
    void noLyrics();
    // The close button was clicked: the window is on its way out, and the box's
    // lyric line and the lyrics window go with it.
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void create(const skin::BoxLook& box);
    void closeButton();
    void miniButton();
    void maxButton();
    void enterFullScreen();
    // The time line at once, for the item as it is now.
    void showTime();
    // The title line and its tooltip.
    void showTitle(const QString& title);
    void placeVideoPreview();
    QRect previewGeometry() const;

    PlayerSession& player_;
    MusicMenu& musicMenu_;
    settings::Options& options_;
    platform::MemoryTrim& memory_;
    QLabel* menuIcon_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    TransportBar* bar_ = nullptr;
    QPointer<VideoSurface> video_;
    bool fullScreen_ = false;
    bool hasVideo_ = false;
    QTimer tick_;
};

// The program's one player window, made on first use.
using PlayerWindowHolder = skin::WindowHolder<PlayerWindow>;

}  // namespace zephyr::player::ui
