// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain pictures for windows that have no skin pictures (yet).
#include "skin/ButtonFaces.h"

#include <QPixmap>
#include <array>

namespace zephyr::skin {

// Normal, hover and pressed pictures of a frame button, 24 x 20 pixels
// (360 x 300 twips).
std::array<QPixmap, 3> defaultButtonPictures(FrameButton which);

}  // namespace zephyr::skin
