// SPDX-License-Identifier: GPL-3.0-or-later
// An installed application's desktop entry, whatever its bytes, read through
// GIO as the box's list reads it: it is refused or it gives an entry with a
// name, with values that hold no NUL byte and are valid UTF-8, and pinyin only
// for a name with letters beyond ASCII.
#include "FuzzCheck.h"
#include "platform/apps/DesktopApplications.h"
#include "platform/apps/PinyinSpeller.h"
#include "text/Utf8.h"

#include <algorithm>
#include <string>

using namespace zephyr;

namespace {
bool clean(const std::string& s) { return s.find('\0') == std::string::npos && text::isValidUtf8(s); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::PinyinSpeller pinyin;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto entry = platform::applicationFromText(bytes, "fuzz.desktop", "/nonexistent/fuzz.desktop", pinyin);
    if (!entry) return 0;
    FUZZ_CHECK(bytes.find('\0') == std::string::npos);
    FUZZ_CHECK(!entry->name.empty());
    for (const std::string* value :
         {&entry->name, &entry->genericName, &entry->keywords, &entry->iconName, &entry->chineseName, &entry->pinyin})
        FUZZ_CHECK(clean(*value));
    // Pinyin comes only from a name with letters beyond ASCII.
    if (!entry->pinyin.empty()) {
        const std::string& spelt = entry->chineseName.empty() ? entry->name : entry->chineseName;
        FUZZ_CHECK(
            std::any_of(spelt.begin(), spelt.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    }
    FUZZ_CHECK(entry->desktopId == "fuzz.desktop");
    return 0;
}
