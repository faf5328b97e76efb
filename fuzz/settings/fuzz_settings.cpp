// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any bytes parse, untouched files are written back as they
// were, the scan of the bytes agrees with the document's index, a write is
// skipped only when it would change nothing, and a value that is set reads
// back the same after the file is written and read again.
#include "FuzzCheck.h"
#include "settings/ProfileDocument.h"
#include "text/Ascii.h"
#include "text/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

using zephyr::settings::ProfileDocument;
using zephyr::settings::trimSpaces;
namespace text = zephyr::text;

namespace {

bool hasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// A name that the file can hold as written: one line, no blanks at its ends.
bool isPlainName(std::string_view s) {
    return text::isValidUtf8(s) && !hasLineBreakOrNul(s) && text::trimmed(s, " \t") == s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    const std::string value = in.ConsumeRandomLengthString(48);
    const std::string file = in.ConsumeRemainingBytesAsString();

    ProfileDocument doc = ProfileDocument::parse(file);
    FUZZ_CHECK(doc.serialize() == file);
    FUZZ_CHECK(ProfileDocument::lookup(file, section, key) == doc.value(section, key));

    if (!isPlainName(section) || section.find(']') != section.npos) return 0;
    if (!isPlainName(key) || key.find('=') != key.npos || key.starts_with('[')) return 0;
    if (!text::isValidUtf8(value) || hasLineBreakOrNul(value)) return 0;

    const bool held = doc.holds(section, key, value);
    doc.set(section, key, value);
    FUZZ_CHECK(held == (doc.serialize() == file));
    FUZZ_CHECK(doc.value(section, key) == trimSpaces(value));
    const std::string written = doc.serialize();
    const ProfileDocument again = ProfileDocument::parse(written);
    FUZZ_CHECK(again.value(section, key) == trimSpaces(value));
    FUZZ_CHECK(ProfileDocument::lookup(written, section, key) == trimSpaces(value));
    return 0;
}
