// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlayerIcon.h"

#include "skin/ui/SkinPictures.h"

#include <QPainter>

namespace zephyr::player::ui {

// Draws the icon in fixed coordinates of a 20-unit grid and lets the painter's scale fit them to
// the requested side, so strokes shrink along with shapes: at side 10 the 1.3-unit pen comes out
// 0.65 wide.
QPixmap playerIconPicture(int side) {
    QPixmap pixmap = skin::screenPixmap(side, side);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 20-pixel grid.
    p.scale(side / 20.0, side / 20.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0xD2));
    p.drawEllipse(QRectF(0.5, 0.5, 19, 19));
    // A beamed pair of eighth notes.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4.5, 12, 4.5, 3.5));
    p.drawEllipse(QRectF(11, 10.5, 4.5, 3.5));
    p.setPen(QPen(Qt::white, 1.3));
    p.drawLine(QPointF(8.6, 13.5), QPointF(8.6, 5.5));
    p.drawLine(QPointF(15.1, 12), QPointF(15.1, 4));
    p.setPen(QPen(Qt::white, 2.0));
    p.drawLine(QPointF(8.6, 5.5), QPointF(15.1, 4));
    return pixmap;
}

}  // namespace zephyr::player::ui
