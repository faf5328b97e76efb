// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player and lyrics windows share: a borderless tool window whose
// skinned frame paints its face, that takes local files dropped on it, and
// whose text lines are white on a transparent background until a skin says
// otherwise.
#include "skin/ControlLayout.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace zephyr::skin {

class SkinnedFrame;

class SkinnedWindow : public QWidget {
    Q_OBJECT
public:
    explicit SkinnedWindow(QWidget* parent = nullptr);

    SkinnedFrame& frame() const { return *frame_; }

signals:
    // Local files dropped on the window or one of its lines.
    void mediaDropped(const QStringList& paths);

protected:
    // A text line at its place: white, transparent background.
    QLabel* addLine(const ControlPlace& place, Qt::Alignment alignment);
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    SkinnedFrame* frame_ = nullptr;
};

}  // namespace zephyr::skin
