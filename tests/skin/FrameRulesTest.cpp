// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/FrameRules.h"

#include "settings/Settings.h"
#include "support/ScratchDir.h"

#include "settings/StoredNumbers.h"

#include <gtest/gtest.h>

using namespace zephyr::skin;
using zephyr::settings::Options;
using zephyr::settings::readSetting;
using zephyr::settings::writeSetting;
using zephyr::test::ScopedWindir;

// Checks how stored setting text becomes window behaviour: coordinates parsed to whole twips, the
// stay-on-top flag, and the opacity given to each frame role. The parsing and the opacity decision
// run as tables of text and expected result, with no settings store involved. The tests that read
// or write settings create a ScopedWindir first, before anything touches the store, and then
// compare what Options or applyOpacity does with what readSetting returns.
TEST(FrameRules, StoredCoordinatesAreNumbersOfTwipsOrIgnored) {
    struct Case {
        const char* text;
        std::optional<long long> twips;
    };
    const Case cases[] = {
        {"1500", 1500}, {"-300", -300}, {"+45", 45}, {"12.6", 13},  {"1e3", 1000},
        {" 75 ", 75},   {"", {}},       {"abc", {}}, {"12abc", {}}, {"0x10", {}},
        {"inf", {}},    {"nan", {}},    {"-", {}},   {"1-2", {}},   {"99999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(zephyr::settings::parseTwips(c.text), c.twips) << '"' << c.text << '"';
}

TEST(FrameRules, OnlyTheExactWordTrueKeepsWindowsOnTop) {
    ScopedWindir windir;
    // Built once, before any write, so stayOnTop() has to see each later write; an answer kept
    // from construction would fail the last check.
    const Options options;
    EXPECT_FALSE(options.stayOnTop());
    // (Spaces around a value are the file's, not the value's: the reader drops them.)
    for (const char* text : {"true", "TRUE", "False", "", "1", "Truer"}) {
        writeSetting("Option", "bTopMost", text);
        EXPECT_FALSE(options.stayOnTop()) << '"' << text << '"';
    }
    writeSetting("Option", "bTopMost", "True");
    EXPECT_TRUE(options.stayOnTop());
}

TEST(FrameRules, OpacityDecisions) {
    struct Case {
        const char* value;
        FrameRole role;
        int alpha;
        // Empty means the caller's value stays as it is; otherwise the text that replaces it.
        std::optional<std::string> newValue;
        // Text to store under TM, or empty for no write.
        std::optional<std::string> tm;
    };
    const auto box = FrameRole::CommandBox;
    const auto player = FrameRole::Player;
    const auto lyrics = FrameRole::Lyrics;
    // Halves go to the even neighbour: 150.5 gives 150 and 151.5 gives 152. 255.6 is held at 255,
    // while 256 falls back to 180; at the low end 21 is kept and 20 is not.
    const Case cases[] = {
        // Empty: 180; only the command box mends its value and writes it.
        {"", box, 180, "180", "180"},
        {"", player, 180, {}, {}},
        {"", lyrics, 180, {}, {}},
        // What the transparency command stores, as typed, is applied and written back unchanged.
        {"150", box, 150, {}, "150"},
        {" 150", box, 150, {}, " 150"},
        {"150", player, 150, {}, {}},
        {"21", box, 21, {}, "21"},
        {"255", lyrics, 255, {}, {}},
        {"150.5", player, 150, {}, {}},
        {"151.5", player, 152, {}, {}},
        {"255.6", player, 255, {}, {}},
        // Outside what the program ever stores: the default, never an invisible window.
        {"20", box, 180, "180", "180"},
        {"0", player, 180, {}, {}},
        {"256", box, 180, "180", "180"},
        {"-150", player, 180, {}, {}},
        {"abc", box, 180, "180", "180"},
        {"abc", lyrics, 180, {}, {}},
    };
    for (const auto& c : cases) {
        const auto d = decideOpacity(c.value, c.role);
        EXPECT_EQ(d.alpha, c.alpha) << '"' << c.value << '"';
        EXPECT_EQ(d.newOpacityValue, c.newValue) << '"' << c.value << '"';
        EXPECT_EQ(d.writeTM, c.tm) << '"' << c.value << '"';
    }
}

TEST(FrameRules, FirstStartStoresTheDefaultOpacityOnlyThroughTheCommandBox) {
    ScopedWindir windir;
    Options options;
    std::string playerValue;
    // The player goes first: once the command box has run, TM holds a value and the check for an
    // empty one could not pass.
    EXPECT_EQ(applyOpacity(playerValue, FrameRole::Player, options), 180);
    EXPECT_EQ(playerValue, "");
    EXPECT_EQ(readSetting("Option", "TM"), "");

    std::string boxValue;
    EXPECT_EQ(applyOpacity(boxValue, FrameRole::CommandBox, options), 180);
    EXPECT_EQ(boxValue, "180");
    EXPECT_EQ(readSetting("Option", "TM"), "180");

    boxValue = "200";
    EXPECT_EQ(applyOpacity(boxValue, FrameRole::CommandBox, options), 200);
    EXPECT_EQ(readSetting("Option", "TM"), "200");
}
