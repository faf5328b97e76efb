// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/VideoSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zephyr::player::ui {

// Paints a black window with an optional centred caption and turns a double click or Escape into a
// signal, leaving the response to whoever is connected.
VideoSurface::VideoSurface(QWindow* parent) : QRasterWindow(parent) {
    setObjectName(QStringLiteral("video"));
    setTitle(QStringLiteral("Music Player"));
}

void VideoSurface::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    update();
}

void VideoSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(QPoint(), size()), Qt::black);
    // Below 100 pixels, as in a small preview, 18-point text would not fit usefully, so the window
    // stays plain black.
    if (caption_.isEmpty() || height() < 100) return;
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPointSize(18);
    p.setFont(font);
    p.drawText(QRect(QPoint(), size()), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked();
}

void VideoSurface::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    // Other keys keep Qt's default handling; only Escape is consumed here.
    QRasterWindow::keyPressEvent(event);
}

}  // namespace zephyr::player::ui
