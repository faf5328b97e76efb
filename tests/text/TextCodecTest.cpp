// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextCodec.h"

#include <gtest/gtest.h>

using namespace zephyr::text;

TEST(TextCodec, DecodesEachSupportedEncodingToUtf8) {
    const std::string zhong = "\xE4\xB8\xAD";  // 中 in UTF-8
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"utf8", "a" + zhong, "a" + zhong},
        {"utf8 bom",
         "\xEF\xBB\xBF"
         "a" +
             zhong,
         "a" + zhong},
        {"gb18030", "a\xD6\xD0", "a" + zhong},
        {"utf16le bom",
         std::string("\xFF\xFE"
                     "a\0\x2D\x4E",
                     6),
         "a" + zhong},
        {"utf16be bom", std::string("\xFE\xFF\0a\x4E\x2D", 6), "a" + zhong},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeToUtf8(c.bytes), c.expected) << c.name;
}

TEST(TextCodec, JunkNeverFailsAndKeepsWhatDecodes) {
    const std::string junk = "ok\x80\xFF tail";
    const std::string out = decodeToUtf8(junk);
    EXPECT_EQ(out.substr(0, 2), "ok");
    EXPECT_NE(out.find("tail"), std::string::npos);
    EXPECT_FALSE(convertToUtf8("\x80", Encoding::Gb18030).has_value());
}

TEST(TextCodec, OneLineIsUtf8WhenValidElseGb18030) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"utf8 kept", "/m/\xE6\xAD\x8C one.mp3", "/m/\xE6\xAD\x8C one.mp3"},
        {"gb18030 decoded", "/m/\xB8\xE8.mp3", "/m/\xE6\xAD\x8C.mp3"},
        // A line never carries a byte-order mark: these bytes are text.
        {"no bom sniffing", "\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"spaces and control bytes kept", " a\x01 ", " a\x01 "},
        {"undecodable byte replaced",
         "a\x80"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeLineToUtf8(c.bytes), c.expected) << c.name;
}

// A broken unit in UTF-16 (a lone surrogate, a byte cut off at the end) stands
// for one replacement character; what follows it still reads in step, so no
// line break can appear out of the middle of another character.
TEST(TextCodec, Utf16ReplacesABrokenUnitAndStaysInStep) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        Encoding from;
        std::string expected;
    };
    const Case cases[] = {
        {"lone low surrogate, LE",
         std::string("a\0\x00\xDC\x0A\x4E"
                     "b\0",
                     8),
         Encoding::Utf16LE,
         "a" + fffd +
             "\xE4\xB8\x8A"
             "b"},
        {"lone high surrogate, BE", std::string("\0a\xD8\x00\x4E\x0A\0b", 8), Encoding::Utf16BE,
         "a" + fffd +
             "\xE4\xB8\x8A"
             "b"},
        {"odd byte at the end", std::string("a\0\x0A", 3), Encoding::Utf16LE, "a" + fffd},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeAs(c.bytes, c.from), c.expected) << c.name;
}
