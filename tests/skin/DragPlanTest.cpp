#include "skin/DragPlan.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;
using S = FrameStep;
using B = PointerButton;

TEST(DragPlan, FollowUpsOfEverySurface) {
    struct Case {
        DragSurface surface;
        PointerButton button;
        DragPlan plan;
    };
    const Case cases[] = {
        {DragSurface::BoxBody, B::Left, {{S::FocusCommandLine}, true, {S::SaveLR}}},
        // A right press stores the place without moving the window.
        {DragSurface::BoxBody, B::Right, {{S::FocusCommandLine}, false, {S::SaveLR}}},
        {DragSurface::BoxModeCaption, B::Left, {{S::FocusCommandLine}, true, {S::SaveLR}}},
        {DragSurface::BoxLyricLine, B::Middle, {{S::FocusCommandLine}, false, {S::SaveLR}}},
        {DragSurface::BoxIcon, B::Left, {{S::FocusCommandLine}, true, {S::SaveLR, S::BoxMenu, S::RedrawOkButton}}},
        {DragSurface::BoxIcon, B::Right, {{S::FocusCommandLine}, false, {S::SaveLR, S::BoxMenu, S::RedrawOkButton}}},
        {DragSurface::BoxIcon, B::Middle, {{S::FocusCommandLine}, false, {S::SaveLR, S::RedrawOkButton}}},
        {DragSurface::PlayerBody, B::Left, {{}, true, {S::SaveLR}}},
        {DragSurface::PlayerBody, B::Right, {{}, false, {S::SaveLR}}},
        {DragSurface::PlayerTitle, B::Left, {{}, true, {S::SaveLR, S::FocusWindow}}},
        {DragSurface::PlayerTitle, B::Other, {{}, false, {S::SaveLR, S::FocusWindow}}},
        // The icon moves the window but never stores the new place.
        {DragSurface::PlayerIcon, B::Left, {{}, true, {S::MusicMenu}}},
        {DragSurface::PlayerIcon, B::Right, {{}, false, {S::MusicMenu}}},
        {DragSurface::PlayerIcon, B::Middle, {{}, false, {}}},
        {DragSurface::LyricsBody, B::Left, {{}, true, {S::SaveLR}}},
        {DragSurface::LyricsLine, B::Right, {{}, false, {S::SaveLR}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planDrag(c.surface, c.button), c.plan)
            << "surface " << static_cast<int>(c.surface) << " button " << static_cast<int>(c.button);
}
