// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What counts as media or a playlist, in every place that decides it: the
// box's typed lines and hand-overs (by the last four characters, in exactly
// these spellings), a dropped folder's listing and the open dialog (by
// extension, letter case ignored). The first part of each list is the formats
// the box always played; after it come the open audio formats a Linux desktop
// holds (Ogg, Opus, AAC).
#include <array>
#include <string_view>

namespace zephyr {

// Line tails (last four characters) of media files and playlists.
inline constexpr std::array<std::string_view, 42> kMediaEndings = {
    ".mp3",
    ".Mp3",
    ".MP3",
    ".wma",
    ".Wma",
    ".WMA",
    ".mid",
    ".Mid",
    ".MID",
    ".wav",
    ".Wav",
    ".WAV",
    ".wpl",
    ".Wpl",
    ".WPL",
    ".m3u",
    ".M3u",
    ".M3U",
    ".asx",
    ".Asx",
    ".ASX",
    ".ape",
    ".Ape",
    ".APE",
    "flac",
    "Flac",
    "FLAC",
    // Ogg Vorbis, Ogg audio, Opus ("opus" like "flac": four letters, no dot), AAC in MP4 and raw.
    ".ogg",
    ".Ogg",
    ".OGG",
    ".oga",
    ".Oga",
    ".OGA",
    "opus",
    "Opus",
    "OPUS",
    ".m4a",
    ".M4a",
    ".M4A",
    ".aac",
    ".Aac",
    ".AAC",
};

// Extensions of the files a dropped folder plays (any letter case).
inline constexpr std::array<std::string_view, 11> kFolderMediaExtensions = {
    ".wma", ".mp3", ".wav", ".mid", ".ape", ".flac", ".ogg", ".oga", ".opus", ".m4a", ".aac",
};

// The open dialog's filter: description and pattern pairs, the first chosen.
inline constexpr std::string_view kOpenMediaFilter =
    "All File(ALL Type)| *.mp3;*.wma;*.wav;*.mid;*.midi;*.wpl;*.m3u;*.asx;*.ape;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac"
    "|MP3 File| *.mp3|WMA File| *.wma|WAV File| *.wav|MIDI File| *.mid;*.midi|APE File| *.ape|FLAC File| *.flac"
    "|Ogg File| *.ogg;*.oga|Opus File| *.opus|AAC File| *.m4a;*.aac|Playlist File| *.wpl;*.m3u;*.asx";

}  // namespace zephyr
