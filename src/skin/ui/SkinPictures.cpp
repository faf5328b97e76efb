// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>
#include <cstring>

namespace zephyr::skin {

QImage toQImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    // 0xAARRGGBB words are exactly what Qt's ARGB32 holds per pixel.
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    return out;
}

QPixmap screenPixmap(int width, int height) {
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(qRound(width * scale), qRound(height * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawSkinPicture(QPainter& painter, const QPoint& at, const QPixmap& plain, const QPixmap& doubled) {
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (scale > 1.0 && !doubled.isNull()) {
        painter.drawPixmap(at, doubled);
        return;
    }
    // Scaled by anything but 1 a bitmap is resampled: smoothly, not in blocks.
    if (scale != 1.0) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, plain);
}

}  // namespace zephyr::skin
