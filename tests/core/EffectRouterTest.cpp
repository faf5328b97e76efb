// SPDX-License-Identifier: GPL-3.0-or-later
// The router hands each effect to the part that carries out its kind, in the
// order the rules gave them.
#include "core/EffectRouter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephyr;

namespace {

// Records what the router does with effects: three carriers write a line to done, and the fallback
// notes the variant index of anything else in unhandled. GoogleTest makes a new fixture for each
// test, so both lists start empty.
struct Routed : ::testing::Test {
    EffectRouter router;
    std::vector<std::string> done;
    std::vector<std::size_t> unhandled;

    void SetUp() override {
        router.carry<MessageEffect>([this](const MessageEffect& e) { done.push_back("message " + e.text); });
        router.carry<BalloonEffect>([this](const BalloonEffect& e) { done.push_back("balloon " + e.text); });
        router.carry<SetClipboardEffect>(
            [this](const SetClipboardEffect& e) { done.push_back("clipboard " + e.text); });
        router.onUnhandled([this](const Effect& e) { unhandled.push_back(e.index()); });
    }
};

TEST_F(Routed, EachKindGoesToItsCarrierInTheRulesOrder) {
    // The text is the second field of a balloon but the first of a message, hence the swapped "t".
    router.run({BalloonEffect{"t", "1"}, MessageEffect{"2", "t"}, SetClipboardEffect{"3"}, BalloonEffect{"t", "4"}});
    EXPECT_EQ(done, (std::vector<std::string>{"balloon 1", "message 2", "clipboard 3", "balloon 4"}));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Routed, WhatNobodyCarriesOutIsReportedAndLeavesLaterBalloonsUnsaid) {
    // No carrier takes the lyrics effect. The clipboard effect after it still runs, but the
    // balloon "loaded" is dropped, so success is not announced.
    router.run({BalloonEffect{"t", "before"}, LoadLyricsFileEffect{"/m/a.lrc"}, SetClipboardEffect{"/m/a.lrc"},
                BalloonEffect{"t", "loaded"}});
    EXPECT_EQ(done, (std::vector<std::string>{"balloon before", "clipboard /m/a.lrc"}));
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(unhandled[0], Effect(LoadLyricsFileEffect{}).index());
}

}  // namespace
