// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command box's rules may do to its window. The window keeps its
// controls to itself; its controller and the program see only this.
#include "core/Effects.h"

#include <string>

namespace zephyr::commandbox {

class CommandBoxView {
public:
    virtual ~CommandBoxView() = default;

    // The typed line, the mode caption and the lyric line as the rules left them.
    virtual void showLine(const std::string& line) = 0;
    virtual void showModeCaption(const std::string& caption) = 0;
    virtual void showLyricLine(const std::string& text) = 0;
    // Height in pixels of the lyric line; 0 while unknown.
    virtual int lyricLineHeight() const = 0;

    virtual void focusLine() = 0;
    virtual void selectWholeLine() = 0;
    // The line and the OK button at places in twips; the box is redrawn.
    virtual void moveControls(const MoveBoxControlsEffect& places) = 0;

    // Brought back by the tray, the hot key or a hand-over; the line takes the
    // keyboard once the window is up.
    virtual void showBox() = 0;
    // Hidden by its own buttons.
    virtual void hideBox() = 0;
    virtual bool boxShown() const = 0;
    virtual void redraw() = 0;
};

}  // namespace zephyr::commandbox
