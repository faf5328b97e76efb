// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinnedWindow.h"

#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/TwipsRect.h"
#include "skin/ui/WindowFace.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

namespace zephyr::skin {

// Turns a bare frameless tool window into one that shows a skin and takes files. Each paint is
// handed to frame_, which starts null and must be set before the first one. A drag is accepted on
// entry only if it carries local files, and the drop then emits them as mediaDropped.
SkinnedWindow::SkinnedWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setAcceptDrops(true);
}

QLabel* SkinnedWindow::addLine(const ControlPlace& place, Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    placeControl(*label, place);
    // palette() gives a read-only reference, so the colour is changed in a copy and set back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void SkinnedWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    frame_->paintFace(painter);
}

void SkinnedWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedLocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void SkinnedWindow::dropEvent(QDropEvent* event) {
    const QStringList files = droppedLocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    emit mediaDropped(files);
}

}  // namespace zephyr::skin
