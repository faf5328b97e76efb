#pragma once
// An INI ("profile") file held as its lines, read and edited by the same rules
// as the classic profile-string functions: section and key names match without
// regard to letter case, the first match wins, and every line we do not change
// is written back as it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::settings {

class ProfileDocument {
public:
    static ProfileDocument parse(std::string_view fileBytes);

    // The stored text after "=" of the first matching key in the first matching
    // section, up to a NUL, with surrounding spaces removed; nullopt when absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the first matching key's value, or adds the key at the end of the
    // section, adding the section at the end of the file when it is missing.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // value() straight from a file's bytes, without building the document.
    static std::optional<std::string> lookup(std::string_view fileBytes, std::string_view section,
                                             std::string_view key);

    // The file's new bytes: UTF-8, untouched lines as they were read.
    std::string serialize() const;

private:
    struct Line {
        std::string text;     // UTF-8, as decoded, without its line ending
        std::string written;  // what serialize() writes for the line
        std::string ending;   // "\r\n", "\n" or "" for a last line without one
    };
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::string newline() const;

    std::vector<Line> lines_;
};

// Only the space character is trimmed, as the profile functions do for values.
std::string trimSpaces(std::string_view s);

}  // namespace zephyr::settings
