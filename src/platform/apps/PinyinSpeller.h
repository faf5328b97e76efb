// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pinyin of Chinese names, from ICU's Han-to-Latin transliteration, without
// tone marks.
#include <memory>
#include <string>
#include <string_view>

namespace zephyr::platform {

// One speller is used by one thread at a time.
class PinyinSpeller {
public:
    PinyinSpeller();
    ~PinyinSpeller();
    PinyinSpeller(const PinyinSpeller&) = delete;
    PinyinSpeller& operator=(const PinyinSpeller&) = delete;

    // The text with its Han characters spelt in pinyin, one syllable a word
    // ("网易云音乐" -> "wang yi yun yin le"); other letters stay as they are.
    // "" for a text without Han characters (or when ICU has no transliterator).
    std::string syllables(std::string_view utf8) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zephyr::platform
