// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses desktop media controls ask the player to open, and what it tells
// them back: an accepted address holds no NUL byte and is a local path or one
// of the playable schemes, a local path survives the trip to a file URL and
// back, and every track id is a valid object path.
#include "FuzzCheck.h"
#include "player/MediaAddress.h"
#include "player/mpris/MprisRules.h"

#include <string>

using namespace zephyr::player;

namespace {

bool isObjectPath(std::string_view p) {
    if (p.size() < 2 || p.front() != '/' || p.back() == '/') return false;
    char previous = 0;
    for (const char c : p) {
        const bool element = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!element && c != '/') return false;
        if (c == '/' && previous == '/') return false;
        previous = c;
    }
    return true;
}

bool isPlayableScheme(const std::string& scheme) {
    for (const auto s : playableSchemes())
        if (scheme == s) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    if (const auto address = mpris::addressForUri(input)) {
        FUZZ_CHECK(!address->empty());
        FUZZ_CHECK(address->find('\0') == std::string::npos);
        if (address->front() == '/') {
            FUZZ_CHECK(mpris::addressForUri(mpris::itemUrl(*address)) == *address);
        } else {
            FUZZ_CHECK(isPlayableScheme(urlScheme(*address)));
        }
    }

    const std::string url = mpris::itemUrl(input);
    if (!input.empty() && input.front() == '/' && urlScheme(input).empty()) {
        for (const char c : url) FUZZ_CHECK(c > ' ' && c < 0x7f);
    }
    FUZZ_CHECK(isObjectPath(mpris::trackId(input)));
    return 0;
}
