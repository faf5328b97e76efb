// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII letter case, trimming and the home folder in a path.
#include "text/Ascii.h"
#include "text/HomePath.h"

#include <gtest/gtest.h>

using namespace zephyr::text;

TEST(Ascii, LetterCaseFoldsAsciiLettersOnly) {
    EXPECT_TRUE(equalsIgnoringCase("sourceURL", "SOURCEurl"));
    EXPECT_TRUE(equalsIgnoringCase("", ""));
    EXPECT_FALSE(equalsIgnoringCase("loop", "loops"));
    EXPECT_FALSE(equalsIgnoringCase("[", "{"));  // 'Z' + 1 and 'z' + 1 are no letters
    EXPECT_FALSE(equalsIgnoringCase("@", "`"));  // nor are 'A' - 1 and 'a' - 1
    // Bytes of other characters are compared as they are.
    EXPECT_TRUE(equalsIgnoringCase("歌A", "歌a"));
    EXPECT_FALSE(equalsIgnoringCase("\xC3\x89", "\xC3\xA9"));  // É and é
}

TEST(Ascii, TrimsOnlyTheGivenCharactersAtBothEnds) {
    const struct {
        const char* text;
        const char* chars;
        const char* trimmed;
    } cases[] = {
        {"  a b  ", " ", "a b"},
        {"\t a \t", " ", "\t a \t"},
        {"\t a \r", " \t\r", "a"},
        {"   ", " ", ""},
        {"", " ", ""},
        {"x", "", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(trimmed(c.text, c.chars), c.trimmed) << '"' << c.text << '"';
}

TEST(HomePath, OnlyALeadingTildeAloneOrBeforeASlashIsTheHome) {
    EXPECT_EQ(expandHome("~/a.mp3", "/home/u"), "/home/u/a.mp3");
    EXPECT_EQ(expandHome("~", "/home/u"), "/home/u");
    EXPECT_EQ(expandHome("~other/a", "/home/u"), "~other/a");
    EXPECT_EQ(expandHome("/a/~/b", "/home/u"), "/a/~/b");
    EXPECT_EQ(expandHome("", "/home/u"), "");
}
