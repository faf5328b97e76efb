// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player window's own icon picture (Image1), drawn for a square of that
// many pixels (20 as designed; smaller where a skin's title band is narrow).
#include <QPixmap>

namespace zephyr::player::ui {

QPixmap playerIconPicture(int side = 20);

}  // namespace zephyr::player::ui
