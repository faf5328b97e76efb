// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/ImageButton.h"

#include "skin/ui/SkinLog.h"
#include "skin/ui/SkinPictures.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace zephyr::skin {

namespace {

// A screen reader hears a button it can press, not a bare picture.
class ImageButtonAccessible : public QAccessibleWidget {
public:
    explicit ImageButtonAccessible(ImageButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Emits the signal directly: no pressed() comes before it and leftPressed_ is not
        // involved.
        if (action == pressAction()) emit static_cast<ImageButton*>(widget())->clicked();
    }
};

// Qt offers objects of other classes here too; null leaves those to the other factories.
QAccessibleInterface* imageButtonAccessible(const QString&, QObject* object) {
    auto* button = qobject_cast<ImageButton*>(object);
    return button ? new ImageButtonAccessible(button) : nullptr;
}

}  // namespace

ImageButton::ImageButton(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once per process, so only the first button registers the factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageButtonAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Without tracking, moves arrive only while a mouse button is held, and hovered() would miss a
    // pointer just passing over.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageButton::setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed) {
    pictures_ = {normal, hover, pressed};
    // The old doubles belong to the old pictures, so setDoubles has to come after setPictures, not
    // before it.
    doubles_ = {};
    for (const QPixmap& picture : pictures_)
        if (picture.isNull()) qCWarning(lcSkin) << "a picture of button" << objectName() << "did not load";
    fitToPicture();
    update();
}

void ImageButton::setDoubles(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed) {
    doubles_ = {normal, hover, pressed};
    update();
}

void ImageButton::setFace(Face face) {
    if (face_ == face) return;
    face_ = face;
    fitToPicture();
    update();
}

void ImageButton::fitToPicture() {
    const auto& shown = picture(face_);
    // A null picture keeps the last size. The size is logical: 48 x 40 pixels at ratio 2 give 24 x
    // 20.
    if (!shown.isNull()) resize(shown.deviceIndependentSize().toSize());
}

void ImageButton::paintEvent(QPaintEvent*) {
    const auto& shown = picture(face_);
    if (shown.isNull()) return;
    QPainter painter(this);
    drawSkinPicture(painter, {0, 0}, shown, doubles_[static_cast<int>(face_)]);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    // While a mouse button is held, moves outside the widget arrive here too; they are no hover.
    if (rect().contains(event->position().toPoint())) emit hovered();
    event->accept();
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    emit pressed(event->button());
    event->accept();
}

// The second press of a double click presses the button again but is no click.
void ImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // leftPressed_ is left alone: the first release cleared it, so the release after this press
    // emits no clicked().
    emit pressed(event->button());
    event->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
    // Only the left button clears the flag, so a right click made while the left is held does not
    // spoil the left click.
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace zephyr::skin
