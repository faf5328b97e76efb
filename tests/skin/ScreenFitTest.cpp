// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ScreenFit.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;

// Checks keepOnScreens on plain numbers: a window rectangle and a list of screen rectangles go in,
// and the whole returned rectangle is compared, so a changed size fails just as a changed place
// does. The tables cover one screen, two of unequal height and one that is small in logical
// pixels, and the last test passes no screens.
TEST(ScreenFit, PlacesAreKeptWhenWhollyShownAndMendedOtherwise) {
    const std::vector<Rect> one{{0, 0, 1280, 800}};
    // Left monitor at negative coordinates, right one shorter.
    const std::vector<Rect> two{{-1920, 0, 1920, 1080}, {0, 0, 1280, 720}};
    struct Case {
        const char* what;
        Rect window;
        const std::vector<Rect>* screens;
        Rect expected;
    };
    // The last places that fit on the single screen are 1280 - 340 = 940 and 800 - 100 = 700. In
    // the case partly under the shorter monitor, 100 x 100 pixels show on the left and 240 x 70 on
    // the right; the right one is expected, with x raised to 0 and y to 720 - 100 = 620.
    const Case cases[] = {
        {"inside", {100, 200, 340, 100}, &one, {100, 200, 340, 100}},
        {"touching the corner", {940, 700, 340, 100}, &one, {940, 700, 340, 100}},
        {"20 pixels show", {1260, 780, 340, 100}, &one, {940, 700, 340, 100}},
        {"one pixel past the right edge", {941, 100, 340, 100}, &one, {940, 100, 340, 100}},
        {"only 10 pixels show", {1270, 100, 340, 100}, &one, {940, 100, 340, 100}},
        {"far right", {5000, 100, 340, 100}, &one, {940, 100, 340, 100}},
        {"far up and left", {-10000, -10000, 340, 100}, &one, {0, 0, 340, 100}},
        {"below the bottom", {500, 900, 340, 100}, &one, {500, 700, 340, 100}},
        {"on the negative monitor", {-1000, 500, 340, 100}, &two, {-1000, 500, 340, 100}},
        {"across both monitors", {-100, 300, 340, 100}, &two, {-100, 300, 340, 100}},
        {"across, partly under the shorter one", {-100, 650, 340, 100}, &two, {0, 620, 340, 100}},
        {"mostly on the shorter one, partly below it", {100, 680, 340, 100}, &two, {100, 620, 340, 100}},
        {"under the shorter monitor", {300, 900, 340, 100}, &two, {300, 620, 340, 100}},
        {"beyond the left monitor", {-3000, 300, 340, 100}, &two, {-1920, 300, 340, 100}},
        {"larger than the screen", {2000, 2000, 1500, 900}, &one, {0, 0, 1500, 900}},
    };
    for (const auto& c : cases) EXPECT_EQ(keepOnScreens(c.window, *c.screens), c.expected) << c.what;
}

// A 1280 x 800 screen at scale 2 is 640 x 400 logical pixels, the unit windows
// are placed in: the lyrics window's designed place (6615, 5190 twips: 441, 346)
// and the box's (255, 5160: 17, 344) reach past it and come wholly onto it.
TEST(ScreenFit, DesignedPlacesComeOntoAScaledScreen) {
    // The limits are 640 - 340 = 300 and 400 - 100 = 300, so x = 17 already fits and stays.
    const std::vector<Rect> scaled{{0, 0, 640, 400}};
    EXPECT_EQ(keepOnScreens({441, 346, 340, 100}, scaled), (Rect{300, 300, 340, 100}));
    EXPECT_EQ(keepOnScreens({17, 344, 340, 100}, scaled), (Rect{17, 300, 340, 100}));
}

TEST(ScreenFit, WithoutScreensNothingMoves) {
    const Rect w{-5000, 9000, 340, 100};
    EXPECT_EQ(keepOnScreens(w, {}), w);
}
