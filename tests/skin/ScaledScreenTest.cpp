// SPDX-License-Identifier: GPL-3.0-or-later
// Windows opening on a screen scaled to 2: the places in twips become logical
// pixels, and the screen-fit rule must see the screen in the same unit.
#include "skin/ui/SkinnedFrame.h"

#include "settings/Options.h"
#include "skin/ControlLayout.h"
#include "skin/ScreenFit.h"
#include "skin/ui/TwipsRect.h"
#include "support/ScratchDir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace zephyr::skin;

namespace {

// Read by QApplication in the shared main, so set before main runs.
const bool kScaled = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

struct Opening {
    const char* what;
    LayoutWindow window;
    FrameRole role;
    std::optional<std::pair<long long, long long>> stored;  // top, left in twips
};

}  // namespace

TEST(ScaledScreen, EveryWindowOpensWhollyOnTheScreen) {
    ASSERT_TRUE(kScaled);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
    const QRect area = screen->availableGeometry();
    // The offscreen screen (800 x 600) is 400 x 300 logical pixels here: the
    // designed places (about 441, 346 and 17, 344) reach past it.
    ASSERT_LT(area.height(), 344 + 100);

    const Opening openings[] = {
        {"box at its designed place", LayoutWindow::CommandBox, FrameRole::CommandBox, std::nullopt},
        {"lyrics window at its designed place", LayoutWindow::Lyrics, FrameRole::Lyrics, std::nullopt},
        {"player stored partly past the right edge", LayoutWindow::Player, FrameRole::Player,
         std::pair{1500LL, 3000LL}},
        {"lyrics stored below the screen", LayoutWindow::Lyrics, FrameRole::Lyrics, std::pair{6000LL, 0LL}},
    };
    for (const auto& o : openings) {
        zephyr::test::ScopedWindir windir;
        zephyr::settings::Options options;
        if (o.stored) options.setPlace(o.role, o.stored->first, o.stored->second);
        const WindowPlan& plan = layoutFor(LayoutKind::Framed).window(o.window);
        QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        window.setFixedSize(twipsSize(plan));
        if (plan.left && plan.top) window.move(zephyr::twipsToPixels(*plan.left), zephyr::twipsToPixels(*plan.top));
        SkinnedFrame frame(&window, o.role, options);
        frame.restorePlace();
        const QRect placed(window.pos(), window.size());
        EXPECT_TRUE(area.contains(placed)) << o.what << ": " << placed.x() << "," << placed.y() << " " << placed.width()
                                           << "x" << placed.height() << " on " << area.width() << "x" << area.height();
        // A stored coordinate that fits is kept as stored.
        if (o.stored && o.stored->first == 1500) {
            EXPECT_EQ(placed.y(), 100) << o.what;
        }
    }
}
