// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's own pictures, drawn once at start: the news window has no skins.
#include <QIcon>
#include <QPixmap>
#include <QRegion>

namespace zephyr::news::pictures {

QPixmap titleBar(QSize size);  // blue, light enough at the top for the white text to read
QPixmap edge(QSize size);      // the one-pixel frame beside the page
QPixmap bottomBar(QSize size);
QPixmap cover(QSize size);  // white, over the page until it is accepted

enum class Glyph { Minimise, Close };
enum class ButtonState { Normal, Hover, Pressed };
QPixmap button(Glyph glyph, ButtonState state, QSize size);

// A small blue bird on a round face.
QIcon windowIcon();

// The window's outline: the rectangle with each corner rounded off along an
// ellipse `ellipse` pixels wide and high.
QRegion roundedRegion(QSize size, int ellipse);

}  // namespace zephyr::news::pictures
