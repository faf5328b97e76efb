// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lyrics window LrcShow: a small borderless skinned window that shows the
// playing song's title and three lyric lines, the current one in bold between
// the line before and the line after. It holds no lyric logic: others write
// its lines. While it has the keyboard it carries the player's keys, which it
// reports as actions for the rest of the program to carry out.
#include "lyrics/LyricsKeys.h"
#include "skin/SkinLoading.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <string>

class QLabel;

namespace zephyr::skin {
class SkinnedFrame;
}

namespace zephyr::settings {
class Options;
}

namespace zephyr::platform {
class MemoryTrim;
}

namespace zephyr::lyrics::ui {

class LyricsWindow : public QWidget {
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
    // Creation runs the window's load steps (place, opacity, empty lyric lines,
    // fonts, stay-on-top, memory trim); the window starts hidden.
    LyricsWindow(settings::Options& options, platform::MemoryTrim& memory, const BoxLook& box,
                 QWidget* parent = nullptr);
    // What a skin's loading reached: background, buttons, places, text colour.
    void applySkin(const skin::SkinLook& look);

    // The line before, the current line (bold) and the line after.
    void showLines(const std::string& before, const std::string& current, const std::string& after);
    // No lyrics: only the middle line speaks, and says so.
    void showNoLyrics();
    // The playing song's title line.
    void showTitle(const QString& title);
    // Window state normal, then shown.
    void showWindow();

    skin::SkinnedFrame& frame() const { return *frame_; }
    // The 500 ms tick that asks for the title line.
    QTimer& Timer1() { return timer1_; }

signals:
    // Local files dropped on the window or any of its lines.
    void mediaDropped(const QStringList& paths);
    // A key of the window's key table was pressed.
    void keyAction(zephyr::lyrics::LyricsKeyAction action);
    // Time to copy the title line again: whoever knows it answers with showTitle.
    void titleWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void load(const BoxLook& box);
    void closeButton();
    void miniButton();

    settings::Options& options_;
    platform::MemoryTrim& memory_;
    skin::SkinnedFrame* frame_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QTimer timer1_;
};

}  // namespace zephyr::lyrics::ui
