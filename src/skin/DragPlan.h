// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a mouse press on a window's drag surface does: steps before, whether the
// window follows the pointer, and the follow-up steps once the pointer lets go.
#include <vector>

namespace zephyr::skin {

enum class DragSurface {
    BoxBody,  // command box window body
    BoxModeCaption,
    BoxLyricLine,
    BoxIcon,
    PlayerBody,
    PlayerTitle,
    PlayerIcon,
    LyricsBody,
    LyricsLine,  // any of the lyrics window's lines, its title included
};

enum class PointerButton { Left, Right, Middle, Other };

enum class FrameStep {
    FocusCommandLine,  // keyboard focus to the box's text box
    SavePlace,         // store the window's place
    FocusWindow,       // keyboard focus to the window itself
    BoxMenu,           // the command-box menu "Zephyr" at the pointer
    RedrawOkButton,    // repaint the box's OK button
    MusicMenu,         // the "Music" menu at the pointer
};

struct DragPlan {
    std::vector<FrameStep> before;
    bool move = false;  // only the left button moves a window
    std::vector<FrameStep> after;
    bool operator==(const DragPlan&) const = default;
};

DragPlan planDrag(DragSurface surface, PointerButton button);

}  // namespace zephyr::skin
