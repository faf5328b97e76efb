// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: every remembered value lives in one INI file, written at
// each change, so the file is always the truth. It is parsed once and again
// only when it changed on disk (see ProfileCache.h): another copy of the
// program or an editor changing it is seen at the next read.
#include <filesystem>
#include <string>
#include <string_view>

namespace zephyr::settings {

// $windir/Zephyr.dat when "windir" is set, otherwise Zephyr.dat in the user's
// configuration folder. Looked up again on every call.
std::filesystem::path settingsFilePath();

// At most 127 bytes of the stored value, spaces trimmed; "" for anything missing
// or unreadable.
std::string readSetting(std::string_view section, std::string_view key);

// The same read from another INI file of the same rules (a skin's skin.ini).
std::string readProfileValue(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Stores at most 128 characters of the value; true when the file was written
// (or already held the value). A refused write is logged (see ProblemLog.h).
bool writeSetting(std::string_view section, std::string_view key, std::string_view value);

// Clears away temporary files that writes killed half-way left beside the
// settings file. Meant for start-up.
void removeLeftoverTemporaryFiles();

// "True" is the only text that means on.
inline bool isOn(std::string_view value) { return value == "True"; }
inline const char* onOff(bool on) { return on ? "True" : "False"; }

inline constexpr std::string_view kSection = "Option";

}  // namespace zephyr::settings
