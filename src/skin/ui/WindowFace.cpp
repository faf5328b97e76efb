// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/WindowFace.h"

#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace zephyr::skin {

void paintPlainFace(QPainter& painter, const QRect& area) {
    // bottom() is the last row inside: for top 0 and height 100 it is 99, so the gradient ends at
    // 100.
    QLinearGradient g(0, area.top(), 0, area.bottom() + 1);
    g.setColorAt(0, QColor(52, 98, 160));
    g.setColorAt(1, QColor(24, 52, 96));
    painter.fillRect(area, g);
    painter.setPen(QColor(255, 255, 255, 60));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

QStringList droppedLocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace zephyr::skin
