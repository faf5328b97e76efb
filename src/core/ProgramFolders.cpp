// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolders.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace zephyr {

namespace fs = std::filesystem;

// Settles where data is written, and derives the skin search order from that. The process's
// environment and user are gathered first, then handed to a decision that itself asks the disk
// only about the marker. Equal folders mean a portable copy, so one skin base is enough.
std::vector<fs::path> ProgramFolders::skinBases() const {
    if (!installed()) return {programFolder};
    return {dataFolder, programFolder};
}

ProgramFolders decideProgramFolders(const fs::path& programFolder, const DataEnvironment& environment,
                                    const WritableProbe& mayWrite) {
    std::error_code ec;
    const bool marked = fs::exists(programFolder / kSystemInstallMarker, ec);
    // With the marker present the probe is not even called.
    if (!marked && mayWrite(programFolder)) return ProgramFolders::portable(programFolder);

    fs::path dataHome;
    // An empty or relative value falls through to the home: "/home/u" gives
    // "/home/u/.local/share".
    if (const fs::path xdg(environment.xdgDataHome); xdg.is_absolute()) dataHome = xdg;
    else if (!environment.home.empty()) dataHome = fs::path(environment.home) / ".local" / "share";
    if (dataHome.empty()) return ProgramFolders::portable(programFolder);
    return {programFolder, (dataHome / kDataFolderName).lexically_normal()};
}

ProgramFolders programFoldersFor(const fs::path& programFolder) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // A null pointer must not reach std::string, so an unset variable becomes empty.
        return std::string(value ? value : "");
    };
    DataEnvironment environment{variable("XDG_DATA_HOME"), variable("HOME")};
    // Without HOME, the real user's password entry supplies the home.
    if (environment.home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) environment.home = user->pw_dir;
    // The effective user is the one whose writes would fail.
    const auto mayWrite = [](const fs::path& folder) {
        return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    };
    return decideProgramFolders(programFolder, environment, mayWrite);
}

}  // namespace zephyr
