// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window wholly visible when it opens: a place that would leave part
// of it off the screens (a monitor unplugged, a hand-edited settings file, a
// designed place on a small or scaled screen) is brought onto a screen.
#include <vector>

namespace zephyr::skin {

// In the logical pixels the windows are placed in (Qt's device-independent
// pixels): a screen's geometry and a window's place must be in the same unit.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// The window unchanged when every part of it lies on some screen (it may span
// two side by side); otherwise moved, size kept, onto the screen that shows
// most of it (the one nearest to its centre when none shows any), wholly when
// it fits there and top-left aligned when it is larger. With no screens known
// it is left alone.
Rect keepOnScreens(Rect window, const std::vector<Rect>& screens);

}  // namespace zephyr::skin
