#include "player/PlaylistFile.h"

#include "player/MediaAddress.h"
#include "settings/AtomicFile.h"
#include "text/Ascii.h"
#include "text/TextCodec.h"

#include <cstdint>

namespace zephyr::player {

namespace fs = std::filesystem;

namespace {

// A list bigger than this is no list: someone named a film ".m3u".
constexpr std::uintmax_t kMaxListBytes = 64u * 1024u * 1024u;

using text::equalsIgnoringCase;
using text::trimmed;

constexpr std::string_view kSpaces = " \t\r\n\f\v";

bool isSpace(char c) { return kSpaces.find(c) != std::string_view::npos; }

// One list entry as the engine gets it; nullopt when the text cannot name media.
std::optional<std::string> resolveEntry(std::string_view raw, const fs::path& listFolder) {
    const std::string_view entry = trimmed(raw, kSpaces);
    if (entry.empty()) return std::nullopt;
    for (unsigned char c : entry)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
    if (!urlScheme(entry).empty() || entry.front() == '/') return std::string(entry);
    if (entry == "~" || entry.starts_with("~/")) return expandHome(entry);
    return (listFolder / fs::path(std::string(entry))).lexically_normal().string();
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of "#123" / "#x7B", or nullopt when the reference is no character.
std::optional<std::uint32_t> numericReference(std::string_view ref) {
    if (ref.size() < 2 || ref[0] != '#') return std::nullopt;
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    std::uint32_t cp = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        if (cp > 0x10FFFF) return std::nullopt;
    }
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

// XML character and entity references decoded; unknown ones kept as written.
std::string decodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '&') {
            out += s[i++];
            continue;
        }
        const std::size_t semi = s.find(';', i + 1);
        if (semi == std::string_view::npos || semi - i > 12) {
            out += s[i++];
            continue;
        }
        const std::string_view ref = s.substr(i + 1, semi - i - 1);
        std::optional<std::uint32_t> cp;
        if (ref == "amp") cp = '&';
        else if (ref == "lt") cp = '<';
        else if (ref == "gt") cp = '>';
        else if (ref == "quot") cp = '"';
        else if (ref == "apos") cp = '\'';
        else cp = numericReference(ref);
        if (!cp) {
            out += s[i++];
            continue;
        }
        appendUtf8(out, *cp);
        i = semi + 1;
    }
    return out;
}

bool isNameChar(char c) { return !isSpace(c) && c != '>' && c != '/' && c != '<' && c != '='; }

// Values of `attribute` on every `tag` element, in document order, tag and
// attribute names compared ignoring case. A forgiving one-pass scan: it never
// looks back, so junk and huge files cost linear time, and an unterminated
// construct ends the scan with what was found so far.
std::vector<std::string> scanAttribute(std::string_view text, std::string_view tag, std::string_view attribute) {
    std::vector<std::string> values;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        if (text.substr(i, 4) == "<!--") {
            const std::size_t end = text.find("-->", i + 4);
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        if (text.substr(i, 9) == "<![CDATA[") {
            const std::size_t end = text.find("]]>", i + 9);
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        ++i;
        std::size_t j = i;
        while (j < n && isNameChar(text[j])) ++j;
        const bool wanted = equalsIgnoringCase(text.substr(i, j - i), tag);
        i = j;
        bool taken = false;
        // Attributes up to the end of the tag.
        while (i < n) {
            while (i < n && isSpace(text[i])) ++i;
            if (i >= n) return values;
            const char c = text[i];
            if (c == '>') { ++i; break; }
            if (c == '<') break;  // a tag that never closed; start over at the next one
            if (c == '/' || c == '=') { ++i; continue; }
            std::size_t k = i;
            while (k < n && isNameChar(text[k])) ++k;
            const std::string_view name = text.substr(i, k - i);
            i = k;
            while (i < n && isSpace(text[i])) ++i;
            if (i >= n || text[i] != '=') continue;
            ++i;
            while (i < n && isSpace(text[i])) ++i;
            if (i >= n) return values;
            std::string_view value;
            if (text[i] == '"' || text[i] == '\'') {
                const std::size_t close = text.find(text[i], i + 1);
                if (close == std::string_view::npos) return values;
                value = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                k = i;
                while (k < n && !isSpace(text[k]) && text[k] != '>') ++k;
                value = text.substr(i, k - i);
                i = k;
            }
            if (wanted && !taken && equalsIgnoringCase(name, attribute)) {
                values.push_back(decodeEntities(value));
                taken = true;
            }
        }
    }
    return values;
}

std::vector<std::string> m3uEntries(std::string_view text, const fs::path& listFolder) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start), kSpaces);
        if (!line.empty() && line.front() != '#')
            if (auto e = resolveEntry(line, listFolder)) entries.push_back(std::move(*e));
        start = end + 1;
    }
    return entries;
}

}  // namespace

std::optional<PlaylistKind> playlistKindOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view ext = name.substr(dot + 1);
    if (equalsIgnoringCase(ext, "m3u") || equalsIgnoringCase(ext, "m3u8")) return PlaylistKind::M3u;
    if (equalsIgnoringCase(ext, "wpl")) return PlaylistKind::Wpl;
    if (equalsIgnoringCase(ext, "asx")) return PlaylistKind::Asx;
    return std::nullopt;
}

std::vector<std::string> parsePlaylist(std::string_view bytes, PlaylistKind kind, const fs::path& listFolder) {
    const std::string text = text::decodeToUtf8(bytes);
    if (kind == PlaylistKind::M3u) return m3uEntries(text, listFolder);

    const auto raw = kind == PlaylistKind::Wpl ? scanAttribute(text, "media", "src") : scanAttribute(text, "ref", "href");
    std::vector<std::string> entries;
    entries.reserve(raw.size());
    for (const auto& value : raw)
        if (auto e = resolveEntry(value, listFolder)) entries.push_back(std::move(*e));
    return entries;
}

std::optional<std::vector<std::string>> readPlaylistFile(const fs::path& path) {
    const auto kind = playlistKindOf(path.string());
    if (!kind) return std::nullopt;
    std::error_code ec;
    // Only plain files: a device or pipe named like a list would never end.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxListBytes) return std::nullopt;

    const auto bytes = settings::readWholeFile(path);
    if (!bytes) return std::nullopt;

    const fs::path folder = fs::absolute(path, ec).parent_path();
    return parsePlaylist(*bytes, *kind, ec ? path.parent_path() : folder);
}

bool writeWorkingPlaylist(const fs::path& path, const std::vector<std::string>& entries) {
    std::string bytes;
    for (const auto& entry : entries) {
        if (entry.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) continue;
        bytes += entry;
        bytes += "\r\n";
    }
    return settings::replaceFileAtomically(path, bytes);
}

}  // namespace zephyr::player
