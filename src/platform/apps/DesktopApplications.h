// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the installed applications' desktop entries through GIO, as the
// freedesktop.org desktop entry rules have them: the data folders in order (an entry
// shadows one of the same desktop id in a later folder), NoDisplay, Hidden,
// OnlyShowIn/NotShowIn and TryExec honoured, names in the user's language.
#include "platform/apps/ApplicationEntry.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _XDisplay;

namespace zephyr::platform {

class PinyinSpeller;

// The most a desktop entry may hold; a larger file is skipped (as the shortcut
// folder's are refused).
inline constexpr std::size_t kMaxDesktopEntryBytes = 1024 * 1024;

// A desktop entry's bytes, or nullopt when it is unreadable, no plain file or
// larger than kMaxDesktopEntryBytes.
std::optional<std::string> readDesktopEntryBytes(const std::filesystem::path& file);

// $XDG_DATA_HOME/applications (else ~/.local/share/applications), then
// applications/ of each of $XDG_DATA_DIRS (else /usr/local/share:/usr/share).
std::vector<std::filesystem::path> applicationFolders();

// The entry an application's desktop file text makes, or nullopt when it is
// no application the user should see (not an application, hidden, not for
// this desktop, TryExec not found, no name, a NUL byte, too large).
std::optional<ApplicationEntry> applicationFromText(std::string_view text, std::string desktopId,
                                                    std::string desktopFile, const PinyinSpeller& pinyin);

// Every application of the folders, sorted by name.
std::vector<ApplicationEntry> readApplications(const std::vector<std::filesystem::path>& folders,
                                               const PinyinSpeller& pinyin);

// Starts an application's desktop file through GIO: field codes, Terminal=true
// in a terminal, Path=, DBusActivatable. False (and why) when nothing started.
// With StartupNotify=true the desktop is told of the start on Qt's X display.
bool launchDesktopFile(const std::string& desktopFile, std::string* why = nullptr);
// The same, told on `display` (null: not told).
bool launchDesktopFile(const std::string& desktopFile, _XDisplay* display, std::string* why = nullptr);

}  // namespace zephyr::platform
