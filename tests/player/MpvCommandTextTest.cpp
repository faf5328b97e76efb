// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv/MpvCommandText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephyr::player;

namespace {

// Checks the command text for mpv: mpvQuoted turns one argument into a quoted string, and
// mpvLoadCommands joins one loadfile command per entry with semicolons.
TEST(MpvCommandText, QuotedArgumentsCannotEndEarly) {
    // Quotes and backslashes gain a backslash and control bytes become \x with two hex digits;
    // semicolons, ${path} and invalid UTF-8 bytes stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"/m/a b.mp3", R"("/m/a b.mp3")"},
        {"", R"("")"},
        {R"(/m/say "hi".mp3)", R"("/m/say \"hi\".mp3")"},
        {R"(/m/back\slash\)", R"("/m/back\\slash\\")"},
        {"/m/a; quit", R"("/m/a; quit")"},
        {"/m/${path}", R"("/m/${path}")"},
        {"/m/line\nbreak\r\t\x01\x7f", R"("/m/line\x0abreak\x0d\x09\x01\x7f")"},
        {"/m/\xE6\x98\xA5\xB8\xE8.mp3", "\"/m/\xE6\x98\xA5\xB8\xE8.mp3\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(mpvQuoted(text), quoted) << text;
}

TEST(MpvCommandText, LoadCommandsRunRawInOrder) {
    const std::vector<std::string> entries{"/m/a.mp3", "/m/b;c.mp3"};
    // The raw prefix turns off mpv's property expansion, so ${path} in a name stays literal.
    EXPECT_EQ(mpvLoadCommands(entries, "append"),
              R"(no-osd raw loadfile "/m/a.mp3" append;no-osd raw loadfile "/m/b;c.mp3" append)");
    EXPECT_EQ(mpvLoadCommands({}, "append"), "");
}

}  // namespace
