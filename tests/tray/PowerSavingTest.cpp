// SPDX-License-Identifier: GPL-3.0-or-later
// Power saving's three states, driven tick by tick with a made-up input clock
// and pointer.
#include "tray/PowerSaving.h"

#include <gtest/gtest.h>

using zephyr::tray::PointerSpot;
using zephyr::tray::PowerSaving;
using Step = PowerSaving::Step;

namespace {

// A rule object is stepped by hand through its states: off, checking for idleness, and waiting for
// the pointer after a pause. idleTick takes the current time, the time of the last input, whether
// something is playing, and the pointer's spot; resumeTick takes only the spot. The returned step
// tells the caller what to do, and the two running flags tell which tick is wanted next.
constexpr std::uint32_t kLimit = zephyr::tray::kIdleLimitMs;
constexpr std::uint32_t kNow = 10'000'000;
constexpr PointerSpot kHere{300, 200};

// The rule switched on, then idle past the limit while playing: paused.
PowerSaving pausedByIdleness() {
    PowerSaving rule;
    rule.setOn(true);
    // This tick also fixes kHere as the spot that later resumeTick calls compare against. The
    // expectation is not fatal, so the rule is returned even if the pause failed, and the calling
    // test then fails too.
    EXPECT_EQ(rule.idleTick(kNow, kNow - kLimit, true, kHere), Step::Pause);
    return rule;
}

TEST(PowerSaving, PausesOnlyWhenIdleLongEnoughWhilePlaying) {
    struct Case {
        const char* name;
        std::uint32_t idleMs;
        bool playing;
        Step expected;
    };
    const Case cases[] = {
        {"a second short of the limit", kLimit - 1000, true, Step::Nothing},
        {"at the limit", kLimit, true, Step::Pause},
        {"long past it", 3 * kLimit, true, Step::Pause},
        {"idle but paused or stopped", 3 * kLimit, false, Step::Nothing},
    };
    for (const auto& c : cases) {
        PowerSaving rule;
        rule.setOn(true);
        // Subtracting the idle time from kNow gives the time of the last input, which is what the
        // rule expects. A fresh rule per case keeps one pause from affecting the next.
        EXPECT_EQ(rule.idleTick(kNow, kNow - c.idleMs, c.playing, kHere), c.expected) << c.name;
        const bool paused = c.expected == Step::Pause;
        EXPECT_EQ(rule.idleCheckRunning(), !paused) << c.name << ": the check goes on every second until it pauses";
        EXPECT_EQ(rule.resumeWatchRunning(), paused) << c.name;
    }
}

TEST(PowerSaving, IdleTimeIsReadAcrossTheClocksWrap) {
    PowerSaving rule;
    // Unsigned subtraction works modulo 2^32, so the distance holds across the wrap. lastInput is
    // 4294867295; once adding kLimit passes 4294967295 the count restarts near zero, yet now minus
    // lastInput is still exactly kLimit.
    rule.setOn(true);
    // The last input a little before the 32-bit count wrapped, now just after it.
    const std::uint32_t lastInput = 0xFFFFFFFFu - 100'000;
    EXPECT_EQ(rule.idleTick(lastInput + kLimit - 1, lastInput, true, kHere), Step::Nothing);
    EXPECT_EQ(rule.idleTick(lastInput + kLimit, lastInput, true, kHere), Step::Pause);
}

TEST(PowerSaving, OnlyAPointerMoveEndsThePauseAndTheCheckStartsAgain) {
    PowerSaving rule = pausedByIdleness();
    // Keys pressed meanwhile show in the clock only, which is no longer read.
    EXPECT_EQ(rule.idleTick(kNow + 5000, kNow + 4000, false, kHere), Step::Nothing);
    EXPECT_EQ(rule.resumeTick(kHere), Step::Nothing) << "the pointer where it was at the pause";
    EXPECT_EQ(rule.resumeTick(kHere), Step::Nothing);
    // One pixel in x is enough, as there is no tolerance around the remembered spot.
    EXPECT_EQ(rule.resumeTick({301, 200}), Step::Play);
    EXPECT_FALSE(rule.resumeWatchRunning());
    EXPECT_TRUE(rule.idleCheckRunning());
    EXPECT_EQ(rule.resumeTick({500, 500}), Step::Nothing) << "one play per pause";
}

TEST(PowerSaving, SwitchedOffDuringAPauseStillResumesButWatchesNoMore) {
    PowerSaving rule = pausedByIdleness();
    rule.setOn(false);
    EXPECT_TRUE(rule.resumeWatchRunning()) << "the switch leaves the waiting pause alone";
    EXPECT_EQ(rule.resumeTick({0, 0}), Step::Play);
    // Resuming restarts the idle check only while the rule is on, so after this Play neither tick
    // has work left.
    EXPECT_FALSE(rule.idleCheckRunning());
    EXPECT_EQ(rule.idleTick(kNow, kNow - 3 * kLimit, true, kHere), Step::Nothing);
}

TEST(PowerSaving, OffDoesNothingAndALimitCanBeGiven) {
    PowerSaving off;
    // A new rule starts switched off, and even three times the limit while playing gives no step.
    EXPECT_EQ(off.idleTick(kNow, kNow - 3 * kLimit, true, kHere), Step::Nothing);
    EXPECT_FALSE(off.idleCheckRunning());

    // The constructor argument replaces the default limit, in milliseconds; idling for exactly
    // 2000 already pauses.
    PowerSaving quick(2000);
    quick.setOn(true);
    EXPECT_EQ(quick.idleTick(kNow, kNow - 2000, true, kHere), Step::Pause);
}

}  // namespace
