// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ButtonFaces.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;
using B = FrameButton;

namespace {
// Checks all three buttons on each call, so a change that leaks to a button the test did not touch
// fails too. The arguments go in the order mini, close, max.
void expectFaces(const ButtonFaces& f, Face mini, Face close, Face max) {
    EXPECT_EQ(f.face(B::Mini), mini);
    EXPECT_EQ(f.face(B::Close), close);
    EXPECT_EQ(f.face(B::Max), max);
}
}  // namespace

TEST(ButtonFaces, MiniAndCloseHoverResetEachOther) {
    ButtonFaces f;
    f.hover(B::Mini);
    expectFaces(f, Face::Hover, Face::Normal, Face::Normal);
    f.hover(B::Close);
    expectFaces(f, Face::Normal, Face::Hover, Face::Normal);
    f.hover(B::Mini);
    expectFaces(f, Face::Hover, Face::Normal, Face::Normal);
}

// Mini and close clear each other's hover, but neither touches max: its hover outlasts both and
// goes only with resetFaces.
TEST(ButtonFaces, MaxKeepsItsHoverWhenTheMouseGoesStraightToMini) {
    ButtonFaces f;
    f.hover(B::Max);
    expectFaces(f, Face::Normal, Face::Normal, Face::Hover);
    f.hover(B::Mini);
    expectFaces(f, Face::Hover, Face::Normal, Face::Hover);
    f.hover(B::Close);
    expectFaces(f, Face::Normal, Face::Hover, Face::Hover);
    f.resetFaces();
    expectFaces(f, Face::Normal, Face::Normal, Face::Normal);
}

TEST(ButtonFaces, PressedPictureStaysUntilTheOtherButtonOrTheBody) {
    ButtonFaces f;
    f.hover(B::Mini);
    f.press(B::Mini);
    // Released outside: nothing happens; moving over mini again keeps it pressed.
    f.hover(B::Mini);
    expectFaces(f, Face::Pressed, Face::Normal, Face::Normal);
    f.hover(B::Max);
    expectFaces(f, Face::Pressed, Face::Normal, Face::Hover);
    // Moving to close clears mini even from Pressed, where the move to max just before left it
    // alone.
    f.hover(B::Close);
    expectFaces(f, Face::Normal, Face::Hover, Face::Hover);

    f.press(B::Close);
    // resetFaces clears a pressed picture as well as a hover.
    f.resetFaces();
    expectFaces(f, Face::Normal, Face::Normal, Face::Normal);
}

TEST(ButtonFaces, AClickHandlerResetsOnlyItsButton) {
    ButtonFaces f;
    // Max is pressed first to show that its picture outlasts the hover, press and reset of mini.
    f.press(B::Max);
    f.hover(B::Mini);
    f.press(B::Mini);
    f.reset(B::Mini);
    expectFaces(f, Face::Normal, Face::Normal, Face::Pressed);
}
