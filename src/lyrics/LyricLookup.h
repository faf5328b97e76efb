// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the lyric file of the playing song, and when to look. The rules are
// plain functions over a small file test, so they run without a player or a
// settings file: the caller reads the song's source and the stored "MusicPath"
// value, and carries out the outcome.
#include "core/PlayState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::lyrics {

// The one file question the lookup asks.
class LyricFileProbe {
public:
    virtual ~LyricFileProbe() = default;
    // The ordinary file (a link to one counts; a folder, pipe or device does
    // not) named `path`: that exact name when there is one, otherwise the entry
    // of its folder whose name differs from it only in the case of its ASCII
    // letters (lyric files come from systems that ignore case: Song.LRC beside
    // Song.mp3); of several such, the first in the byte order of their names
    // ("Song.LRC" before "Song.lrc" before "song.lrc"). nullopt when none.
    virtual std::optional<std::string> ordinaryFile(const std::string& path) const = 0;
};

// The machine's own files.
class RealLyricFileProbe final : public LyricFileProbe {
public:
    std::optional<std::string> ordinaryFile(const std::string& path) const override;
};

enum class LookupOutcome {
    NotLocal,       // the source is no path on this machine (a stream, say)
    NoLyrics,       // no lyric file beside the song
    AlreadyLoaded,  // the stored base names this song: its lines are loaded
    Load,           // read `lyricFile` into the list; store `base`
};

struct LyricLookup {
    LookupOutcome outcome = LookupOutcome::NoLyrics;
    // The song's path without its extension, as the source spells it (kept in
    // "MusicPath"); set for AlreadyLoaded and Load.
    std::string base;
    // The file to read, "~/" put in for the home folder and its name as the
    // folder spells it; set for Load.
    std::string lyricFile;
    bool operator==(const LyricLookup&) const = default;
};

// Where else to look when no lyric file lies beside the song: each folder in
// order, in it "<artist> - <title>.lrc" from the song's tags, then the song's
// file name without its ending plus ".lrc" (both found as
// LyricFileProbe::ordinaryFile says).
struct UserLyricSearch {
    std::vector<std::string> folders;
    std::string artist;
    std::string title;
};

// The lyric file of `source`, the playing media's address. Only a local path
// ("/..." or "~/...", `home` standing for "~") has one. Two names are tried:
// the source without its last 4 characters plus ".lrc" (song.mp3 -> song.lrc),
// then without its last 5 (song.flac -> song.lrc; Hello.mp3 -> Hell.lrc). Each
// name is found as LyricFileProbe::ordinaryFile says (exact spelling first, then
// in any letter case) before the next is tried. A name counts only when it is
// an ordinary file and not hidden (starts with "."). A found base equal to
// `storedMusicPath` (exactly) is AlreadyLoaded. When neither is there, the
// user's folders of `user` are tried; a file found there has its path less
// ".lrc" as its base. No file read.
LyricLookup lookUpLyrics(std::string_view source, std::string_view storedMusicPath, std::string_view home,
                         const LyricFileProbe& files, const UserLyricSearch& user = {});

// What "MusicPath" must hold after a lookup, or nullopt to leave it as it is.
// A load stores its base. NotLocal and NoLyrics clear the lyric list, and a
// cleared list also empties "MusicPath": otherwise it would still name the last
// song whose lines were loaded, and when that song played again the lookup
// would take its lyrics for loaded and show none.
std::optional<std::string> musicPathAfter(const LyricLookup& lookup, std::string_view storedMusicPath);

// What "MusicPath" holds after the lyric list was cleared for any other reason
// (an address played from the box or the open-address dialog), for the same
// reason: the next lookup of any song then reads its file again.
inline constexpr std::string_view kMusicPathAfterClearing = "";

// The half-second tick looks during a song's first four seconds only: position
// "00:00" to "00:03".
bool startTickLooksUp(std::string_view position);

// The ten-second check looks only while music plays (`playState`, as the
// player reports it, is player::PlayState::Playing).
bool playingCheckLooksUp(player::PlayState playState);

}  // namespace zephyr::lyrics
