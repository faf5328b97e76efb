// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/DragPlan.h"

namespace zephyr::skin {

DragPlan planDrag(DragSurface surface, PointerButton button) {
    DragPlan plan;
    plan.move = button == PointerButton::Left;
    const bool menuButton = button == PointerButton::Left || button == PointerButton::Right;
    using S = FrameStep;
    switch (surface) {
    case DragSurface::BoxBody:
    case DragSurface::BoxModeCaption:
    case DragSurface::BoxLyricLine:
        plan.before = {S::FocusCommandLine};
        plan.after = {S::SavePlace};
        break;
    case DragSurface::BoxIcon:
        plan.before = {S::FocusCommandLine};
        plan.after = {S::SavePlace};
        if (menuButton) plan.after.push_back(S::BoxMenu);
        plan.after.push_back(S::RedrawOkButton);
        break;
    case DragSurface::PlayerBody:
    case DragSurface::LyricsBody:
    case DragSurface::LyricsLine: plan.after = {S::SavePlace}; break;
    case DragSurface::PlayerTitle: plan.after = {S::SavePlace, S::FocusWindow}; break;
    case DragSurface::PlayerIcon:
        // The icon moves the window without storing the new place.
        if (menuButton) plan.after = {S::MusicMenu};
        break;
    }
    return plan;
}

}  // namespace zephyr::skin
