// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autostart entry on disk for the running executable: whether it is there
// and starts this copy, and writing or removing it.
#include <filesystem>
#include <string>

namespace zephyr::tray {

// Where the entry goes, from XDG_CONFIG_HOME and HOME of this process.
std::filesystem::path loginStartFile();

// The real path of the running executable, symbolic links resolved.
std::string thisExecutable();

// Whether the entry is there and starts `executable`.
bool loginStartIsOn(const std::string& executable);

// Writes the entry for `executable` (in one step, its folder made when
// missing), or removes it. A failure is logged; returns whether it worked.
bool setLoginStart(bool on, const std::string& executable);

}  // namespace zephyr::tray
