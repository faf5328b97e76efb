// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/commands/CommandRules.h"

#include "core/Vocabulary.h"
#include "player/MediaAddress.h"
#include "text/Utf8.h"

namespace zephyr::player::commands {

// Sorts the addresses the player holds and builds the names and message used in saving them, with
// no state kept between calls. The save commands test isWebAddress first and hand what is left to
// localFileOf, which gives a path or nullopt and leaves opening the file to its caller. The
// remaining functions only cut and join text.
bool isWebAddress(std::string_view address) { return isOneOf(address.substr(0, 2), kWebPrefixes); }

std::string fileNamePart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An empty folder gets the slash too, so "a.mp3" then becomes "/a.mp3", a path from the root.
std::string joinFolder(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (!joined.ends_with('/')) joined += '/';
    joined += name;
    return joined;
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One bad escape refuses the whole text; "%41" gives 4 * 16 + 1 = 65, the letter A.
std::optional<std::string> percentDecoded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" passes with i + 2 = 2 below its size 3, "%4"
        // stops here before a read past its end.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

}  // namespace

std::optional<std::filesystem::path> localFileOf(std::string_view address) {
    if (address.empty() || address.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string scheme = urlScheme(address);
    if (scheme.empty()) return std::filesystem::path(expandHome(address));
    if (scheme != "file") return std::nullopt;
    // file://host/path: only this machine's files.
    std::string_view rest = address.substr(address.find("://") + 3);
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest = rest.substr(slash);
    if (const auto cut = rest.find_first_of("?#"); cut != std::string_view::npos) rest = rest.substr(0, cut);
    auto decoded = percentDecoded(rest);
    // "%00" passes the test at the top and turns into a NUL only by decoding, hence this second
    // one.
    if (!decoded || decoded->find('\0') != std::string::npos) return std::nullopt;
    return std::filesystem::path(*decoded);
}

std::string savedListFileName(std::string_view name, std::string_view listUrl) {
    return std::string(name) + text::lastChars(listUrl, 4);
}

std::string savedListMessage(std::string_view name) {
    return translated(kAddSucceededBefore) + std::string(name) + translated(kAddSucceededAfter);
}

}  // namespace zephyr::player::commands
