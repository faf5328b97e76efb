// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/DragPlan.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;
using S = FrameStep;
using B = PointerButton;

// Compares planDrag's answer for pairs of a surface and a pointer button with a table of expected
// plans, each checked as a whole. In the rows here the window moves on a left press alone. The
// command box surfaces give the focus to the command line first, whatever the button, while the
// player and lyrics surfaces have no opening step.
TEST(DragPlan, FollowUpsOfEverySurface) {
    struct Case {
        DragSurface surface;
        PointerButton button;
        // Filled in as the opening steps, whether the window moves, then the steps that follow.
        DragPlan plan;
    };
    const Case cases[] = {
        {DragSurface::BoxBody, B::Left, {{S::FocusCommandLine}, true, {S::SavePlace}}},
        // A right press stores the place without moving the window.
        {DragSurface::BoxBody, B::Right, {{S::FocusCommandLine}, false, {S::SavePlace}}},
        {DragSurface::BoxModeCaption, B::Left, {{S::FocusCommandLine}, true, {S::SavePlace}}},
        {DragSurface::BoxLyricLine, B::Middle, {{S::FocusCommandLine}, false, {S::SavePlace}}},
        {DragSurface::BoxIcon, B::Left, {{S::FocusCommandLine}, true, {S::SavePlace, S::BoxMenu, S::RedrawOkButton}}},
        {DragSurface::BoxIcon, B::Right, {{S::FocusCommandLine}, false, {S::SavePlace, S::BoxMenu, S::RedrawOkButton}}},
        {DragSurface::BoxIcon, B::Middle, {{S::FocusCommandLine}, false, {S::SavePlace, S::RedrawOkButton}}},
        {DragSurface::PlayerBody, B::Left, {{}, true, {S::SavePlace}}},
        {DragSurface::PlayerBody, B::Right, {{}, false, {S::SavePlace}}},
        {DragSurface::PlayerTitle, B::Left, {{}, true, {S::SavePlace, S::FocusWindow}}},
        {DragSurface::PlayerTitle, B::Other, {{}, false, {S::SavePlace, S::FocusWindow}}},
        // The icon moves the window but never stores the new place.
        {DragSurface::PlayerIcon, B::Left, {{}, true, {S::MusicMenu}}},
        {DragSurface::PlayerIcon, B::Right, {{}, false, {S::MusicMenu}}},
        {DragSurface::PlayerIcon, B::Middle, {{}, false, {}}},
        {DragSurface::LyricsBody, B::Left, {{}, true, {S::SavePlace}}},
        {DragSurface::LyricsLine, B::Right, {{}, false, {S::SavePlace}}},
    };
    // EXPECT lets the remaining rows run after a mismatch. The message gives both enums as
    // numbers, so a failing row is found by their order of declaration.
    for (const auto& c : cases)
        EXPECT_EQ(planDrag(c.surface, c.button), c.plan)
            << "surface " << static_cast<int>(c.surface) << " button " << static_cast<int>(c.button);
}
