// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoded skin pictures as Qt pixmaps.
#include "skin/image/Image.h"

#include <QImage>
#include <QPixmap>

class QPainter;
class QPoint;

namespace zephyr::skin {

QImage toQImage(const Image& image);
inline QPixmap toPixmap(const Image& image) { return QPixmap::fromImage(toQImage(image)); }

// A double-size picture, drawn at half its pixel size (device pixel ratio 2).
inline QPixmap toDoublePixmap(const Image& image) {
    QPixmap pixmap = toPixmap(image);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

// A transparent picture of a logical size, in the screen's pixels, for the
// program's own drawn pictures: sharp on a scaled screen too.
QPixmap screenPixmap(int width, int height);

// Draws a skin picture at its own size in logical pixels: on a scaled screen
// its double when there is one, otherwise the picture itself, smoothed.
void drawSkinPicture(QPainter& painter, const QPoint& at, const QPixmap& plain, const QPixmap& doubled);

}  // namespace zephyr::skin
