// SPDX-License-Identifier: GPL-3.0-or-later
// The [offset:±ms] tag moves every time tag of its file; a positive offset
// brings the lines sooner.
#include "lyrics/LyricMatcher.h"
#include "lyrics/LyricOffset.h"

#include <gtest/gtest.h>

using namespace zephyr::lyrics;
using Lines = std::vector<std::string>;

TEST(LyricOffset, EveryTimeTagMovesByTheOffset) {
    // A moved tag is written anew with two decimals: "[00:10]" less 1000 ms becomes "[00:09.00]",
    // and 10.123 less 1 ms is 10.122, written 10.12. Later, 59.90 plus 1.5 s is 61.40, so the
    // minute carries to "[01:01.40]". With a zero or unusable offset the tags keep their spelling,
    // so "[00:10]" gains no decimals.
    const struct {
        const char* name;
        Lines lines;
        Lines expected;
    } cases[] = {
        {"positive: sooner",
         {"[offset:+500]", "[00:10.00]a", "[01:00.25]b"},
         {"[offset:+500]", "[00:09.50]a", "[00:59.75]b"}},
        {"no sign", {"[offset:1000]", "[00:10]a"}, {"[offset:1000]", "[00:09.00]a"}},
        {"negative: later",
         {"[ti:x]", "[OFFSET: -1500 ]", "[00:59.90]a"},
         {"[ti:x]", "[OFFSET: -1500 ]", "[01:01.40]a"}},
        {"several tags on a line, text kept",
         {"[offset:+200]", "[00:12.00][01:30.5]chorus [x]"},
         {"[offset:+200]", "[00:11.80][01:30.30]chorus [x]"}},
        {"milliseconds", {"[offset:+1]", "[00:10.123]a"}, {"[offset:+1]", "[00:10.12]a"}},
        {"never before the start", {"[offset:+5000]", "[00:02.00]a"}, {"[offset:+5000]", "[00:00.00]a"}},
        {"past an hour", {"[offset:-60000]", "[99:30.00]a"}, {"[offset:-60000]", "[100:30.00]a"}},
        {"tags the matcher never matches stay",
         {"[offset:+500]", "[1:23.45]a", "[00:6x.00]b", "[00:10.]c"},
         {"[offset:+500]", "[1:23.45]a", "[00:6x.00]b", "[00:10.]c"}},
        {"the first offset counts",
         {"[offset:+1000]", "[offset:+5000]", "[00:10.00]a"},
         {"[offset:+1000]", "[offset:+5000]", "[00:09.00]a"}},
        {"zero", {"[offset:0]", "[00:10]a"}, {"[offset:0]", "[00:10]a"}},
        {"not a number", {"[offset:soon]", "[00:10]a"}, {"[offset:soon]", "[00:10]a"}},
        {"too many digits", {"[offset:1234567890]", "[00:10]a"}, {"[offset:1234567890]", "[00:10]a"}},
        {"no offset", {"[00:10]a", "[00:11.5]b"}, {"[00:10]a", "[00:11.5]b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so the offset line itself must stay in its place.
        EXPECT_EQ(applyLyricOffset(c.lines), c.expected);
    }
}

TEST(LyricOffset, TheMatcherShowsAMovedLineAtItsNewSecond) {
    // Two seconds sooner puts 00:05 at 00:03 and 00:09 at 00:07.
    const LyricSheet sheet(applyLyricOffset({"[offset:+2000]", "[00:05.00]first", "[00:09.00]second"}));
    ASSERT_TRUE(sheet.match("00:03"));
    EXPECT_EQ(sheet.match("00:03")->current, "first");
    // The old second must no longer match, which shows that the tag was replaced and not joined by
    // a second one.
    EXPECT_FALSE(sheet.match("00:05"));
    EXPECT_EQ(sheet.match("00:07")->current, "second");
}
