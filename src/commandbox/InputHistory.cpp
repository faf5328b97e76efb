// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/InputHistory.h"

#include "commandbox/Vocabulary.h"
#include "settings/AtomicFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace zephyr::commandbox {

namespace {

constexpr std::array<std::pair<HistoryKind, std::string_view>, 6> kKindNames = {{
    {HistoryKind::Line, "line"},
    {HistoryKind::Run, "run"},
    {HistoryKind::Baidu, "baidu"},
    {HistoryKind::Google, "google"},
    {HistoryKind::Music, "music"},
    {HistoryKind::Application, "app"},
}};

std::string_view kindName(HistoryKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "line";
}

std::optional<HistoryKind> kindNamed(std::string_view name) {
    for (const auto& [k, n] : kKindNames)
        if (n == name) return k;
    return std::nullopt;
}

template <typename T>
std::optional<T> number(std::string_view text) {
    T value{};
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next field up to a tab; false when there is none.
bool takeField(std::string_view& rest, std::string_view& field) {
    const auto tab = rest.find('\t');
    if (tab == std::string_view::npos) return false;
    field = rest.substr(0, tab);
    rest.remove_prefix(tab + 1);
    return true;
}

bool keepable(std::string_view text) {
    return !text.empty() && text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

void removeText(std::vector<HistoryEntry>& entries, HistoryKind kind, std::string_view text) {
    std::erase_if(entries, [&](const HistoryEntry& e) { return e.kind == kind && e.text == text; });
}

void keepNewest(std::vector<HistoryEntry>& entries) {
    if (entries.size() > kMaxHistoryEntries)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
}

}  // namespace

HistoryKind historyKindOfMode(std::string_view caption) {
    if (caption == kRunModeCaption) return HistoryKind::Run;
    if (caption == kBaiduModeCaption) return HistoryKind::Baidu;
    if (caption == kGoogleModeCaption) return HistoryKind::Google;
    if (caption == kMusicModeCaption) return HistoryKind::Music;
    return HistoryKind::Line;
}

std::string_view modeCaptionOf(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Run: return kRunModeCaption;
    case HistoryKind::Baidu: return kBaiduModeCaption;
    case HistoryKind::Google: return kGoogleModeCaption;
    case HistoryKind::Music: return kMusicModeCaption;
    default: return {};
    }
}

std::vector<HistoryEntry> parseHistory(std::string_view bytes) {
    std::vector<HistoryEntry> entries;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view rest = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        std::string_view kindField, timeField, countField;
        if (!takeField(rest, kindField) || !takeField(rest, timeField) || !takeField(rest, countField)) continue;
        const auto kind = kindNamed(kindField);
        const auto lastUsed = number<std::int64_t>(timeField);
        const auto count = number<int>(countField);
        if (!kind || !lastUsed || !count || *count < 1 || !keepable(rest)) continue;
        removeText(entries, *kind, rest);
        entries.push_back({*kind, std::string(rest), *lastUsed, *count});
    }
    keepNewest(entries);
    return entries;
}

std::string formatHistory(const std::vector<HistoryEntry>& entries) {
    std::string out;
    for (const HistoryEntry& e : entries) {
        out += kindName(e.kind);
        out += '\t';
        out += std::to_string(e.lastUsed);
        out += '\t';
        out += std::to_string(e.count);
        out += '\t';
        out += e.text;
        out += '\n';
    }
    return out;
}

std::string useKey(HistoryKind kind, std::string_view text) {
    std::string key(kindName(kind));
    key += ':';
    key += text;
    return key;
}

std::filesystem::path historyFile() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative folder counts as unset, as the base directory rules have it.
    if (state && *state == '/') return std::filesystem::path(state) / "Zephyr" / "history";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local" / "state" / "Zephyr" / "history";
}

const std::vector<HistoryEntry>& InputHistory::entries() {
    if (!entries_) {
        settings::removeStaleTemporaryFiles(file_);  // what a write killed half-way left
        const auto bytes = settings::readWholeFile(file_, kMaxHistoryBytes);
        entries_ = bytes ? parseHistory(*bytes) : std::vector<HistoryEntry>{};
    }
    return *entries_;
}

bool InputHistory::record(HistoryKind kind, std::string_view text, std::int64_t now) {
    if (!keepable(text)) return false;
    entries();
    int count = 1;
    for (const HistoryEntry& e : *entries_)
        if (e.kind == kind && e.text == text) count = e.count + 1;
    removeText(*entries_, kind, text);
    entries_->push_back({kind, std::string(text), now, count});
    keepNewest(*entries_);
    return write();
}

bool InputHistory::clear() {
    entries_ = std::vector<HistoryEntry>{};
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return !ec;
}

RowUses InputHistory::uses() {
    RowUses out;
    for (const HistoryEntry& e : entries()) out[useKey(e.kind, e.text)] = {e.lastUsed, e.count};
    return out;
}

bool InputHistory::write() {
    // What the user typed is theirs alone, as a shell's history is: a folder
    // made here is the owner's only.
    std::error_code ec;
    if (std::filesystem::create_directories(file_.parent_path(), ec))
        std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all, ec);
    return settings::replaceFileAtomically(file_, formatHistory(*entries_));
}

std::optional<HistoryEntry> HistorySteps::step(const std::vector<HistoryEntry>& lines, bool older) {
    const auto isLine = [&](std::size_t i) { return lines[i].kind != HistoryKind::Application; };
    std::size_t at = position_.value_or(lines.size());
    if (older) {
        while (at > 0) {
            --at;
            if (isLine(at)) {
                position_ = at;
                return lines[at];
            }
        }
        // Nothing older: stay on the oldest line shown.
        if (position_) return lines[*position_];
        return std::nullopt;
    }
    if (!position_) return std::nullopt;
    while (++at < lines.size())
        if (isLine(at)) {
            position_ = at;
            return lines[at];
        }
    position_.reset();
    return std::nullopt;
}

}  // namespace zephyr::commandbox
