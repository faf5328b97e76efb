// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lyrics window LrcShow: a small borderless skinned window that shows the
// playing song's title and three lyric lines, the current one in bold between
// the line before and the line after. It holds no lyric logic: others write
// its lines. While it has the keyboard it carries the player's keys, which it
// reports as actions for the rest of the program to carry out.
#include "lyrics/LyricsKeys.h"
#include "skin/SkinLoading.h"
#include "skin/ui/SkinnedWindow.h"
#include "skin/ui/WindowHolder.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <string>

class QLabel;

namespace zephyr::settings {
class Options;
}

namespace zephyr::platform {
class MemoryTrim;
}

namespace zephyr::lyrics::ui {

class LyricsWindow : public skin::SkinnedWindow {
    Q_OBJECT
public:
    // Creation runs the window's load steps (place, opacity, empty lyric lines,
    // fonts, stay-on-top, memory trim); the window starts hidden.
    LyricsWindow(settings::Options& options, platform::MemoryTrim& memory, const skin::BoxLook& box,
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

    // The 500 ms tick that asks for the title line.
    QTimer& titleTick() { return titleTick_; }

signals:
    // A key of the window's key table was pressed.
    void keyAction(zephyr::lyrics::LyricsKeyAction action);
    // Time to copy the title line again: whoever knows it answers with showTitle.
    void titleWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void load(const skin::BoxLook& box);
    void closeButton();
    void miniButton();

    settings::Options& options_;
    platform::MemoryTrim& memory_;
    QLabel* lineBefore_ = nullptr;
    QLabel* currentLine_ = nullptr;
    QLabel* lineAfter_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QTimer titleTick_;
};

// The program's one lyrics window, made on first use.
using LyricsWindowHolder = skin::WindowHolder<LyricsWindow>;

}  // namespace zephyr::lyrics::ui
