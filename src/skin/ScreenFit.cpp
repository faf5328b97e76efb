// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace zephyr::skin {

namespace {

// Brings a window back when part of it would lie off the screens. keepOnScreens first asks
// whollyShown, and only when that fails does it pick one screen with screenFor and clamp each axis
// separately with fitInto. Edges are added up in long long or double, because a stored position
// near the int limit plus a width would overflow an int.
long long overlap(long long a0, long long a1, long long b0, long long b1) {
    return std::max(0LL, std::min(a1, b1) - std::max(a0, b0));
}

// Zero when the rectangles miss each other on either axis or merely touch.
long long sharedArea(const Rect& w, const Rect& s) {
    return overlap(w.x, 0LL + w.x + w.width, s.x, 0LL + s.x + s.width) *
           overlap(w.y, 0LL + w.y + w.height, s.y, 0LL + s.y + s.height);
}

// Left and top edges count as inside, right and bottom do not, so a point on the seam of two
// adjoining screens belongs to just one.
bool contains(const Rect& s, double px, double py) {
    return px >= s.x && px < 0.0 + s.x + s.width && py >= s.y && py < 0.0 + s.y + s.height;
}

// Every part of the window on some screen: the screens' edges cut the window
// into cells, and each cell lies wholly inside or outside any one screen.
bool whollyShown(const Rect& w, const std::vector<Rect>& screens) {
    // An empty window never counts as shown, so it goes on to be placed like a stray one.
    if (w.width <= 0 || w.height <= 0) return false;
    std::vector<long long> xs{w.x, 0LL + w.x + w.width};
    std::vector<long long> ys{w.y, 0LL + w.y + w.height};
    for (const auto& s : screens) {
        // New cuts go on the end, so xs.front() and xs[1] remain the window's own edges throughout
        // the loop; sorting has to wait until all cuts are in.
        for (long long x : {0LL + s.x, 0LL + s.x + s.width})
            if (x > xs.front() && x < xs[1]) xs.push_back(x);
        for (long long y : {0LL + s.y, 0LL + s.y + s.height})
            if (y > ys.front() && y < ys[1]) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            // The midpoint speaks for its whole cell. A window from 1800 to 2200 over screens that
            // meet at 1920 is tested at 1860 and 2060.
            const double cx = (xs[i] + xs[i + 1]) / 2.0, cy = (ys[j] + ys[j + 1]) / 2.0;
            // The edge shared by two adjoining screens is pushed twice and leaves a cell of no
            // width.
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            if (std::none_of(screens.begin(), screens.end(), [&](const Rect& s) { return contains(s, cx, cy); }))
                return false;
        }
    return true;
}

// Squared distance from a point to a rectangle (0 inside); double, as far-off
// places squared would overflow an integer.
double distanceSquared(double px, double py, const Rect& s) {
    const double left = s.x, top = s.y, right = left + s.width, bottom = top + s.height;
    const double dx = px < left ? left - px : (px > right ? px - right : 0);
    const double dy = py < top ? top - py : (py > bottom ? py - bottom : 0);
    return dx * dx + dy * dy;
}

// The largest shared area wins, and on a tie the earlier screen in the list. The list must not be
// empty, or there is nothing to return; keepOnScreens checks that first.
const Rect& screenFor(const Rect& window, const std::vector<Rect>& screens) {
    const Rect* best = nullptr;
    long long bestArea = 0;
    for (const auto& s : screens) {
        const long long area = sharedArea(window, s);
        if (area > bestArea) {
            bestArea = area;
            best = &s;
        }
    }
    if (best) return *best;
    const double cx = window.x + window.width / 2.0;
    const double cy = window.y + window.height / 2.0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& s : screens) {
        const double d = distanceSquared(cx, cy, s);
        if (d < nearest) {
            nearest = d;
            best = &s;
        }
    }
    return *best;
}

int fitInto(int position, int size, int start, int extent) {
    // This also keeps the clamp's upper bound above its lower one. A 400 wide window at 1800 on a
    // screen from 0 to 1920 moves to 1520.
    if (size >= extent) return start;
    return static_cast<int>(std::clamp<long long>(position, start, 0LL + start + extent - size));
}

}  // namespace

Rect keepOnScreens(Rect window, const std::vector<Rect>& screens) {
    if (screens.empty() || whollyShown(window, screens)) return window;
    const Rect& screen = screenFor(window, screens);
    window.x = fitInto(window.x, window.width, screen.x, screen.width);
    window.y = fitInto(window.y, window.height, screen.y, screen.height);
    return window;
}

}  // namespace zephyr::skin
