#pragma once
// Keeps a restored window reachable: a place that would leave it off every
// screen (a monitor unplugged, a hand-edited settings file) is brought back.
#include <vector>

namespace zephyr::skin {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// How much of a window must show on one screen for it to count as on screen:
// enough to grab and drag it back.
inline constexpr int kMinVisiblePixels = 20;

// The window unchanged when at least kMinVisiblePixels of it in each direction
// (or all of it, when it is smaller) lies on one screen; otherwise moved, size
// kept, to lie wholly on the screen nearest to its centre (top-left aligned
// when it is larger than that screen). With no screens known it is left alone.
Rect keepOnScreens(Rect window, const std::vector<Rect>& screens);

}  // namespace zephyr::skin
