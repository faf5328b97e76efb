// SPDX-License-Identifier: GPL-3.0-or-later
// The lyric matcher: which line shows at a position, with its neighbours.
#include "lyrics/LyricMatcher.h"
#include "player/FormatTime.h"

#include <gtest/gtest.h>

using namespace zephyr::lyrics;

TEST(LyricMatcher, TheTextIsWhatFollowsTheLastBracket) {
    // Everything up to the last "]" is dropped, even when that bracket belongs to the words:
    // "Hello [world]" leaves nothing. A line without a bracket is shown whole.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"[00:10.00]Hello", "Hello"},
        {"[00:10.00]Hello [world]", ""},
        {"[00:12.00][01:30.00]chorus", "chorus"},
        {"[ti:Song]", ""},
        {"no tag at all", "no tag at all"},
        {"", ""},
        {"a]b]c", "c"},
    };
    for (const auto& c : cases) EXPECT_EQ(lineText(c.line), c.text) << c.line;
}

TEST(LyricMatcher, ShowsTheLastLineHoldingThePositionBetweenItsFileNeighbours) {
    const std::vector<std::string> lines = {
        "[ti:Song]",                   // 0
        "[00:01.00]first",             // 1
        "[1:23.45]one-digit minute",   // 2
        "[00:10.00]Hello [world]",     // 3
        "[00:12.00][01:30.00]chorus",  // 4
        "[00:20.00]early",             // 5
        "[00:20.50]later",             // 6
        "[61:23.45]past the hour",     // 7
        "[00:40.00]last",              // 8
    };
    const struct {
        const char* position;
        std::optional<ShownLines> shown;
    } cases[] = {
        {"00:01", ShownLines{"", "first", "one-digit minute"}},
        {"01:23", std::nullopt},  // [1:23.45] is never at 01:23
        {"00:10", ShownLines{"one-digit minute", "", "chorus"}},
        {"00:12", ShownLines{"", "chorus", "early"}},
        {"01:30", ShownLines{"", "chorus", "early"}},
        {"00:20", ShownLines{"early", "later", "past the hour"}},
        {"61:23", ShownLines{"later", "past the hour", "last"}},
        {"00:40", ShownLines{"past the hour", "last", ""}},
        {"00:15", std::nullopt},
        {"", std::nullopt},  // no media: nothing changes
    };
    const LyricSheet sheet(lines);
    for (const auto& c : cases) {
        // The plain walk and the prepared sheet are two ways to one answer, so each case is put to
        // both.
        EXPECT_EQ(matchPosition(lines, c.position), c.shown) << c.position;
        EXPECT_EQ(sheet.match(c.position), c.shown) << c.position;
    }
}

TEST(LyricMatcher, AFileOfOneLineHasNoNeighbours) {
    EXPECT_EQ(LyricSheet({"[00:05]only"}).match("00:05"), (ShownLines{"", "only", ""}));
    EXPECT_EQ(LyricSheet().match("00:05"), std::nullopt);
}

// The sheet looks only near colons; whatever the lines and the position, it
// must find what a walk over every byte finds.
TEST(LyricMatcher, TheSheetAnswersAsAWalkOverEveryLine) {
    // Colons stand at the start, at the end and side by side here, and one line holds a NUL, which
    // needs the explicit length because a plain literal would stop there.
    const std::vector<std::string> lines = {
        ":00:01",
        "00:",
        "[0:01]",
        "x01:0",
        std::string("a:\0b", 4),
        "[100:01.00]hundred",
        "::::",
        "[00:01]words: with a colon",
        "no colon",
    };
    // Many of these are no clock times, and some have no colon at all, so a sheet that searched
    // only around colons without a way out for them would differ from the walk.
    const std::string positions[] = {
        "00:01",
        "0:01",
        "00:0",
        "01:0",
        "00:",
        ":",
        "::",
        ":00",
        "1:0",
        "100:01",
        "00:01.00]",
        "no colon",
        "colon",
        std::string(":\0b", 3),
        std::string("a:\0", 3),
        "words: with",
        "[",
        "x",
    };
    const LyricSheet sheet(lines);
    for (const auto& position : positions) EXPECT_EQ(sheet.match(position), matchPosition(lines, position)) << position;
    // And the walk itself is right where the colons are tricky.
    EXPECT_EQ(matchPosition(lines, "01:0")->current, "x01:0");
    EXPECT_EQ(matchPosition(lines, "::")->current, "::::");
}

