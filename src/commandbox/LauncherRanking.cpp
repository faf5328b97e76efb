// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/LauncherRanking.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace zephyr::commandbox {

namespace {

// Prepares texts as folded bytes with word offsets, scores a row's fields against a query and
// sorts the rows that match. rankRows folds the query once and hands it to matchRank, which sends
// the fields through classify and joins match class and field into one number. Both sides must be
// folded alike, since classify compares bytes. Only A to Z change, so UTF-8 text keeps its length
// and offsets. No state is kept between calls.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string foldText(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), fold);
    return out;
}

// Words are runs between spaces and punctuation; a byte above ASCII (a letter
// of another script) belongs to a word.
bool separates(char c) {
    // std::isalnum is undefined for a negative char, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && !std::isalnum(u);
}

// Clamps instead of wrapping: a wrapped offset would break the ascending order that the binary
// search in classify needs.
std::uint16_t offset(std::size_t at) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(at, std::numeric_limits<std::uint16_t>::max()));
}

// Ordered from best to worst; matchRank compares and multiplies these values, so reordering them
// changes the ranking.
enum MatchClass { kPrefix = 0, kWordStart = 1, kSubstring = 2, kInOrder = 3, kNoMatch = 4 };

// Taking the earliest place for each letter leaves the most text for the rest, so no match is
// missed: "ffx" takes offsets 0, 4 and 6 of "firefox".
bool inOrder(std::string_view text, std::string_view query) {
    std::size_t at = 0;
    for (const char c : query) {
        at = text.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

MatchClass classify(const MatchText& text, std::string_view query, bool lettersInOrder) {
    if (text.folded.size() < query.size()) return kNoMatch;
    const std::string_view folded = text.folded;
    if (folded.starts_with(query)) return kPrefix;
    bool found = false;
    // Later occurrences count too: "art" in "smart art" is first found at 2, inside a word, then
    // at 6, where a word starts.
    for (std::size_t at = folded.find(query); at != std::string_view::npos; at = folded.find(query, at + 1)) {
        found = true;
        if (std::binary_search(text.wordStarts.begin(), text.wordStarts.end(), offset(at))) return kWordStart;
    }
    if (found) return kSubstring;
    return lettersInOrder && inOrder(folded, query) ? kInOrder : kNoMatch;
}

// Ranks of the fields: names first, then generic names, then keywords.
constexpr int kNameField = 0;
constexpr int kGenericField = 1;
constexpr int kKeywordField = 2;
// Both the multiplier in matchRank and its starting "no field yet" value, so it must stay above
// the field ranks.
constexpr int kFields = 3;

}  // namespace

MatchText matchText(std::string_view text) {
    MatchText out{foldText(text), {}};
    for (std::size_t i = 0; i < out.folded.size(); ++i)
        if (!separates(out.folded[i]) && (i == 0 || separates(out.folded[i - 1]))) out.wordStarts.push_back(offset(i));
    return out;
}

MatchText pinyinText(std::string_view syllables) {
    MatchText out;
    bool wordStart = true;
    for (const char c : syllables) {
        if (separates(c)) {
            wordStart = true;
            continue;
        }
        // The offset is taken in the joined text, before the letter is added: "wei xin" gets word
        // starts 0 and 3, so "xin" matches at a word start.
        if (wordStart) out.wordStarts.push_back(offset(out.folded.size()));
        wordStart = false;
        out.folded.push_back(fold(c));
    }
    return out;
}

MatchText pinyinInitials(std::string_view syllables) {
    MatchText out;
    bool wordStart = true;
    for (const char c : syllables) {
        if (separates(c)) {
            wordStart = true;
        } else if (wordStart) {
            out.wordStarts.push_back(offset(out.folded.size()));
            out.folded.push_back(fold(c));
            wordStart = false;
        }
    }
    return out;
}

double frecency(const RowUse& use, std::int64_t now) {
    if (use.count <= 0) return 0;
    // A last use later than now counts as just now, so the weight never exceeds the count.
    const double age = static_cast<double>(std::max<std::int64_t>(0, now - use.lastUsed));
    // Four uses, the last of them six days (two half-lives) ago, weigh 4 * 1/4 = 1, as much as a
    // single use right now.
    return use.count * std::exp2(-age / static_cast<double>(kUseHalfLifeSeconds));
}

// The query must already be folded; a capital letter in it would match nothing.
int matchRank(std::string_view query, const LauncherRow& row) {
    if (query.empty()) return -1;
    MatchClass best = kNoMatch;
    int field = kFields;
    const auto consider = [&](MatchClass found, int which) {
        if (found < best || (found == best && which < field)) {
            best = found;
            field = which;
        }
    };
    // Letters in order find applications by their names ("ffx" is Firefox);
    // in a long earlier line or path nearly any letters are in order.
    const bool inOrderCounts = row.kind == RowKind::Application;
    consider(classify(row.name, query, inOrderCounts), kNameField);
    if (!row.otherName.empty()) consider(classify(row.otherName, query, inOrderCounts), kNameField);
    if (!row.pinyin.empty()) {
        consider(classify(row.pinyin, query, inOrderCounts), kNameField);
        consider(classify(row.initials, query, false), kNameField);
    }
    // A prefix of a name is already the best rank, 0, so the other fields need not be searched.
    if (best > kPrefix) consider(classify(row.genericName, query, false), kGenericField);
    if (best > kPrefix) consider(classify(row.keywords, query, false), kKeywordField);
    if (best == kNoMatch) return -1;
    // The class outweighs the field: a word start in the generic name gives 1 * 3 + 1 = 4 and
    // beats a substring of the name, 2 * 3 + 0 = 6.
    return static_cast<int>(best) * kFields + field;
}

std::vector<const LauncherRow*> rankRows(std::string_view query, const std::vector<LauncherRow>& rows,
                                         const RowUses& uses, std::int64_t now, std::size_t limit) {
    struct Found {
        const LauncherRow* row;
        int rank;
        double weight;
    };
    std::vector<Found> found;
    const std::string folded = foldText(query);
    if (folded.empty()) return {};
    std::unordered_set<std::string_view> seenKeys;
    for (const LauncherRow& row : rows) {
        // The key is taken before matching, so a later row with the same key is dropped even when
        // the earlier one does not match. Rows without a key are never merged.
        if (!row.useKey.empty() && !seenKeys.insert(row.useKey).second) continue;
        const int rank = matchRank(folded, row);
        if (rank < 0) continue;
        const auto use = uses.find(row.useKey);
        found.push_back({&row, rank, use == uses.end() ? 0.0 : frecency(use->second, now)});
    }
    const auto better = [](const Found& a, const Found& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.weight != b.weight) return a.weight > b.weight;
        if (a.row->kind != b.row->kind) return a.row->kind < b.row->kind;
        if (a.row->title.size() != b.row->title.size()) return a.row->title.size() < b.row->title.size();
        return a.row->title < b.row->title;
    };
    const std::size_t shown = std::min(limit, found.size());
    // Only the rows to be shown are put in order; the rest stay unsorted behind them.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(shown), found.end(), better);
    std::vector<const LauncherRow*> out;
    out.reserve(shown);
    // The pointers lead into the caller's rows and hold only while that vector is alive and
    // unchanged.
    for (std::size_t i = 0; i < shown; ++i) out.push_back(found[i].row);
    return out;
}

}  // namespace zephyr::commandbox
