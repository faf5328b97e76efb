// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/HandoverRules.h"

#include <gtest/gtest.h>

using namespace zephyr::commandbox;

// Pins down the small rules for passing a command line to a running program. A message carries
// text only after the exact prefix "CommandLine=", the timer then runs the handover if there is
// text or starts the balloon timer if there is none, and the ending of the text decides whether it
// plays.
TEST(HandoverRules, OnlyAnExactCommandLinePrefixCarriesText) {
    struct Case {
        std::string execute;
        std::optional<std::string> text;
    };
    // Having no text and having empty text are different answers: "Count" gives nullopt and
    // "CommandLine=" gives "". Quotes are dropped wherever they stand, so /a "b" /c becomes /a b
    // /c.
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

TEST(HandoverRules, OnlyATextEndingInAMediaEndingPlays) {
    // Just the end of the whole text counts, so "/music/a.mp3 /b.txt" does not play.
    const std::pair<std::string, bool> cases[] = {
        {"/music/a b.mp3", true},
        {"/music/a.FLAC", true},
        {"/music/a.Wpl", true},
        {"http://host/list.asx", true},
        {"/music/a.mP3", false},
        {"/music/a.lrc", false},
        {"/usr/bin/tool", false},
        {"", false},
        {"mp3", false},
        {"/music/歌.ape", true},
        {"/music/a.mp3 /b.txt", false},
    };
    for (const auto& [text, plays] : cases) EXPECT_EQ(handOverPlays(text), plays) << text;
}
