// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/BoxState.h"
#include "commandbox/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace zephyr::commandbox;

// Checks how the command box reads its text. The head is the first two characters and the tail the
// last four, counted in characters rather than UTF-8 bytes, and a text is a number only in a plain
// decimal form. One BoxState serves the whole first table, so setLine must also replace the head
// and tail left by the case before.
TEST(BoxText, HeadAndTailCountCharacters) {
    struct Case {
        std::string line, head, tail;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"a", "a", "a"},
        {"abc", "ab", "abc"},
        {"/m/a.mp3", "/m", ".mp3"},
        {"中文歌曲名.wma", "中文", ".wma"},
        {"歌曲flac", "歌曲", "flac"},
        {"歌曲", "歌曲", "歌曲"},
    };
    BoxState box;
    for (const auto& c : cases) {
        box.setLine(c.line);
        EXPECT_EQ(box.lineHead(), c.head) << c.line;
        EXPECT_EQ(box.lineTail(), c.tail) << c.line;
    }
}

TEST(BoxText, NumbersAreTheDecimalFormsTypedAsOne) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {"0", 0.0},
        {"12345678", 12345678.0},
        {" 150", 150.0},
        {"150 ", 150.0},
        {"+150", 150.0},
        {"-21", -21.0},
        {"150.5", 150.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {"1e2", std::nullopt},
        {"0x1A", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"\t1", std::nullopt},
        {"１２３", std::nullopt},  // full-width digits are not this locale's digits
        {std::string("12\0", 3), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The yes-or-no answer and the value have to agree, so a rejected text gives nullopt and
        // never a 0.0 that could pass for "0".
        EXPECT_EQ(readsAsNumber(c.text), c.value.has_value());
        EXPECT_EQ(numberValue(c.text), c.value);
    }
    // Out-of-range digits still count as a number: 400 nines exceed the largest double, about
    // 1.8e308, and give infinity, although the word "inf" is refused.
    EXPECT_TRUE(std::isinf(*numberValue(std::string(400, '9'))));
    EXPECT_EQ(*numberValue("0." + std::string(400, '0') + "1"), 0.0);
}
