// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI ("profile") file held as its lines, read and edited by the same rules
// as the classic profile-string functions: section and key names match without
// regard to letter case, the first match wins, and every line we do not change
// is written back byte for byte.
#include "text/TextCodec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zephyr::settings {

class ProfileDocument {
public:
    // CR LF, LF and a lone CR each end a line. Each line of a UTF-8 file (BOM or
    // not) is read as UTF-8 when it is valid UTF-8, otherwise as GB18030; a file
    // with a UTF-16 BOM is read as UTF-16.
    // The document keeps the bytes it is given.
    static ProfileDocument parse(std::string fileBytes);

    // The bytes the document was parsed from.
    const std::string& source() const { return source_; }

    // The stored text after "=" of the first matching key in the first matching
    // section, up to a NUL, with surrounding spaces removed; nullopt when absent.
    // Looked up in an index of the document's keys, not by reading every line.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the first matching key's value, or adds the key at the end of the
    // section, adding the section at the end of the file when it is missing.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // Whether set() with this value would leave the document as it is.
    bool holds(std::string_view section, std::string_view key, std::string_view value) const;

    // value() straight from a file's bytes, without building the document.
    static std::optional<std::string> lookup(std::string_view fileBytes, std::string_view section,
                                             std::string_view key);

    // The file's new bytes: untouched lines exactly as they were read, changed and
    // new lines in UTF-8, or in UTF-16 for a UTF-16 file; a BOM stays.
    std::string serialize() const;

private:
    // A line is kept as where its bytes lie in the file read, plus a text of
    // its own only when its text is not those bytes: no copy per line, and a
    // file of many lines stays small in memory.
    struct Line {
        std::size_t start = 0;  // its bytes in source_, without its line ending
        std::size_t size = 0;
        std::uint32_t ownText = kNone;  // in ownTexts_: UTF-8 decoded from another encoding, or changed
        std::uint8_t ending = 0;        // in kEndings
        bool changed = false;           // written from its text
    };
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    // One key's first line in its section, in an open-addressing table.
    struct KeySlot {
        std::uint32_t hash = 0;
        std::uint32_t section = 0;
        std::size_t line = kNoLine;
    };
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> keyLineOf(std::string_view section, std::string_view key) const;
    bool change(std::string_view section, std::string_view key, std::string_view value);
    void buildIndex();
    std::uint8_t newline() const;
    Line newLine(std::string text);
    void setText(Line& line, std::string text);
    std::string_view bytesOf(const Line& line) const { return std::string_view(source_).substr(line.start, line.size); }
    std::string_view textOf(const Line& line) const {
        return line.ownText == kNone ? bytesOf(line) : std::string_view(ownTexts_[line.ownText]);
    }

    text::Encoding encoding_ = text::Encoding::Utf8;  // never Gb18030: that is decided per line
    std::string source_;                              // the file as read
    std::vector<Line> lines_;
    std::vector<std::string> ownTexts_;
    // The first section of each name: its number by its name in ASCII lower
    // case, and by number the line of its header.
    std::unordered_map<std::string, std::uint32_t> sectionNumbers_;
    std::vector<std::size_t> sectionHeaders_;
    std::vector<KeySlot> keys_;  // a power of two long, at most half full
};

// Only the space character is trimmed, as the profile functions do for values.
std::string trimSpaces(std::string_view s);

}  // namespace zephyr::settings
