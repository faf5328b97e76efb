// SPDX-License-Identifier: GPL-3.0-or-later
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

constexpr std::string_view kSpaces = " \t\r\n\f\v";

bool isSpace(char c) { return kSpaces.find(c) != std::string_view::npos; }

// One list entry as the engine gets it; nullopt when the text cannot name media.
// Blanks before it are the indentation of a hand-written list (the program itself
// writes full paths and addresses, which never start with one); blanks after it
// and control bytes can be part of a file name and stay. CR, LF and NUL cannot
// stand in a line of the working playlist nor in a path handed to the engine.
std::optional<std::string> resolveEntry(std::string_view raw, const fs::path& listFolder) {
    const std::size_t start = raw.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view entry = raw.substr(start);
    if (entry.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
    if (!urlScheme(entry).empty() || entry.front() == '/') return std::string(entry);
    if (entry == "~" || entry.starts_with("~/")) return expandHome(entry);
    return (listFolder / fs::path(std::string(entry))).lexically_normal().string();
}

// Entries in list order, up to kMaxListEntries.
class EntryList {
public:
    explicit EntryList(const fs::path& listFolder) : listFolder_(listFolder) {}

    // False once an entry past the cap turns up: the reader stops there.
    bool add(std::string_view raw) {
        auto entry = resolveEntry(raw, listFolder_);
        if (!entry) return true;
        if (entries_.size() == kMaxListEntries) {
            cut_ = true;
            return false;
        }
        entries_.push_back(std::move(*entry));
        return true;
    }

    std::vector<std::string> take(bool* cut) {
        if (cut) *cut = cut_;
        return std::move(entries_);
    }

private:
    const fs::path& listFolder_;
    std::vector<std::string> entries_;
    bool cut_ = false;
};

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

// Adds the value of `attribute` on every `tag` element to `out`, in document
// order, tag and attribute names compared ignoring case. A forgiving one-pass
// scan: it never looks back, so junk and huge files cost linear time, and an
// unterminated construct, or a full list, ends the scan with what was found so far.
void scanAttribute(std::string_view text, std::string_view tag, std::string_view attribute, EntryList& out) {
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
            if (i >= n) return;
            const char c = text[i];
            if (c == '>') {
                ++i;
                break;
            }
            if (c == '<') break;  // a tag that never closed; start over at the next one
            if (c == '/' || c == '=') {
                ++i;
                continue;
            }
            std::size_t k = i;
            while (k < n && isNameChar(text[k])) ++k;
            const std::string_view name = text.substr(i, k - i);
            i = k;
            while (i < n && isSpace(text[i])) ++i;
            if (i >= n || text[i] != '=') continue;
            ++i;
            while (i < n && isSpace(text[i])) ++i;
            if (i >= n) return;
            std::string_view value;
            if (text[i] == '"' || text[i] == '\'') {
                const std::size_t close = text.find(text[i], i + 1);
                if (close == std::string_view::npos) return;
                value = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                k = i;
                while (k < n && !isSpace(text[k]) && text[k] != '>') ++k;
                value = text.substr(i, k - i);
                i = k;
            }
            if (wanted && !taken && equalsIgnoringCase(name, attribute)) {
                // Padding around a value is layout of the XML, as it always was here.
                if (!out.add(text::trimmed(decodeEntities(value), kSpaces))) return;
                taken = true;
            }
        }
    }
}

// Lines end at CR, LF or both (lists from old Macs end them with CR alone); each
// line is decoded on its own, so a line in another encoding spoils no other.
void m3uEntries(std::string_view bytes, EntryList& out) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        const std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string_view::npos || raw[first] == '#') continue;
        if (!out.add(text::decodeLineToUtf8(raw))) return;
    }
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

std::vector<std::string> parsePlaylist(std::string_view bytes, PlaylistKind kind, const fs::path& listFolder,
                                       bool* cut) {
    EntryList entries(listFolder);
    if (kind == PlaylistKind::M3u) {
        // Only a byte-order mark is looked for: the lines decode one by one, and
        // those past the cap are never looked at.
        if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
            m3uEntries(text::decodeToUtf8(bytes), entries);
        else m3uEntries(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes, entries);
    } else {
        const std::string text = text::decodeToUtf8(bytes);
        if (kind == PlaylistKind::Wpl) scanAttribute(text, "media", "src", entries);
        else scanAttribute(text, "ref", "href", entries);
    }
    return entries.take(cut);
}

std::optional<std::vector<std::string>> readPlaylistFile(const fs::path& path, bool* cut) {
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
    return parsePlaylist(*bytes, *kind, ec ? path.parent_path() : folder, cut);
}

bool writeWorkingPlaylist(const fs::path& path, const std::vector<std::string>& entries, std::string* problem) {
    std::string bytes;
    for (const auto& entry : entries) {
        if (entry.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) continue;
        bytes += entry;
        bytes += "\r\n";
    }
    return settings::replaceFileAtomically(path, bytes, problem);
}

}  // namespace zephyr::player
