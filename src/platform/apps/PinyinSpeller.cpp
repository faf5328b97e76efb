// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/PinyinSpeller.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <unordered_map>

namespace zephyr::platform {

struct PinyinSpeller::Impl {
    // Made on the first Han name: making it reads ICU's rules, which takes a
    // while, and most names need none.
    std::unique_ptr<icu::Transliterator> toLatin;
    bool tried = false;
    struct Spelling {
        std::string text;
        bool han;
    };
    std::unordered_map<UChar32, Spelling> spelt;  // each character as spelt once
    icu::Transliterator* get() {
        if (!tried) {
            tried = true;
            UErrorCode status = U_ZERO_ERROR;
            toLatin.reset(icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
            if (U_FAILURE(status)) toLatin.reset();
        }
        return toLatin.get();
    }
};

namespace {

bool hasHan(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(text.char32At(i), &status) == USCRIPT_HAN && U_SUCCESS(status)) return true;
    }
    return false;
}

}  // namespace

PinyinSpeller::PinyinSpeller() : impl_(std::make_unique<Impl>()) {}

PinyinSpeller::~PinyinSpeller() = default;

std::string PinyinSpeller::syllables(std::string_view utf8) const {
    // Pure ASCII names (most of them) need no transliteration.
    bool ascii = true;
    for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return {};
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (!hasHan(text)) return {};
    icu::Transliterator* toLatin = impl_->get();
    if (!toLatin) return {};
    // Han-Latin spells character by character (its reading of a character does
    // not depend on its neighbours), so each character is spelt once and kept:
    // names share most of theirs. A Han character stands as a word of its own.
    std::string out;
    const auto word = [&](const std::string& w, bool apart) {
        if (apart && !out.empty() && out.back() != ' ') out += ' ';
        out += w;
        if (apart) out += ' ';
    };
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (c < 0x80) {
            if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
            out += static_cast<char>(c);
            continue;
        }
        auto known = impl_->spelt.find(c);
        if (known == impl_->spelt.end()) {
            icu::UnicodeString one(c);
            toLatin->transliterate(one);
            std::string spelling;
            one.toUTF8String(spelling);
            UErrorCode status = U_ZERO_ERROR;
            const bool han = uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status);
            known = impl_->spelt.emplace(c, Impl::Spelling{std::move(spelling), han}).first;
        }
        word(known->second.text, known->second.han);
    }
    // One space between words, none at the ends.
    std::string tidy;
    for (const char c : out) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        tidy.push_back(c);
    }
    if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

}  // namespace zephyr::platform
