// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own lyric folders, searched when no lyric file lies beside a song,
// and the names lyric files have in them. Linux lyric tools keep their files in
// ~/.lyrics as "<artist> - <title>.lrc"; Zephyr keeps its own beside its data.
#include "core/ProgramFolders.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr {

// In the order they are tried: ~/.lyrics, then $XDG_DATA_HOME/Zephyr/lyrics
// (~/.local/share when XDG_DATA_HOME is unset or relative). A folder whose
// base is unknown (no home) is left out.
std::vector<std::string> userLyricFolders(const DataEnvironment& environment);

// Where a lyric file handed over for a song in a folder we may not write is
// kept: $XDG_DATA_HOME/Zephyr/lyrics; "" when there is no such folder.
std::string keptLyricsFolder(const DataEnvironment& environment);

// "<artist> - <title>.lrc" as one file name of a lyric folder. The tags are
// outside input: a "/" in them becomes "_", and nothing is made when either is
// empty, when they hold a NUL or a line end, when the name would be hidden,
// or when it is too long to be a file name.
std::optional<std::string> taggedLyricFileName(std::string_view artist, std::string_view title);

// "<file name without its ending>.lrc" of a song's path or address (a.b.mp3 ->
// a.b.lrc; "song" -> song.lrc); nullopt for a name that would be hidden or empty.
std::optional<std::string> songLyricFileName(std::string_view songPath);

}  // namespace zephyr
