// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the user reads are written in Chinese, the program's own language.
// ZEPHYR_TEXT marks one so the translation tools collect it (it stays the
// Chinese literal, which is also what rules compare and what is stored);
// translated() gives it in the user's language where it is shown.
#include <string>
#include <string_view>

#define ZEPHYR_TEXT(context, text) text

namespace zephyr {

// The one context of the texts marked in the plain C++ parts.
inline constexpr const char* kTextContext = "Zephyr";

using TextTranslator = std::string (*)(std::string_view source);

// The language the texts are shown in: Chinese, the texts as written, or
// English through a translation. Files meant for reading (the help text) come
// in one version per language.
enum class TextLanguage { Chinese, English };

// Set once at start-up by the windows' layer; until then texts stay Chinese.
void setTextTranslator(TextTranslator translator, TextLanguage language);
std::string translated(std::string_view source);
TextLanguage textLanguage();

}  // namespace zephyr
