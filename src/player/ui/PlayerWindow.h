// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player window Form2: a small borderless skinned window that carries the
// media player with its transport bar, the title and time lines, an icon that
// opens the Music menu and the minimise, full-screen and close buttons. It also
// holds the lyric list. The title line follows the player's signals; the time
// line and the video preview move on the 500 ms tick (Timer2).
#include "skin/SkinLoading.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

class QLabel;

namespace zephyr::skin {
class SkinnedFrame;
}

namespace zephyr::player {
class MediaPlayer;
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

class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    // What the window takes from the command box when it is made: the box's
    // opacity value and the height of its lyric line (0 or less: unknown).
    struct BoxLook {
        std::string opacity;
        int lyricLineHeight = 0;
        // The current skin, loaded for this window.
        skin::SkinLook skin;
    };
    // Creation runs the window's start steps (place, volume, play modes, title
    // line, opacity, stay-on-top, memory trim); the window starts hidden.
    PlayerWindow(MediaPlayer& w1, MusicMenu& mMusic, settings::Options& options, platform::MemoryTrim& memory,
                 const BoxLook& box, QWidget* parent = nullptr);
    // Stores the volume and stops playback.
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

    skin::SkinnedFrame& frame() const { return *frame_; }
    // The native window the player draws video into, once the window was first shown.
    VideoSurface* videoSurface() const;
    // What the title line shows.
    QString titleText() const;
    // The 500 ms tick.
    QTimer& Timer2() { return timer2_; }

signals:
    // Local files dropped on the window or its title line.
    void mediaDropped(const QStringList& paths);
    // The lyric displays outside this window go to their no-lyrics state.
    void noLyrics();
    // The close button was clicked: the window is on its way out, and the box's
    // lyric line and the lyrics window go with it.
    void closedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void create(const BoxLook& box);
    void closeButton();
    void miniButton();
    void maxButton();
    void enterFullScreen();
    // Title line and its tooltip (and the time line at once), for the item as it is now.
    void followMedia();
    void placeVideoPreview();
    QRect previewGeometry() const;

    MediaPlayer& w1_;
    MusicMenu& mMusic_;
    settings::Options& options_;
    platform::MemoryTrim& memory_;
    skin::SkinnedFrame* frame_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label5_ = nullptr;
    TransportBar* bar_ = nullptr;
    QPointer<VideoSurface> video_;
    bool fullScreen_ = false;
    bool hasVideo_ = false;
    QTimer timer2_;
};

}  // namespace zephyr::player::ui
