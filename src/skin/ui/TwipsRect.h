// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget's place and size given in twips, as the window layouts are written.
#include "core/Twips.h"
#include "skin/ControlLayout.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace zephyr::skin {

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QSize twipsSize(const WindowPlan& window) { return {twipsToPixels(window.width), twipsToPixels(window.height)}; }

inline QString objectName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A control's name and place in pixels; sized too when the layout gives both sizes.
inline void placeControl(QWidget& widget, const ControlPlace& place) {
    widget.setObjectName(objectName(place.objectName));
    if (place.width && place.height) widget.setGeometry(twipsRect(place.left, place.top, *place.width, *place.height));
    else widget.move(twipsToPixels(place.left), twipsToPixels(place.top));
}

// Only to the place's left and top: a skin moves controls without resizing them.
inline void moveControl(QWidget& widget, const ControlPlace& place) {
    widget.move(twipsToPixels(place.left), twipsToPixels(place.top));
}

// Text of labels in a skin's colour.
inline void setTextColour(QWidget& label, std::uint32_t rgb) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    label.setPalette(palette);
}

}  // namespace zephyr::skin
