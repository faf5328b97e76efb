// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which picture each image button of a skinned window shows. There is no
// release handling: a pressed picture stays until a click handler, the other
// button's hover or resetFaces replaces it.
#include <array>

namespace zephyr::skin {

enum class FrameButton { Mini, Close, Max };
enum class Face { Normal, Hover, Pressed };

class ButtonFaces {
public:
    Face face(FrameButton button) const { return faces_[index(button)]; }

    // The mouse moves over a button. Over mini the close button goes back to
    // normal and the other way round; over Max the others keep theirs.
    void hover(FrameButton button);
    // Any mouse button goes down on a button.
    void press(FrameButton button);
    // resetFaces: the mouse moved over the window body (or something asked for it).
    void resetFaces();
    // A click handler puts its button back to normal.
    void reset(FrameButton button) { faces_[index(button)] = Face::Normal; }

private:
    static constexpr int index(FrameButton b) { return static_cast<int>(b); }
    std::array<Face, 3> faces_{Face::Normal, Face::Normal, Face::Normal};
};

}  // namespace zephyr::skin
