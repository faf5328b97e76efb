// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricLookup.h"

#include "core/FindIgnoringCase.h"
#include "core/LyricFolders.h"
#include "core/Vocabulary.h"
#include "text/HomePath.h"
#include "text/Utf8.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace zephyr::lyrics {

namespace {

constexpr std::string_view kLyricExtension = ".lrc";

// The lyric file `dropped` characters shorter than the source, or nullopt when
// that name cannot be one: too short a source, a base that is no longer a local
// path ("/abc" minus four is ""), or a hidden name.
std::optional<std::string> candidateBase(std::string_view source, std::size_t sourceChars, std::size_t dropped) {
    // The counts are unsigned: 3 minus 4 would wrap to a huge number instead of going below zero.
    if (sourceChars < dropped) return std::nullopt;
    // Cut by characters, not bytes, so a character of several bytes is not split.
    std::string base = text::firstChars(source, sourceChars - dropped);
    if (!isLocalPath(base)) return std::nullopt;
    const std::size_t slash = base.rfind('/');
    const std::string_view name = std::string_view(base).substr(slash + 1);
    if (name.empty()) return std::nullopt;  // the name would be ".lrc": hidden
    if (name.front() == '.') return std::nullopt;
    return base;
}

}  // namespace

std::optional<std::string> RealLyricFileProbe::ordinaryFile(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    const std::filesystem::path wanted(path);
    // The test follows links, so a link to a regular file passes; an entry whose status cannot be
    // had is passed over rather than throwing.
    const auto found = findIgnoringCase(wanted.parent_path(), wanted.filename().string(), [](const auto& entry) {
        std::error_code ec;
        return std::filesystem::is_regular_file(entry, ec);
    });
    if (!found) return std::nullopt;
    return found->string();
}

LyricLookup lookUpLyrics(std::string_view source, std::string_view storedMusicPath, std::string_view home,
                         const LyricFileProbe& files, const UserLyricSearch& user) {
    if (!isLocalPath(source)) return {LookupOutcome::NotLocal, {}, {}};
    // A NUL would cut the name short on its way to the system: no file has it.
    if (source.find('\0') != std::string_view::npos) return {};
    const bool fromHome = source.starts_with("~/");
    if (fromHome && home.empty()) return {};

    const std::size_t sourceChars = text::charCount(source);
    // For /m/Hello.mp3 (12 characters) the first round asks for /m/Hello.lrc, the second for
    // /m/Hell.lrc.
    for (const std::size_t dropped : std::array<std::size_t, 2>{4, 5}) {
        auto base = candidateBase(source, sourceChars, dropped);
        if (!base) continue;
        std::string file = *base + std::string(kLyricExtension);
        // Only the file asked for gets the real home folder. `base` keeps the source's "~/", since
        // that spelling is stored and compared at the next lookup.
        if (fromHome) file = text::expandHome(file, home);
        auto found = files.ordinaryFile(file);
        if (!found) continue;
        // Compared only after the file was found: when a loaded song's lyric file has gone, this
        // name no longer yields AlreadyLoaded.
        if (*base == storedMusicPath) return {LookupOutcome::AlreadyLoaded, std::move(*base), {}};
        return {LookupOutcome::Load, std::move(*base), std::move(*found)};
    }

    std::vector<std::string> names;
    if (auto tagged = taggedLyricFileName(user.artist, user.title)) names.push_back(std::move(*tagged));
    if (auto own = songLyricFileName(source)) names.push_back(std::move(*own));
    // Folders outrank names: the song's own file name in the first folder wins over the tagged
    // name in the second.
    for (const std::string& folder : user.folders) {
        if (folder.empty()) continue;
        for (const std::string& name : names) {
            std::string file = (std::filesystem::path(folder) / name).string();
            auto found = files.ordinaryFile(file);
            if (!found) continue;
            // Taken from the name asked for, not the one found: for "A - B.LRC" on disk the base
            // still ends in "A - B", so the next lookup builds the same base and can match it.
            std::string base = file.substr(0, file.size() - kLyricExtension.size());
            if (base == storedMusicPath) return {LookupOutcome::AlreadyLoaded, std::move(base), {}};
            return {LookupOutcome::Load, std::move(base), std::move(*found)};
        }
    }
    return {};
}

std::optional<std::string> musicPathAfter(const LyricLookup& lookup, std::string_view storedMusicPath) {
    switch (lookup.outcome) {
    case LookupOutcome::Load: return lookup.base;
    // The stored value already equals the base, so there is nothing to write.
    case LookupOutcome::AlreadyLoaded: return std::nullopt;
    case LookupOutcome::NotLocal:
    case LookupOutcome::NoLyrics:
        // Written only when it changes: the check runs every ten seconds.
        if (storedMusicPath == kMusicPathAfterClearing) return std::nullopt;
        return std::string(kMusicPathAfterClearing);
    }
    // Reached only by a value outside the enum.
    return std::nullopt;
}

// Compared as exact text, so an empty position or "100:01" is no match.
bool startTickLooksUp(std::string_view position) {
    static constexpr std::array<std::string_view, 4> kFirstSeconds = {"00:00", "00:01", "00:02", "00:03"};
    for (const auto second : kFirstSeconds)
        if (position == second) return true;
    return false;
}

bool playingCheckLooksUp(player::PlayState playState) { return playState == player::PlayState::Playing; }

}  // namespace zephyr::lyrics
