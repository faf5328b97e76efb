// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileDocument.h"

#include "text/Ascii.h"
#include "text/Utf8.h"

#include <algorithm>

namespace zephyr::settings {

namespace {

using text::Encoding;
using text::equalsIgnoringCase;

std::string_view trimBlanks(std::string_view s) { return text::trimmed(s, " \t"); }

// "[name]" -> name; nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || sectionName(line)) return std::nullopt;
    return KeyLine{trimBlanks(line.substr(0, eq)), line.substr(eq + 1)};
}

std::string storedValue(std::string_view v) { return trimSpaces(v.substr(0, v.find('\0'))); }

std::string lowered(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = text::lowerAscii(c);
    return out;
}

// FNV-1a over the name in ASCII lower case, mixed with its section's number.
std::uint32_t keyHash(std::uint32_t section, std::string_view key) {
    std::uint32_t h = 2166136261u ^ (section * 0x9E3779B9u);
    for (const char c : key) h = (h ^ static_cast<unsigned char>(text::lowerAscii(c))) * 16777619u;
    return h;
}

// The encoding a BOM announces; plain UTF-8 without one, where each line then
// decides between UTF-8 and GB18030 on its own.
Encoding encodingByBom(std::string_view bytes) {
    const Encoding e = text::detectEncoding(bytes.substr(0, 3));
    return e == Encoding::Gb18030 ? Encoding::Utf8 : e;
}

std::string_view bomOf(Encoding e) {
    switch (e) {
    case Encoding::Utf8Bom: return "\xEF\xBB\xBF";
    case Encoding::Utf16LE: return "\xFF\xFE";
    case Encoding::Utf16BE: return "\xFE\xFF";
    default: return {};
    }
}

// Line endings by number: 0 is a last line without one.
constexpr std::string_view kEndings[] = {"", "\r\n", "\n", "\r"};

std::uint8_t endingNumber(std::string_view ending) {
    for (std::uint8_t i = 1; i < std::size(kEndings); ++i)
        if (kEndings[i] == ending) return i;
    return 0;
}

bool isUtf16(Encoding e) { return e == Encoding::Utf16LE || e == Encoding::Utf16BE; }

struct RawLine {
    std::string_view bytes;
    std::string_view ending;  // ASCII, whatever the file's encoding
};

// The line of single-byte-ended text starting at `pos`; moves `pos` past its end.
RawLine nextLine(std::string_view body, std::size_t& pos) {
    // A plain loop: find_first_of looks each byte up in the set of two.
    std::size_t end = pos;
    while (end < body.size() && body[end] != '\r' && body[end] != '\n') ++end;
    if (end == body.size()) {
        RawLine line{body.substr(pos), {}};
        pos = body.size();
        return line;
    }
    RawLine line{body.substr(pos, end - pos), {}};
    if (body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') {
        line.ending = "\r\n";
        pos = end + 2;
    } else {
        line.ending = body[end] == '\r' ? "\r" : "\n";
        pos = end + 1;
    }
    return line;
}

// The same for UTF-16 text, whose line ends are two-byte units.
RawLine nextUtf16Line(std::string_view body, std::size_t& pos, Encoding e) {
    const auto unit = [&](std::size_t i) {
        const auto lo = static_cast<unsigned char>(body[e == Encoding::Utf16LE ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(body[e == Encoding::Utf16LE ? i + 1 : i]);
        return static_cast<unsigned>(lo | hi << 8);
    };
    for (std::size_t i = pos; i + 1 < body.size(); i += 2) {
        const unsigned u = unit(i);
        if (u != '\r' && u != '\n') continue;
        RawLine line{body.substr(pos, i - pos), {}};
        if (u == '\r' && i + 3 < body.size() && unit(i + 2) == '\n') {
            line.ending = "\r\n";
            pos = i + 4;
        } else {
            line.ending = u == '\r' ? "\r" : "\n";
            pos = i + 2;
        }
        return line;
    }
    RawLine line{body.substr(pos), {}};
    pos = body.size();
    return line;
}

// ASCII text (a line ending) in the file's encoding.
std::string asciiIn(Encoding e, std::string_view ascii) {
    if (!isUtf16(e)) return std::string(ascii);
    std::string out;
    for (const char c : ascii) {
        if (e == Encoding::Utf16BE) out += '\0';
        out += c;
        if (e == Encoding::Utf16LE) out += '\0';
    }
    return out;
}

}  // namespace

std::string trimSpaces(std::string_view s) { return std::string(text::trimmed(s, " ")); }

ProfileDocument ProfileDocument::parse(std::string bytes) {
    ProfileDocument doc;
    doc.source_ = std::move(bytes);
    const std::string_view source = doc.source_;
    doc.encoding_ = encodingByBom(source);
    const std::string_view body = source.substr(bomOf(doc.encoding_).size());
    const bool wide = isUtf16(doc.encoding_);
    doc.lines_.reserve(static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n')) + 1);
    for (std::size_t pos = 0; pos < body.size();) {
        const RawLine raw = wide ? nextUtf16Line(body, pos, doc.encoding_) : nextLine(body, pos);
        Line& line = doc.lines_.emplace_back();
        line.start = static_cast<std::size_t>(raw.bytes.data() - source.data());
        line.size = raw.bytes.size();
        line.ending = endingNumber(raw.ending);
        if (!wide && text::isValidUtf8(raw.bytes)) continue;  // the bytes are the text
        line.ownText = static_cast<std::uint32_t>(doc.ownTexts_.size());
        doc.ownTexts_.push_back(wide ? text::decodeAs(raw.bytes, doc.encoding_) : text::decodeLineToUtf8(raw.bytes));
    }
    doc.buildIndex();
    return doc;
}

void ProfileDocument::buildIndex() {
    sectionNumbers_.clear();
    sectionHeaders_.clear();
    std::size_t size = 16;
    while (size < lines_.size() + lines_.size() / 2) size *= 2;  // at most two thirds full
    keys_.assign(size, KeySlot{});
    const std::size_t mask = size - 1;

    std::optional<std::uint32_t> section;  // the one being read, while it is the first of its name
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = textOf(lines_[i]);
        if (const auto name = sectionName(text)) {
            const auto number = static_cast<std::uint32_t>(sectionHeaders_.size());
            section.reset();
            if (sectionNumbers_.try_emplace(lowered(*name), number).second) {
                section = number;
                sectionHeaders_.push_back(i);
            }
            continue;
        }
        if (!section) continue;
        const auto kv = keyLine(text);
        if (!kv) continue;
        const std::uint32_t hash = keyHash(*section, kv->key);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            KeySlot& k = keys_[slot];
            if (k.line == kNoLine) {
                k = {hash, *section, i};
                break;
            }
            // The first line of a key wins.
            if (k.hash == hash && k.section == *section &&
                equalsIgnoringCase(keyLine(textOf(lines_[k.line]))->key, kv->key))
                break;
        }
    }
}

std::optional<std::size_t> ProfileDocument::keyLineOf(std::string_view section, std::string_view key) const {
    const auto found = sectionNumbers_.find(lowered(section));
    if (found == sectionNumbers_.end()) return std::nullopt;
    const std::uint32_t number = found->second;
    const std::uint32_t hash = keyHash(number, key);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const KeySlot& k = keys_[slot];
        if (k.line == kNoLine) return std::nullopt;
        if (k.hash == hash && k.section == number && equalsIgnoringCase(keyLine(textOf(lines_[k.line]))->key, key))
            return k.line;
    }
}