TEST(LyricMatcher, AfterASeekTheLineOfTheLatestSecondAtOrBeforeShows) {
    const std::vector<std::string> lines = {
        "[ti:Song]",                   // 0
        "[00:05.00]first",             // 1
        "[1:07.00]one-digit minute",   // 2: never at 01:07
        "[00:10.00]Hello [world]",     // 3
        "[00:12.00][01:30.00]chorus",  // 4
        "[00:20.00]early",             // 5
        "[00:20.50]later",             // 6
        "[61:23.45]past the hour",     // 7
        "[00:40.00]last",              // 8
    };
    // The second is rounded down and the latest matching second up to it is taken. At 67.5 the tag
    // "[1:07.00]" does not hold "01:07", so the search goes back to 00:40 and shows "last". At 95
    // the second tag of the chorus, 90 seconds, is the latest. Before any tag all three texts are
    // empty.
    const struct {
        const char* name;
        double seconds;
        ShownLines shown;
    } cases[] = {
        {"before the first tag", 4.9, {}},
        {"at the start", 0, {}},
        {"exactly at a tag", 5, {"", "first", "one-digit minute"}},
        {"within a tag's second", 5.99, {"", "first", "one-digit minute"}},
        {"between tags", 8, {"", "first", "one-digit minute"}},
        {"a tag that never matches is passed over", 67.5, {"past the hour", "last", ""}},
        {"between two lines of one second", 20.7, {"early", "later", "past the hour"}},
        {"the later of two tags on one line", 95, {"", "chorus", "early"}},
        {"after the last tag", 10'000, {"later", "past the hour", "last"}},
        {"between tags, back before a later line", 15, {"", "chorus", "early"}},
        {"before the start", -3, {}},
    };
    const LyricSheet sheet(lines);
    for (const auto& c : cases) EXPECT_EQ(sheet.atOrBefore(c.seconds), c.shown) << c.name;
    EXPECT_EQ(LyricSheet().atOrBefore(30), ShownLines{});
    EXPECT_EQ(LyricSheet({"no tags", "[ar:x]"}).atOrBefore(30), ShownLines{});
}

// Right after a seek the display must be what playing up to that place would
// have left showing: at each second some line is at, the matcher's own line;
// between them, the line of the last such second.
TEST(LyricMatcher, TheLineAfterASeekIsWhatPlayingThereWouldShow) {
    // Times count wherever they stand: "[100:05]" also holds "00:05", the words hold "00:45", and
    // "[01:00:07]" holds both "01:00" and "00:07". "[00:99]" never shows, since 99 seconds is
    // written 01:39.
    const std::vector<std::string> lines = {
        "[00:03]a", "[00:03.50]b", "x[01:00]y[00:30]z", "[100:05]hundred", "time 00:45 in the words", "[00:59.99]c",
        "[0:09]d",  ":00:",        "[00:99]e",          "[01:00:07]f",
    };
    const LyricSheet sheet(lines);
    ShownLines showing;
    // The loop runs to 100:59, past the tag at 100:05, so minutes of three digits are covered.
    for (int second = 0; second < 101 * 60; ++second) {
        const auto matched = sheet.match(zephyr::player::formatMinutesSeconds(second));
        if (matched) showing = *matched;
        // Half a second is added so that the sheet has to round down to the second just matched.
        // ASSERT stops at the first difference instead of reporting thousands.
        ASSERT_EQ(sheet.atOrBefore(second + 0.5), showing) << second;
    }
}

TEST(LyricMatcher, AShownLineIsCutToWhatALabelCanShow) {
    const std::string huge(3'900'000, 'w');
    const std::string wide = "[00:03]" + std::string(600, 'x') + "歌";  // cut between characters, never inside one
    const LyricSheet sheet({"[00:01]" + huge, "[00:02]short", wide});
    // The short line in the middle has the two long ones as neighbours, so the cut is checked on
    // before and after here, and on current through atOrBefore below.
    const auto atTwo = sheet.match("00:02");
    ASSERT_TRUE(atTwo);
    EXPECT_EQ(atTwo->before, huge.substr(0, kMaxShownChars));
    EXPECT_EQ(atTwo->current, "short");
    EXPECT_EQ(atTwo->after, std::string(kMaxShownChars, 'x'));
    EXPECT_EQ(sheet.atOrBefore(1).current.size(), kMaxShownChars);

    const std::string chinese = "[00:01]" + [] {
        std::string s;
        for (int i = 0; i < 600; ++i) s += "歌";
        return s;
    }();
    // Each of these characters takes three bytes in UTF-8, so a cut that counted bytes would leave
    // a third of the expected size.
    EXPECT_EQ(LyricSheet({chinese}).match("00:01")->current.size(), kMaxShownChars * 3) << "characters, not bytes";
}
