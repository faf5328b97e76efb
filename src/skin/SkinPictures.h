#pragma once
// Decoded skin pictures as Qt pixmaps.
#include "skin/image/Image.h"

#include <QImage>
#include <QPixmap>

namespace zephyr::skin {

QImage toQImage(const Image& image);
inline QPixmap toPixmap(const Image& image) { return QPixmap::fromImage(toQImage(image)); }

}  // namespace zephyr::skin
