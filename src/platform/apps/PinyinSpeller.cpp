// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/PinyinSpeller.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace zephyr::platform {

struct PinyinSpeller::Impl {
    // Made on the first Han name: making it reads ICU's rules, which takes a
    // while, and most names need none.
    std::unique_ptr<icu::Transliterator> toLatin;
    bool tried = false;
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
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (!hasHan(text)) return {};
    // Han-Latin spells each character with a space after it, which keeps the
    // syllables apart as words.
    icu::UnicodeString spaced;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        UErrorCode status = U_ZERO_ERROR;
        const bool han = uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status);
        if (han) spaced.append(u' ');
        spaced.append(c);
        if (han) spaced.append(u' ');
    }
    icu::Transliterator* toLatin = impl_->get();
    if (!toLatin) return {};
    toLatin->transliterate(spaced);
    std::string out;
    spaced.toUTF8String(out);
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
