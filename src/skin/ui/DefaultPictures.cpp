// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/DefaultPictures.h"

#include "skin/ui/SkinPictures.h"

#include <QPainter>

namespace zephyr::skin {

namespace {

// Paints the faces of a frame button in code: a rounded plate whose colour follows the face, with
// a white glyph for the button on top. The canvas comes from screenPixmap, so all coordinates here
// are logical pixels whatever the screen's scale.
constexpr int kWidth = 24;
constexpr int kHeight = 20;

QPixmap draw(FrameButton which, Face face) {
    QPixmap pixmap = screenPixmap(kWidth, kHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QColor fill(0x60, 0x60, 0x60);
    if (face == Face::Hover) fill = which == FrameButton::Close ? QColor(0xE0, 0x40, 0x40) : QColor(0x40, 0x80, 0xD0);
    if (face == Face::Pressed) fill = which == FrameButton::Close ? QColor(0xA0, 0x20, 0x20) : QColor(0x20, 0x50, 0x90);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Half a pixel in on each side: the plate spans 0.5 to 23.5 across and 0.5 to 19.5 down, so
    // its smoothed edge is not cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);

    QPen glyph(Qt::white, 1.6);
    glyph.setCapStyle(Qt::RoundCap);
    p.setPen(glyph);
    p.setBrush(Qt::NoBrush);
    // The centre is (12, 10), or (12, 11) when pressed: the glyph sinks while the plate stays.
    const QPointF c(kWidth / 2.0, kHeight / 2.0 + (face == Face::Pressed ? 1 : 0));
    switch (which) {
    case FrameButton::Mini: p.drawLine(QPointF(c.x() - 5, c.y() + 4), QPointF(c.x() + 5, c.y() + 4)); break;
    case FrameButton::Close:
        p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 4, c.y() + 4));
        p.drawLine(QPointF(c.x() + 4, c.y() - 4), QPointF(c.x() - 4, c.y() + 4));
        break;
    case FrameButton::Max: p.drawRect(QRectF(c.x() - 5, c.y() - 4, 10, 8)); break;
    }
    return pixmap;
}

}  // namespace

std::array<QPixmap, 3> defaultButtonPictures(FrameButton which) {
    return {draw(which, Face::Normal), draw(which, Face::Hover), draw(which, Face::Pressed)};
}

}  // namespace zephyr::skin
