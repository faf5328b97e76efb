// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MediaAddress.h"

#include "text/Ascii.h"
#include "text/HomePath.h"

#include <array>
#include <cstdlib>

namespace zephyr::player {

namespace {
// Works on the text of media addresses, without opening any of them. urlScheme is the base the
// others share: isAllowedListEntry checks its result against playableSchemes, and itemName uses it
// to tell a URL from a local path, which it cuts up differently. expandHome stands apart and reads
// HOME anew at each call.
bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSchemeChar(char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }
}  // namespace

std::string urlScheme(std::string_view address) {
    const auto sep = address.find("://");
    if (sep == std::string_view::npos || sep == 0 || !isAsciiAlpha(address[0])) return {};
    std::string scheme;
    for (char c : address.substr(0, sep)) {
        if (!isSchemeChar(c)) return {};
        scheme += text::lowerAscii(c);
    }
    return scheme;
}

// The array is static, so the returned span stays valid after the call.
std::span<const std::string_view> playableSchemes() {
    static constexpr std::array<std::string_view, 12> schemes{"http", "https", "ftp",   "file", "mms",   "mmsh",
                                                              "mmst", "rtsp",  "rtsps", "rtmp", "rtmps", "rtmpt"};
    return schemes;
}

bool isAllowedListEntry(std::string_view entry) {
    if (entry.empty()) return false;
    const std::string scheme = urlScheme(entry);
    if (scheme.empty()) return true;
    for (auto s : playableSchemes())
        if (scheme == s) return true;
    return false;
}

std::string itemName(std::string_view address) {
    std::string_view name = address;
    bool fileLike = true;
    if (!urlScheme(address).empty()) {
        name = name.substr(name.find("://") + 3);
        name = name.substr(0, name.find_first_of("?#"));
        const auto hostEnd = name.find('/');
        if (hostEnd == std::string_view::npos) fileLike = false;  // a bare host names no file
        else name = name.substr(hostEnd);
    }
    while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    // A dot in first place starts a hidden name, not an extension, so ".song" stays whole;
    // "a.b.mp3" loses only ".mp3".
    if (const auto dot = name.find_last_of('.'); fileLike && dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    if (!name.empty()) return std::string(name);
    const bool bareScheme = !urlScheme(address).empty() && address.substr(address.find("://") + 3).empty();
    return bareScheme ? std::string() : std::string(address);
}

std::string expandHome(std::string_view path) {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset.
    if (!home || !*home) return std::string(path);
    return text::expandHome(path, home);
}

}  // namespace zephyr::player
