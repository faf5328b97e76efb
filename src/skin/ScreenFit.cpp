#include "skin/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace zephyr::skin {

namespace {

long long overlap(long long a0, long long a1, long long b0, long long b1) {
    return std::max(0LL, std::min(a1, b1) - std::max(a0, b0));
}

bool showsEnough(const Rect& w, const Rect& s) {
    const long long ox = overlap(w.x, 0LL + w.x + w.width, s.x, 0LL + s.x + s.width);
    const long long oy = overlap(w.y, 0LL + w.y + w.height, s.y, 0LL + s.y + s.height);
    return ox >= std::min(kMinVisiblePixels, w.width) && oy >= std::min(kMinVisiblePixels, w.height) && ox > 0 &&
           oy > 0;
}

// Squared distance from a point to a rectangle (0 inside); double, as far-off
// places squared would overflow an integer.
double distanceSquared(double px, double py, const Rect& s) {
    const double left = s.x, top = s.y, right = left + s.width, bottom = top + s.height;
    const double dx = px < left ? left - px : (px > right ? px - right : 0);
    const double dy = py < top ? top - py : (py > bottom ? py - bottom : 0);
    return dx * dx + dy * dy;
}

int fitInto(int position, int size, int start, int extent) {
    if (size >= extent) return start;
    return static_cast<int>(std::clamp<long long>(position, start, 0LL + start + extent - size));
}

}  // namespace

Rect keepOnScreens(Rect window, const std::vector<Rect>& screens) {
    if (screens.empty()) return window;
    for (const auto& s : screens)
        if (showsEnough(window, s)) return window;

    const double cx = window.x + window.width / 2.0;
    const double cy = window.y + window.height / 2.0;
    const Rect* nearest = &screens.front();
    double best = std::numeric_limits<double>::infinity();
    for (const auto& s : screens) {
        const double d = distanceSquared(cx, cy, s);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    window.x = fitInto(window.x, window.width, nearest->x, nearest->width);
    window.y = fitInto(window.y, window.height, nearest->y, nearest->height);
    return window;
}

}  // namespace zephyr::skin
