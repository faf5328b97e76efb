// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolders.h"

#include "core/InstallLayout.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace zephyr {

namespace fs = std::filesystem;

ProgramFolders ProgramFolders::portable(const fs::path& folder) {
    return {folder, folder, folder, folder / "skin" / "other" / "Bluebird"};
}

ProgramFolders ProgramFolders::installedCopy(const fs::path& programFolder, const fs::path& dataFolder) {
    return {programFolder, dataFolder, (programFolder / kInstalledResourcesFromProgram).lexically_normal(),
            programFolder / kInstalledNewsProgram};
}

std::vector<fs::path> ProgramFolders::skinBases() const {
    if (!installed()) return {resourceFolder};
    return {dataFolder, resourceFolder};
}

ProgramFolders decideProgramFolders(const fs::path& programFolder, const DataEnvironment& environment,
                                    const WritableProbe& mayWrite) {
    std::error_code ec;
    const bool marked = fs::exists(programFolder / kSystemInstallMarker, ec);
    if (!marked && mayWrite(programFolder)) return ProgramFolders::portable(programFolder);

    fs::path dataHome;
    if (const fs::path xdg(environment.xdgDataHome); xdg.is_absolute()) dataHome = xdg;
    else if (!environment.home.empty()) dataHome = fs::path(environment.home) / ".local" / "share";
    // With nowhere else to write, the program writes where it is, and fails there.
    const fs::path data = dataHome.empty() ? programFolder : (dataHome / kDataFolderName).lexically_normal();
    if (marked) return ProgramFolders::installedCopy(programFolder, data);
    // A folder this user may not write to but without the mark is a portable
    // folder put somewhere shared: its own files are all still beside it.
    ProgramFolders folders = ProgramFolders::portable(programFolder);
    folders.dataFolder = data;
    return folders;
}

DataEnvironment dataEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    DataEnvironment environment{variable("XDG_DATA_HOME"), variable("HOME")};
    if (environment.home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) environment.home = user->pw_dir;
    return environment;
}

ProgramFolders programFoldersFor(const fs::path& programFolder) {
    const DataEnvironment environment = dataEnvironment();
    // The effective user is the one whose writes would fail.
    const auto mayWrite = [](const fs::path& folder) {
        return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    };
    return decideProgramFolders(programFolder, environment, mayWrite);
}

}  // namespace zephyr
