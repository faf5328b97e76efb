// SPDX-License-Identifier: GPL-3.0-or-later
// Text decoding and the UTF-8 helpers: whatever the bytes, decoding gives valid
// UTF-8, and cutting text by bytes or characters keeps whole characters.
#include "FuzzCheck.h"
#include "text/TextCodec.h"
#include "text/Utf8.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>

namespace text = zephyr::text;

namespace {

// A character's length as the helpers step: a malformed byte counts as one.
std::size_t stepAt(std::string_view s, std::size_t i) {
    const std::size_t n = text::sequenceLength(s, i);
    return n == 0 ? 1 : n;
}

// The cutting helpers on `s` at `n`.
void checkCuts(std::string_view s, std::size_t n) {
    const bool valid = text::isValidUtf8(s);
    const std::size_t total = text::charCount(s);

    const std::string cut = text::cutToBytes(s, n);
    FUZZ_CHECK(cut.size() <= n && s.starts_with(cut));
    // Nothing more fits: the next character would pass the limit.
    if (cut.size() < s.size()) FUZZ_CHECK(cut.size() + stepAt(s, cut.size()) > n);

    const std::string first = text::firstChars(s, n);
    const std::string rest = text::dropChars(s, n);
    FUZZ_CHECK(first + rest == s);
    FUZZ_CHECK(text::charCount(first) == std::min(n, total));

    const std::string last = text::lastChars(s, n);
    FUZZ_CHECK(s.ends_with(last));
    FUZZ_CHECK(text::charCount(last) == std::min(n, total));

    const std::string at = text::charAt(s, n);
    if (n < total) FUZZ_CHECK(text::firstChars(s, n + 1) == first + at);
    else FUZZ_CHECK(at.empty());

    if (valid) {
        for (const std::string* part : {&cut, &first, &rest, &last, &at}) FUZZ_CHECK(text::isValidUtf8(*part));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 64);
    const auto from = static_cast<text::Encoding>(in.ConsumeIntegralInRange<int>(0, 4));
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    const std::string decoded = text::decodeToUtf8(bytes);
    FUZZ_CHECK(text::isValidUtf8(decoded));
    if (text::detectEncoding(bytes) == text::Encoding::Utf8) FUZZ_CHECK(decoded == bytes);

    if (const auto converted = text::convertToUtf8(bytes, from)) FUZZ_CHECK(text::isValidUtf8(*converted));

    checkCuts(bytes, n);
    checkCuts(decoded, n);
    return 0;
}