std::optional<std::string> ProfileDocument::lookup(std::string_view bytes, std::string_view section,
                                                   std::string_view key) {
    // Files of single-byte-ended lines (all this program writes) are scanned in
    // place, decoding only the lines that are not UTF-8.
    const Encoding encoding = encodingByBom(bytes);
    if (isUtf16(encoding)) return parse(std::string(bytes)).value(section, key);
    const std::string_view body = bytes.substr(bomOf(encoding).size());
    bool inSection = false;
    std::string decoded;
    for (std::size_t pos = 0; pos < body.size();) {
        std::string_view line = nextLine(body, pos).bytes;
        if (!text::isValidUtf8(line)) {
            decoded = text::decodeLineToUtf8(line);
            line = decoded;
        }
        if (const auto name = sectionName(line)) {
            if (inSection) return std::nullopt;  // only the first matching section counts
            inSection = equalsIgnoringCase(*name, section);
            continue;
        }
        if (!inSection) continue;
        const auto kv = keyLine(line);
        if (kv && equalsIgnoringCase(kv->key, key)) return storedValue(kv->value);
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view section) const {
    const auto found = sectionNumbers_.find(lowered(section));
    if (found == sectionNumbers_.end()) return std::nullopt;
    return sectionHeaders_[found->second];
}

std::optional<std::string> ProfileDocument::value(std::string_view section, std::string_view key) const {
    const auto line = keyLineOf(section, key);
    if (!line) return std::nullopt;
    return storedValue(keyLine(textOf(lines_[*line]))->value);
}

bool ProfileDocument::holds(std::string_view section, std::string_view key, std::string_view value) const {
    const auto line = keyLineOf(section, key);
    if (!line) return false;
    // The same test set() makes before it leaves a line alone.
    const std::string_view text = textOf(lines_[*line]);
    return text == std::string(keyLine(text)->key) + "=" + std::string(value);
}

std::uint8_t ProfileDocument::newline() const {
    // Follow the file's own line endings; a new file gets CR LF like any profile file.
    for (const auto& line : lines_)
        if (line.ending != 0) return line.ending;
    return endingNumber("\r\n");
}

void ProfileDocument::setText(Line& line, std::string text) {
    if (line.ownText == kNone) {
        line.ownText = static_cast<std::uint32_t>(ownTexts_.size());
        ownTexts_.push_back(std::move(text));
    } else {
        ownTexts_[line.ownText] = std::move(text);
    }
    line.changed = true;
}

ProfileDocument::Line ProfileDocument::newLine(std::string text) {
    Line line;
    line.ending = newline();
    setText(line, std::move(text));
    return line;
}

void ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (change(section, key, value)) buildIndex();
}

