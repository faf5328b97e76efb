// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user confirmed and chose in the box, kept across runs in
// $XDG_STATE_HOME/Zephyr/history (~/.local/state/Zephyr/history): newest last,
// one a line, each text once, at most kMaxHistoryEntries.
//
// A line of the file is "kind<TAB>last use<TAB>uses<TAB>text": the kind says
// what choosing it again does ("line" a line confirmed in no mode, "run",
// "baidu", "google" and "music" one given in that mode, "app" an application
// chosen by its desktop id). The text comes last and holds no line break, so a
// typed tab cannot be taken for a field.
#include "commandbox/LauncherRanking.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::commandbox {

enum class HistoryKind { Line, Run, Baidu, Google, Music, Application };

struct HistoryEntry {
    HistoryKind kind = HistoryKind::Line;
    std::string text;
    std::int64_t lastUsed = 0;  // seconds since the epoch
    int count = 1;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::size_t kMaxHistoryEntries = 1000;
// A larger file is not ours (a thousand lines are far less): it is left unread.
inline constexpr std::size_t kMaxHistoryBytes = 4 * 1024 * 1024;

// The kind of a line confirmed under a mode caption, and the caption of a kind.
HistoryKind historyKindOfMode(std::string_view modeCaption);
std::string_view modeCaptionOf(HistoryKind kind);

// The entries a file's bytes hold, oldest first. Lines that are not entries
// are skipped; of a text given twice the later entry stays.
std::vector<HistoryEntry> parseHistory(std::string_view bytes);
std::string formatHistory(const std::vector<HistoryEntry>& entries);

// The key under which a row's uses are counted: "kind:text".
std::string useKey(HistoryKind kind, std::string_view text);

// $XDG_STATE_HOME/Zephyr/history, else ~/.local/state/Zephyr/history.
std::filesystem::path historyFile();

class InputHistory {
public:
    explicit InputHistory(std::filesystem::path file) : file_(std::move(file)) {}

    // Read from the file on first use.
    const std::vector<HistoryEntry>& entries();
    // The entry goes to the end with one use more; the file is replaced.
    // A text with a line break or a NUL byte is not kept. False when the file
    // could not be written (the entry stays for this run).
    bool record(HistoryKind kind, std::string_view text, std::int64_t now);
    // Forgets everything, the file too.
    bool clear();
    RowUses uses();
    const std::filesystem::path& file() const { return file_; }

private:
    bool write();
    std::filesystem::path file_;
    std::optional<std::vector<HistoryEntry>> entries_;
};

// Stepping through earlier lines with Up and Down, as in a shell: Up goes back
// one line, Down forward; forward past the newest is the empty line again.
class HistorySteps {
public:
    // The entry to show after Up (older) or Down (newer); nullopt for the
    // empty line. `lines` are the history's entries, oldest first; entries of
    // chosen applications are stepped over.
    std::optional<HistoryEntry> step(const std::vector<HistoryEntry>& lines, bool older);
    bool stepping() const { return position_.has_value(); }
    void reset() { position_.reset(); }

private:
    std::optional<std::size_t> position_;  // index into the lines while stepping
};

}  // namespace zephyr::commandbox
