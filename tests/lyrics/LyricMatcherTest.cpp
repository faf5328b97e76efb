// The lyric matcher: which line shows at a position, with its neighbours.
#include "lyrics/LyricMatcher.h"

#include <gtest/gtest.h>

using namespace zephyr::lyrics;

TEST(LyricMatcher, TheTextIsWhatFollowsTheLastBracket) {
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
    const std::string positions[] = {
        "00:01", "0:01", "00:0", "01:0", "00:", ":", "::", ":00", "1:0", "100:01", "00:01.00]", "no colon",
        "colon", std::string(":\0b", 3), std::string("a:\0", 3), "words: with", "[", "x",
    };
    const LyricSheet sheet(lines);
    for (const auto& position : positions) EXPECT_EQ(sheet.match(position), matchPosition(lines, position)) << position;
    // And the walk itself is right where the colons are tricky.
    EXPECT_EQ(matchPosition(lines, "01:0")->current, "x01:0");
    EXPECT_EQ(matchPosition(lines, "::")->current, "::::");
}
