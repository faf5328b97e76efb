#include "settings/ProfileDocument.h"

#include "text/Ascii.h"
#include "text/TextCodec.h"
#include "text/Utf8.h"

#include <algorithm>

namespace zephyr::settings {

namespace {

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

}  // namespace

std::string trimSpaces(std::string_view s) { return std::string(text::trimmed(s, " ")); }

ProfileDocument ProfileDocument::parse(std::string_view bytes) {
    using text::Encoding;
    const Encoding encoding = text::detectEncoding(bytes);
    // UTF-16 and UTF-8 with a BOM are converted whole; the rest line by line so a
    // line that does not decode can still be written back byte for byte.
    std::string converted;
    std::string_view body = bytes;
    if (encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE || encoding == Encoding::Utf8Bom) {
        converted = text::decodeToUtf8(bytes);
        body = converted;
    }
    const bool perLine = text::detectEncoding(body) == Encoding::Gb18030;

    ProfileDocument doc;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        Line line;
        std::string_view raw;
        if (end == std::string_view::npos) {
            raw = body.substr(start);
            start = body.size();
        } else {
            raw = body.substr(start, end - start);
            line.ending = "\n";
            start = end + 1;
        }
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
            line.ending = "\r" + line.ending;
        }
        if (perLine) {
            if (auto strict = text::convertToUtf8(raw, Encoding::Gb18030)) {
                line.text = *strict;
                line.written = *strict;
            } else {
                line.text = text::decodeToUtf8(raw);
                line.written = std::string(raw);
            }
        } else {
            line.text = std::string(raw);
            line.written = line.text;
        }
        doc.lines_.push_back(std::move(line));
    }
    return doc;
}

std::optional<std::string> ProfileDocument::lookup(std::string_view bytes, std::string_view section,
                                                   std::string_view key) {
    // Plain UTF-8 (the files this program writes) is scanned in place; other
    // encodings go through the full decoding.
    if (text::detectEncoding(bytes) != text::Encoding::Utf8) return parse(bytes).value(section, key);
    bool inSection = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const auto name = sectionName(line)) {
            if (inSection) return std::nullopt;  // only the first matching section counts
            inSection = equalsIgnoringCase(*name, section);
            continue;
        }
        if (!inSection) continue;
        const auto kv = keyLine(line);
        if (!kv || !equalsIgnoringCase(kv->key, key)) continue;
        std::string_view v = kv->value;
        return trimSpaces(v.substr(0, v.find('\0')));
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].text);
        if (name && equalsIgnoringCase(*name, section)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::value(std::string_view section, std::string_view key) const {
    const auto header = findSection(section);
    if (!header) return std::nullopt;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        if (sectionName(lines_[i].text)) break;
        const auto kv = keyLine(lines_[i].text);
        if (!kv || !equalsIgnoringCase(kv->key, key)) continue;
        std::string_view v = kv->value;
        v = v.substr(0, v.find('\0'));
        return trimSpaces(v);
    }
    return std::nullopt;
}

std::string ProfileDocument::newline() const {
    // Follow the file's own line endings; a new file gets CR LF like any profile file.
    for (const auto& line : lines_)
        if (!line.ending.empty()) return line.ending;
    return "\r\n";
}

void ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    const std::string nl = newline();
    auto makeLine = [&](std::string text) { return Line{text, text, nl}; };

    const auto header = findSection(section);
    if (!header) {
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = nl;
        lines_.push_back(makeLine("[" + std::string(section) + "]"));
        lines_.push_back(makeLine(entry));
        return;
    }
    std::size_t lastContent = *header;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        if (sectionName(lines_[i].text)) break;
        const auto kv = keyLine(lines_[i].text);
        if (kv && equalsIgnoringCase(kv->key, key)) {
            const std::string storedKey(kv->key);
            lines_[i].text = storedKey + "=" + std::string(value);
            lines_[i].written = lines_[i].text;
            if (lines_[i].ending.empty()) lines_[i].ending = nl;
            return;
        }
        if (!trimBlanks(lines_[i].text).empty()) lastContent = i;
    }
    if (lines_[lastContent].ending.empty()) lines_[lastContent].ending = nl;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), makeLine(entry));
}

std::string ProfileDocument::serialize() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line.written;
        out += line.ending;
    }
    return out;
}

}  // namespace zephyr::settings
