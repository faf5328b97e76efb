#pragma once
// The player window's own icon picture (Image1), 20 x 20 pixels.
#include <QPixmap>

namespace zephyr::player::ui {

QPixmap playerIconPicture();

}  // namespace zephyr::player::ui
