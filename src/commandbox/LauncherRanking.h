// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the box's list and how a typed text finds and orders them:
// a prefix of a name or of one of its words beats a substring, which beats
// letters in order (for applications' names only); names beat generic names beat keywords; Chinese names are
// found by their pinyin and its initials; among equal matches what was chosen
// more often and more lately comes first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zephyr::commandbox {

enum class RowKind { Application, Shortcut, Playlist, Program, History };

// A text prepared once for matching: folded to lower case, with the offsets at
// which its words start.
struct MatchText {
    std::string folded;
    std::vector<std::uint16_t> wordStarts;
    bool empty() const { return folded.empty(); }
};
MatchText matchText(std::string_view text);
// Pinyin given one syllable a word ("wei xin"): the syllables joined
// ("weixin") with a word start at each syllable.
MatchText pinyinText(std::string_view syllables);
// The first letter of each word of the pinyin ("wx"), each letter a word.
MatchText pinyinInitials(std::string_view syllables);

struct LauncherRow {
    RowKind kind = RowKind::History;
    std::string title;        // first line
    std::string secondLine;   // grey line: the generic name, the path, the mode
    std::string iconName;     // a theme icon name or a path; "" for the kind's own
    std::string target;       // desktop file, shortcut or playlist name, program, line
    std::string modeCaption;  // history: the mode the line was given in
    std::string useKey;       // where its uses are counted (see InputHistory::useKey)

    // What matching reads.
    MatchText name;
    MatchText otherName;  // the Chinese name when the title is another language's
    MatchText genericName;
    MatchText keywords;
    MatchText pinyin;
    MatchText initials;
};

// Uses of one row: how often and when last (seconds since the epoch).
struct RowUse {
    std::int64_t lastUsed = 0;
    int count = 0;
};
using RowUses = std::unordered_map<std::string, RowUse>;

// Half of a use's weight is gone after this long.
inline constexpr std::int64_t kUseHalfLifeSeconds = 3 * 24 * 3600;
double frecency(const RowUse& use, std::int64_t now);

// How well a query matches a row, lower is better; -1 for no match.
int matchRank(std::string_view foldedQuery, const LauncherRow& row);

inline constexpr std::size_t kMaxListRows = 8;

// The best rows for the query, best first; none for an empty query. Rows with
// the same use key as an earlier row in `rows` are shown once.
std::vector<const LauncherRow*> rankRows(std::string_view query, const std::vector<LauncherRow>& rows,
                                         const RowUses& uses, std::int64_t now, std::size_t limit = kMaxListRows);

}  // namespace zephyr::commandbox
