// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserText.h"

#include <atomic>

namespace zephyr {

namespace {
std::atomic<TextTranslator> g_translator{nullptr};
std::atomic<TextLanguage> g_language{TextLanguage::Chinese};
}  // namespace

void setTextTranslator(TextTranslator translator, TextLanguage language) {
    g_translator.store(translator);
    g_language.store(language);
}

TextLanguage textLanguage() { return g_language.load(); }

std::string translated(std::string_view source) {
    const TextTranslator translator = g_translator.load();
    return translator ? translator(source) : std::string(source);
}

}  // namespace zephyr
