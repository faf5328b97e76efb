// SPDX-License-Identifier: GPL-3.0-or-later
// The input history file, whatever its bytes: what it gives is at most a
// thousand entries, each text once a kind, each a single line with no NUL
// byte and at least one use, and writing them back reads back the same.
#include "FuzzCheck.h"
#include "commandbox/InputHistory.h"

#include <set>
#include <string>
#include <utility>

using namespace zephyr::commandbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = parseHistory(bytes);
    FUZZ_CHECK(entries.size() <= kMaxHistoryEntries);
    std::set<std::pair<HistoryKind, std::string>> seen;
    for (const HistoryEntry& e : entries) {
        FUZZ_CHECK(!e.text.empty());
        FUZZ_CHECK(e.text.find_first_of(std::string("\n\r\0", 3)) == std::string::npos);
        FUZZ_CHECK(e.count >= 1 && e.lastUsed >= 0);
        FUZZ_CHECK(seen.insert({e.kind, e.text}).second);
    }
    FUZZ_CHECK(parseHistory(formatHistory(entries)) == entries);
    return 0;
}