// set() without the index; false when nothing changed.
bool ProfileDocument::change(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    // A last line without an ending gets one before anything goes after it. In a
    // UTF-16 file cut inside a character, the line is written anew from its text,
    // or the odd byte would shift every character after it.
    const auto endLine = [this](Line& line) {
        if (line.ending != 0) return;
        line.ending = newline();
        if (isUtf16(encoding_) && line.size % 2 != 0) line.changed = true;
    };

    const auto header = findSection(section);
    if (!header) {
        if (!lines_.empty()) endLine(lines_.back());
        lines_.push_back(newLine("[" + std::string(section) + "]"));
        lines_.push_back(newLine(entry));
        return true;
    }
    std::size_t lastContent = *header;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        if (sectionName(textOf(lines_[i]))) break;
        const auto kv = keyLine(textOf(lines_[i]));
        if (kv && equalsIgnoringCase(kv->key, key)) {
            Line& line = lines_[i];
            std::string text = std::string(kv->key) + "=" + std::string(value);
            // The same value stays as it was written, in its own encoding.
            if (text == textOf(line)) return false;
            setText(line, std::move(text));
            endLine(line);
            return true;
        }
        if (!trimBlanks(textOf(lines_[i])).empty()) lastContent = i;
    }
    endLine(lines_[lastContent]);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), newLine(entry));
    return true;
}

std::string ProfileDocument::serialize() const {
    std::string out(bomOf(encoding_));
    out.reserve(source_.size() + 256);
    for (const auto& line : lines_) {
        if (!line.changed) out += bytesOf(line);
        else if (isUtf16(encoding_)) out += text::encodeFromUtf8(textOf(line), encoding_);
        else out += textOf(line);
        out += asciiIn(encoding_, kEndings[line.ending]);
    }
    return out;
}

}  // namespace zephyr::settings
