#include "skin/ScreenFit.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;

TEST(ScreenFit, PlacesAreKeptWhileEnoughShowsAndMendedOtherwise) {
    const std::vector<Rect> one{{0, 0, 1280, 800}};
    // Left monitor at negative coordinates, right one shorter.
    const std::vector<Rect> two{{-1920, 0, 1920, 1080}, {0, 0, 1280, 720}};
    struct Case {
        const char* what;
        Rect window;
        const std::vector<Rect>* screens;
        Rect expected;
    };
    const Case cases[] = {
        {"inside", {100, 200, 340, 100}, &one, {100, 200, 340, 100}},
        {"20 pixels still show", {1260, 780, 340, 100}, &one, {1260, 780, 340, 100}},
        {"only 10 pixels show", {1270, 100, 340, 100}, &one, {940, 100, 340, 100}},
        {"far right", {5000, 100, 340, 100}, &one, {940, 100, 340, 100}},
        {"far up and left", {-10000, -10000, 340, 100}, &one, {0, 0, 340, 100}},
        {"below the bottom", {500, 900, 340, 100}, &one, {500, 700, 340, 100}},
        {"on the negative monitor", {-1000, 500, 340, 100}, &two, {-1000, 500, 340, 100}},
        {"under the shorter monitor", {300, 900, 340, 100}, &two, {300, 620, 340, 100}},
        {"beyond the left monitor", {-3000, 300, 340, 100}, &two, {-1920, 300, 340, 100}},
        {"larger than the screen", {2000, 2000, 1500, 900}, &one, {0, 0, 1500, 900}},
    };
    for (const auto& c : cases) EXPECT_EQ(keepOnScreens(c.window, *c.screens), c.expected) << c.what;
}

TEST(ScreenFit, WithoutScreensNothingMoves) {
    const Rect w{-5000, 9000, 340, 100};
    EXPECT_EQ(keepOnScreens(w, {}), w);
}
