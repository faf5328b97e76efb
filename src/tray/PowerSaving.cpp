// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/PowerSaving.h"

namespace zephyr::tray {

void PowerSaving::setOn(bool on) {
    on_ = on;
    idleCheck_ = on;
}

PowerSaving::Step PowerSaving::idleTick(std::uint32_t nowMs, std::uint32_t lastInputMs, bool playing,
                                        PointerSpot pointer) {
    if (!idleCheck_) return Step::Nothing;
    if (idleMillis(nowMs, lastInputMs) < idleLimitMs_ || !playing) return Step::Nothing;
    pausedAt_ = pointer;
    // The two watches change over here, so later ticks do not pause again while the pointer rests.
    idleCheck_ = false;
    resumeWatch_ = true;
    return Step::Pause;
}

PowerSaving::Step PowerSaving::resumeTick(PointerSpot pointer) {
    if (!resumeWatch_ || pointer == pausedAt_) return Step::Nothing;
    resumeWatch_ = false;
    // Copies the switch instead of setting true, since it may have been turned off during the
    // pause.
    idleCheck_ = on_;
    return Step::Play;
}

}  // namespace zephyr::tray
