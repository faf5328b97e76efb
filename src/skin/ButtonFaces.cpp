// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ButtonFaces.h"

namespace zephyr::skin {

// Applies mouse events to the faces_ slots, one slot per button.
void ButtonFaces::hover(FrameButton button) {
    auto& own = faces_[index(button)];
    // After press(Close), hover(Close) leaves it Pressed, while hover(Mini) sets Close to Normal
    // and Mini to Hover.
    if (own != Face::Pressed) own = Face::Hover;
    if (button == FrameButton::Mini) faces_[index(FrameButton::Close)] = Face::Normal;
    if (button == FrameButton::Close) faces_[index(FrameButton::Mini)] = Face::Normal;
}

void ButtonFaces::press(FrameButton button) { faces_[index(button)] = Face::Pressed; }

void ButtonFaces::resetFaces() { faces_.fill(Face::Normal); }

}  // namespace zephyr::skin
