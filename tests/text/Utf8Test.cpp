// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

#include <gtest/gtest.h>

using namespace zephyr::text;

// These checks run literal byte strings through the UTF-8 helpers: validation first, then cutting,
// slicing and counting by character, and last the treatment of malformed bytes. Expected values
// are bytes as well, so a split character shows up as a mismatch.
TEST(Utf8, RecognisesWellFormedAndRejectsBrokenSequences) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain ascii", true},
        {"\xE4\xB8\xAD\xE6\x96\x87", true},  // 中文
        {"\xF0\x9F\x8E\xB5", true},          // a four-byte character
        {"\xC0\xAF", false},                 // overlong "/"
        {"\xED\xA0\x80", false},             // surrogate
        {"\xE4\xB8", false},                 // truncated
        {"\xFF", false},
        {std::string("a\0b", 3), true},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8, CutsAtCharacterBoundaries) {
    const std::string text = "ab\xE4\xB8\xAD\xE6\x96\x87";  // ab中文, 8 bytes
    // Bytes 2 to 4 hold the first three-byte character, so a limit of 4 falls inside it and the
    // cut backs up to 2.
    EXPECT_EQ(cutToBytes(text, 4), "ab");
    EXPECT_EQ(cutToBytes(text, 5), "ab\xE4\xB8\xAD");
    EXPECT_EQ(cutToBytes(text, 100), text);
    EXPECT_EQ(firstChars(text, 3), "ab\xE4\xB8\xAD");
    EXPECT_EQ(lastChars(text, 2), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(lastChars("ab", 4), "ab");
    EXPECT_EQ(charCount(text), 4u);
    EXPECT_EQ(charAt(text, 2), "\xE4\xB8\xAD");
    EXPECT_EQ(charAt(text, 9), "");
    EXPECT_EQ(dropChars(text, 3), "\xE6\x96\x87");
}

TEST(Utf8, StrayBytesCountAsOneCharacterEach) {
    // The literal is split because a hex escape takes every hex digit after it, and "a" would be
    // read as part of \xFE.
    const std::string junk =
        "\xFF\xFE"
        "a";
    EXPECT_EQ(charCount(junk), 3u);
    EXPECT_EQ(lastChars(junk, 1), "a");
}
