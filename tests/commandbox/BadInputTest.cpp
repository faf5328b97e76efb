// SPDX-License-Identifier: GPL-3.0-or-later
// Lines no one should type still go through every rule without harm.
#include "InterpreterFixture.h"

using namespace zephyr;
using namespace zephyr::test;

TEST_F(InterpreterFixture, HugeControlAndBrokenLinesFollowTheSameRules) {
    dir.write("Zephyr/playlist/playlist.m3u", "x");
    const std::string letters(100000, 'a');
    const std::string digits(100000, '7');
    const std::string chinese = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "歌";
        return s;
    }();
    struct Case {
        std::string line;
        Effects expected;
    };
    const std::vector<Case> cases = {
        {letters, openWeb(letters)},
        {letters + ".mp3", playEffects("http://" + letters + ".mp3")},
        {digits, {}},
        {chinese, openWeb(chinese)},
        {"TM" + digits, openWeb("TM" + digits)},
        {"/" + letters, openPath("/" + letters)},
        {"\x01\x02\x1b[31m\t\r\n", openWeb("\x01\x02\x1b[31m\t\r\n")},
        {"\x7f.mp3", playEffects("http://\x7f.mp3")},
        {"\xff\xfe\xfd.mp3", playEffects("http://\xff\xfe\xfd.mp3")},
        {"\xe6\xad.wma", playEffects("http://\xe6\xad.wma")},
        {"a\xc3", openWeb("a\xc3")},
        {std::string("ma\0il", 5), openWeb(std::string("ma\0il", 5))},
        {std::string("\0", 1), openWeb(std::string("\0", 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        EXPECT_EQ(confirm(c.line), c.expected);
        EXPECT_EQ(box.line(), "");
    }
    // A long Add name cannot be a file name: it fails and writes nothing.
    box.setLine("Add " + letters);
    EXPECT_EQ(interpreter.confirm(box).size(), 1u);
    EXPECT_EQ(dir.names("Zephyr/playlist"), std::vector<std::string>{"playlist.m3u"});
}

TEST_F(InterpreterFixture, BrokenCharactersCountOneEach) {
    // A stray byte is one character: the head and tail never split a whole one.
    box.setLine("歌\xff名.mp3");
    EXPECT_EQ(box.lineHead(), "歌\xff");
    EXPECT_EQ(box.lineTail(), ".mp3");
    box.setLine("\xe6\xad");
    EXPECT_EQ(box.lineHead(), "\xe6\xad");
    EXPECT_EQ(box.lineTail(), "\xe6\xad");
    box.setLine("a.歌词");
    EXPECT_EQ(box.lineTail(), "a.歌词");
    box.setLine("xa.歌词");
    EXPECT_EQ(box.lineTail(), "a.歌词");
}
