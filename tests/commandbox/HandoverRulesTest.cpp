// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/HandoverRules.h"

#include <gtest/gtest.h>

using namespace zephyr::commandbox;

TEST(HandoverRules, OnlyAnExactCommandLinePrefixCarriesText) {
    struct Case {
        std::string execute;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Count", std::nullopt},
        {"CommandLine=\"/music/a b.mp3\"", "/music/a b.mp3"},
        {"CommandLine=/a \"b\" /c", "/a b /c"},
        {"CommandLine=", ""},
        {"commandline=/a.mp3", std::nullopt},
        {"COMMANDLINE=/a.mp3", std::nullopt},
        {"anything else", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(handOverTextOf(c.execute), c.text) << c.execute;
}

TEST(HandoverRules, TheTimerActsOnTextOrSchedulesTheBalloon) {
    EXPECT_EQ(onHandoverTimer(""), HandoverTimerOutcome::StartBalloonTimer);
    EXPECT_EQ(onHandoverTimer("/a.mp3"), HandoverTimerOutcome::RunHandover);
    EXPECT_EQ(commandLineString("/a.mp3"), "CommandLine=/a.mp3");
}
