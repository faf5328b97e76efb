// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four looks of a push button as images: the nine-sliced picture strip with
// the caption (and the focus frame) drawn on it, and the blend of one fade step.
#include "skin/buttons/ButtonPicture.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QString>

class QStyle;

namespace zephyr::skin {

// Everything a button's looks depend on; when any of it changes they are drawn again.
struct PushButtonLook {
    QSize size;
    qreal pixelRatio = 1.0;
    QString text;
    QFont font;
    QIcon icon;
    QSize iconSize;
    bool focus = false;
    bool menu = false;         // the button opens a menu: an arrow at the right
    bool showMnemonic = true;  // underline the '&' letter

    bool operator==(const PushButtonLook& other) const;
};

// The picture strip stretched to the size, nothing on it. Shared by all buttons
// of that size.
QImage buttonFace(QSize size, qreal pixelRatio, ButtonState state);

// The face with the caption centred on one line (cut with "…" when too long),
// black or grey when disabled, and the dotted focus frame 2 px inside.
// The style draws the menu arrow.
QImage drawButtonLook(const PushButtonLook& look, ButtonState state, const QStyle* style);

// One fade step: target over shown, with a constant opacity of opacity/255.
void blendFadeStep(QImage& shown, const QImage& target, int opacity);

// The rounded outline buttons are cut to: a 3 x 3 corner.
QPainterPath buttonOutline(const QRect& rect);

}  // namespace zephyr::skin
