// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the rows of the box's list come from: installed applications, the
// shortcut folder, the named playlists and earlier lines in no mode; programs
// on PATH and earlier run-mode lines in run mode.
#include "commandbox/InputHistory.h"
#include "commandbox/LauncherRanking.h"
#include "platform/apps/ApplicationEntry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::commandbox {

// The list's rows in no mode. Applications, shortcuts and playlists come before
// the history, so an earlier line that names one of them shows as that row.
std::vector<LauncherRow> boxRows(const std::vector<platform::ApplicationEntry>& applications,
                                 const std::filesystem::path& dataFolder, const std::vector<HistoryEntry>& history);

// The list's rows in run mode.
std::vector<LauncherRow> runModeRows(const std::vector<std::string>& programs,
                                     const std::vector<HistoryEntry>& history);

// The names under which the shortcut folder's shortcuts open (the file names
// without their shortcut ending), and the named playlists of the playlist
// folder (the working list left out), each sorted.
std::vector<std::string> shortcutNames(const std::filesystem::path& shortcutFolder);
std::vector<std::string> playlistNames(const std::filesystem::path& playlistFolder);

// The programs a command line can name: executable files in the folders of a
// PATH value, each name once (the first folder's), sorted.
std::vector<std::string> programsOnPath(std::string_view pathValue);

// Whether the list is offered under a mode caption: in no mode and run mode.
bool listOffered(std::string_view modeCaption);

}  // namespace zephyr::commandbox
