#include "player/MediaAddress.h"

#include "text/Ascii.h"
#include "text/HomePath.h"

#include <array>
#include <cstdlib>

namespace zephyr::player {

namespace {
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

std::span<const std::string_view> playableSchemes() {
    static constexpr std::array<std::string_view, 12> schemes{
        "http", "https", "ftp", "file", "mms", "mmsh", "mmst", "rtsp", "rtsps", "rtmp", "rtmps", "rtmpt"};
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

std::string expandHome(std::string_view path) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::string(path);
    return text::expandHome(path, home);
}

}  // namespace zephyr::player
