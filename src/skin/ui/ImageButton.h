// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that acts as a button (mini, close1, Max): it shows one of three
// pictures and reports hover, press and click; which picture shows is decided
// by the frame's rules, not here.
#include "skin/ButtonFaces.h"

#include <QPixmap>
#include <QWidget>
#include <array>

namespace zephyr::skin {

class ImageButton : public QWidget {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);

    // The normal, hover and pressed pictures (the skin's holders). The button
    // takes the size of the picture it shows.
    void setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    const QPixmap& picture(Face face) const { return pictures_[static_cast<int>(face)]; }
    // Their doubles for scaled screens (device pixel ratio 2); a null one
    // leaves that face's plain picture, smoothed.
    void setDoubles(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);

    void setFace(Face face);
    Face face() const { return face_; }

signals:
    void hovered();
    void pressed(Qt::MouseButton button);
    // A left press and release over the button.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    std::array<QPixmap, 3> pictures_;
    std::array<QPixmap, 3> doubles_;
    Face face_ = Face::Normal;
    bool leftPressed_ = false;
};

}  // namespace zephyr::skin
