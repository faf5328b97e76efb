// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window the player draws video into. It sits in the player
// window as a small preview while the item has video and becomes a full-screen
// window of its own on request; it keeps its native window throughout, so the
// player never has to be told a new one.
#include <QRasterWindow>

namespace zephyr::player::ui {

class VideoSurface : public QRasterWindow {
    Q_OBJECT
public:
    explicit VideoSurface(QWindow* parent = nullptr);

    // Shown when there is no picture (an audio item in full screen).
    void setCaption(const QString& caption);

signals:
    void doubleClicked();
    void escapePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
};

}  // namespace zephyr::player::ui
