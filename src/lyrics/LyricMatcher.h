// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which lyric line belongs to the playing second. Lines are matched as text:
// a line is at a position when it holds the position's "mm:ss" anywhere, so a
// tag [01:23.45] or [01:23] puts its line at 01:23 and any number of tags may
// stand on one line. Lines are not sorted: neighbours are those of the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::lyrics {

// The text a line shows: everything after its last "]"; a line without "]" is
// its own text. Metadata lines such as [ti:...] thus show nothing.
std::string_view lineText(std::string_view line);

// The most characters of a line that are shown. A lyric label is about 320
// pixels wide: even its narrowest glyphs fill it long before this, while laying
// out a line of megabytes would hold up the interface for a second or more.
inline constexpr std::size_t kMaxShownChars = 512;

// The three lines shown for one position: the matched line between its file
// neighbours (empty at the first and last line), each cut to kMaxShownChars.
struct ShownLines {
    std::string before;
    std::string current;
    std::string after;
    bool operator==(const ShownLines&) const = default;
};

// The lines shown at `position` (the player's position text, for instance
// "01:23" or, past an hour, "61:23"): the LAST line in file order that contains
// it. nullopt when no line does, and when the position is empty (no media):
// then whatever shows keeps showing.
// The position is read once per tick by the caller and passed in; the walk
// over the lines has no reason to ask the player again for every line.
std::optional<ShownLines> matchPosition(const std::vector<std::string>& lines, std::string_view position);

// The loaded lyric list: its lines, plus where each ":" stands in them, so a
// tick looks at the few places a position can be instead of every byte. Its
// answers are those of matchPosition.
class LyricSheet {
public:
    LyricSheet() = default;
    explicit LyricSheet(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

    std::optional<ShownLines> match(std::string_view position) const;

    // The lines shown right after the position jumped to `seconds`, counted in
    // whole seconds as the position text counts them (83.9 is 01:23): what the
    // matcher would have left showing had the song played up to there. That is
    // the line of the latest second at or before it that some line is at (as
    // match() sees it: a tag [01:23.45] is at 01:23), the last such line in file
    // order. All three empty before the first such second.
    ShownLines atOrBefore(double seconds) const;

private:
    struct Colon {
        std::size_t line;
        std::size_t at;
        // The two bytes after it ('\0' past the end of the line): most colons
        // are ruled out by them without reading the line itself.
        char next[2];
    };
    std::vector<std::string> lines_;
    std::vector<Colon> colons_;  // in file order
};

}  // namespace zephyr::lyrics
