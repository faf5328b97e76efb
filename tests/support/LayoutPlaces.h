// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the designed layout puts a window's controls, in pixels, for tests
// that check the windows follow it.
#include "core/Twips.h"
#include "skin/ControlLayout.h"
#include "skin/ui/TwipsRect.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace zephyr::test {

inline const skin::ControlLayout& designedLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

inline QPoint layoutPoint(skin::Control control) {
    const auto& place = designedLayout().place(control);
    return {twipsToPixels(place.left), twipsToPixels(place.top)};
}

// Each control of the window, found by its object name, stands at its place
// and has its size where the layout gives one.
inline void expectLayoutPlaces(const QWidget& window, skin::LayoutWindow which) {
    const auto& plan = designedLayout().window(which);
    EXPECT_EQ(window.objectName(), skin::objectName(plan.objectName));
    EXPECT_EQ(window.size(), QSize(twipsToPixels(plan.width), twipsToPixels(plan.height)));
    for (const auto& place : designedLayout().controls()) {
        if (place.window != which) continue;
        const auto* widget = window.findChild<QWidget*>(skin::objectName(place.objectName));
        ASSERT_NE(widget, nullptr) << place.objectName;
        QPoint expected = layoutPoint(place.control);
        // The mode caption stands on the title's baseline, whatever its font.
        if (place.control == skin::Control::BoxMode)
            expected.setY(skin::modeCaptionTop(skin::LayoutKind::Framed, QFontMetrics(widget->font()).ascent()));
        EXPECT_EQ(widget->pos(), expected) << place.objectName;
        if (place.width) {
            EXPECT_EQ(widget->width(), twipsToPixels(*place.width)) << place.objectName;
        }
        if (place.height) {
            EXPECT_EQ(widget->height(), twipsToPixels(*place.height)) << place.objectName;
        }
    }
}

}  // namespace zephyr::test
