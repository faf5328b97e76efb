// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zephyr::news::pictures {

namespace {

// Shared by the edges, the foot of the title bar's gradient and the bottom bar's outline, so the
// frame has one colour all round.
const QColor kFrameBlue(0x1d, 0x5b, 0xa4);

// The pixmap is made transparent first because a new one holds undefined pixels, and a brush that
// is not opaque would let them through.
QPixmap filled(QSize size, const QBrush& brush) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), brush);
    return pixmap;
}

}  // namespace

QPixmap titleBar(QSize size) {
    // The gradient spans the full height, so its colour stops keep their proportions at any size.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(0x3f, 0x86, 0xd3));
    gradient.setColorAt(0.5, QColor(0x2c, 0x6e, 0xbf));
    gradient.setColorAt(1.0, kFrameBlue);
    QPixmap pixmap = filled(size, gradient);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x6f, 0xa8, 0xe6));  // a highlight along the top
    // The end points of a line are both drawn, hence width - 1 for the last column.
    painter.drawLine(0, 0, size.width() - 1, 0);
    return pixmap;
}

QPixmap edge(QSize size) { return filled(size, kFrameBlue); }

QPixmap bottomBar(QSize size) {
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(0xee, 0xf4, 0xfb));
    gradient.setColorAt(1.0, QColor(0xd3, 0xe2, 0xf3));
    QPixmap pixmap = filled(size, gradient);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0xb5, 0xcb, 0xe6));
    painter.drawLine(0, 0, size.width() - 1, 0);
    // The frame colour comes after the light top line, so the left and right sides also take over
    // that line's two end pixels.
    painter.setPen(kFrameBlue);
    painter.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    painter.drawLine(0, 0, 0, size.height() - 1);
    painter.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

QPixmap cover(QSize size) { return filled(size, Qt::white); }

// In the normal state only the white glyph is drawn and the rest stays transparent, letting the
// title bar show through. Hover and pressed put a rounded plate under the glyph.
QPixmap button(Glyph glyph, ButtonState state, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a pen one pixel wide, an outline at 1.5 covers exactly the pixels from 1 to 2, so the
    // straight sides stay sharp under antialiasing and nothing is cut off at the border.
    const QRectF face = QRectF(pixmap.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (state != ButtonState::Normal) {
        // Close gets a solid red plate, the other button a translucent white one that lightens the
        // bar. Pressed replaces either with a darker fill.
        QColor fill = glyph == Glyph::Close ? QColor(0xe0, 0x4b, 0x3a) : QColor(255, 255, 255, 70);
        if (state == ButtonState::Pressed)
            fill = glyph == Glyph::Close ? QColor(0xb0, 0x30, 0x24) : QColor(0, 0, 0, 60);
        painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(face, 3, 3);
    }
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // A pressed glyph shifts half a pixel down and right. For a 26 x 21 button the centre is (13,
    // 10.5), or (13.5, 11) when pressed.
    const QPointF c = face.center() + (state == ButtonState::Pressed ? QPointF(0.5, 0.5) : QPointF());
    if (glyph == Glyph::Minimise) {
        painter.drawLine(c + QPointF(-5, 3), c + QPointF(5, 3));
    } else {
        painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        painter.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
    }
    return pixmap;
}

// The bird is drawn anew for each size rather than shrunk from one picture. The shapes are painted
// back to front, so their order decides what covers what.
QIcon windowIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on a 64 x 64 grid: at side 16 the scale is 0.25, and the disc
        // of 60 units becomes 15 pixels.
        p.scale(side / 64.0, side / 64.0);
        // Sky disc.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xdf, 0xee, 0xfc));
        p.drawEllipse(QRectF(2, 2, 60, 60));
        // Tail.
        p.setBrush(QColor(0x1a, 0x4f, 0x9c));
        QPainterPath tail;
        tail.moveTo(14, 38);
        tail.lineTo(3, 30);
        tail.lineTo(6, 46);
        tail.closeSubpath();
        p.drawPath(tail);
        // Body and head.
        p.setBrush(QColor(0x2f, 0x7d, 0xd6));
        p.drawEllipse(QRectF(10, 26, 34, 24));
        p.drawEllipse(QRectF(34, 16, 18, 18));
        // Orange breast.
        p.setBrush(QColor(0xf0, 0x9a, 0x3e));
        p.drawEllipse(QRectF(28, 34, 16, 14));
        // Wing.
        p.setBrush(QColor(0x1a, 0x4f, 0x9c));
        QPainterPath wing;
        wing.moveTo(16, 32);
        wing.quadTo(28, 24, 36, 34);
        // The second curve ends on the starting point, so the outline is closed without
        // closeSubpath().
        wing.quadTo(26, 42, 16, 32);
        p.drawPath(wing);
        // Beak and eye.
        p.setBrush(QColor(0xf5, 0xc0, 0x3c));
        QPainterPath beak;
        beak.moveTo(51, 23);
        beak.lineTo(60, 26);
        beak.lineTo(51, 28);
        beak.closeSubpath();
        p.drawPath(beak);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(43, 20, 6, 6));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(45, 22, 3, 3));
        // Painting has to end before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Starts from the full rectangle and takes a strip off both ends of the rows near the top and
// bottom. An `ellipse` of 0 leaves the rectangle whole.
QRegion roundedRegion(QSize size, int ellipse) {
    const int w = size.width(), h = size.height();
    const double r = ellipse / 2.0;
    QRegion region(0, 0, w, h);
    // Row by row from the top and bottom edges, cut off what lies outside the
    // corner ellipse; a pixel counts as outside when any of it does.
    for (int y = 0; y < static_cast<int>(std::ceil(r)) && y < h / 2; ++y) {
        const double dy = r - (y + 0.5);
        // The ellipse is measured at the middle of the row. For `ellipse` 10, r is 5 and row 0 has
        // dy 4.5, so the inset is 5 - 2.18 = 2.82, rounded up to 3 pixels. The tiny amount taken
        // off keeps rounding errors from pushing an exact whole number up by one.
        const int inset = static_cast<int>(std::ceil(r - std::sqrt(std::max(0.0, r * r - dy * dy)) - 1e-9));
        if (inset <= 0) continue;
        for (const int row : {y, h - 1 - y}) {
            region -= QRegion(0, row, inset, 1);
            region -= QRegion(w - inset, row, inset, 1);
        }
    }
    return region;
}

}  // namespace zephyr::news::pictures
