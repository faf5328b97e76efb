// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program reads its own files and where it writes. A portable folder
// (one this user may write to) holds both. An installed copy keeps its files
// read-only, its skins and help text apart from its programs, and writes "lnk",
// "playlist" and the user's own skins under the user's data folder instead.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr {

// Written into the program folder by the installer. Root may write anywhere,
// so the folder's permissions alone cannot tell a system install.
inline constexpr std::string_view kSystemInstallMarker = "system-install";
// Below the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
inline constexpr std::string_view kDataFolderName = "Zephyr";

struct ProgramFolders {
    std::filesystem::path programFolder;   // the executable and its engine module
    std::filesystem::path dataFolder;      // what the program makes: lnk, playlist, the user's skins
    std::filesystem::path resourceFolder;  // "skin/": the shipped skins, the help text, the tray icon
    std::filesystem::path newsProgram;     // Bluebird

    // All in one folder, as a copy that can write beside itself has them.
    static ProgramFolders portable(const std::filesystem::path& folder);
    // An installed copy's folders, laid out as `cmake --install` lays them out.
    static ProgramFolders installedCopy(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& dataFolder);
    bool installed() const { return dataFolder != programFolder; }
    // Laid out by the installer, each part in its own folder (and Bluebird perhaps not installed).
    bool systemLayout() const { return resourceFolder != programFolder; }
    // The folders holding a "skin" folder, the one whose skins win first.
    std::vector<std::filesystem::path> skinBases() const;
    std::filesystem::path trayIconFile() const { return resourceFolder / "skin" / "other" / "run.ico"; }
};

// What the decision reads of the environment; empty means unset.
struct DataEnvironment {
    std::string xdgDataHome;
    std::string home;
};

// This process's environment (HOME, else the user's entry; XDG_DATA_HOME).
DataEnvironment dataEnvironment();

using WritableProbe = std::function<bool(const std::filesystem::path&)>;

// The folders for a program folder. A relative XDG_DATA_HOME counts as unset.
// With neither a usable XDG_DATA_HOME nor a home the data stays in the program
// folder, where writing fails as loudly as it does for any read-only folder.
ProgramFolders decideProgramFolders(const std::filesystem::path& programFolder, const DataEnvironment& environment,
                                    const WritableProbe& mayWrite);

// The decision with this process's environment and user.
ProgramFolders programFoldersFor(const std::filesystem::path& programFolder);

}  // namespace zephyr
