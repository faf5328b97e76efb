// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DesktopBrowserEntry.h"

#include "core/process/DesktopEntry.h"
#include "text/Ascii.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zephyr::browser {

namespace {

// An unset variable and an empty one both come back as "", so the empty() checks in
// fromEnvironment give both the same default.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Empty pieces are left out: "/a::/b:" split at ':' gives "/a" and "/b". When no separator is
// left, the end is clamped to the text's size, which takes the last piece and pushes start past
// the end, so the loop stops.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(sep, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A file that cannot be opened reads as "", just like an empty one, so the lookups below move on
// to the next folder without an error.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Stripping '\r' as well lets lists with Windows line ends match.
std::string trim(std::string_view s) { return std::string(text::trimmed(s, " \t\r")); }

}  // namespace

XdgFolders XdgFolders::fromEnvironment() {
    XdgFolders f;
    const std::string home = env("HOME");
    const std::string configHome = env("XDG_CONFIG_HOME");
    f.configDirs.emplace_back(configHome.empty() ? std::filesystem::path(home) / ".config"
                                                 : std::filesystem::path(configHome));
    const std::string configDirs = env("XDG_CONFIG_DIRS");
    for (const auto& d : split(configDirs.empty() ? "/etc/xdg" : configDirs, ':')) f.configDirs.emplace_back(d);
    const std::string dataHome = env("XDG_DATA_HOME");
    f.dataDirs.emplace_back(dataHome.empty() ? std::filesystem::path(home) / ".local/share"
                                             : std::filesystem::path(dataHome));
    const std::string dataDirs = env("XDG_DATA_DIRS");
    for (const auto& d : split(dataDirs.empty() ? "/usr/local/share:/usr/share" : dataDirs, ':'))
        f.dataDirs.emplace_back(d);
    // The names become parts of file names in defaultBrowserEntry, so "GNOME" has to turn into
    // "gnome" to find gnome-mimeapps.list.
    for (auto name : split(env("XDG_CURRENT_DESKTOP"), ':')) {
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        f.desktopNames.push_back(name);
    }
    return f;
}

std::string defaultBrowserEntry(const XdgFolders& folders) {
    // The order of the freedesktop "MIME applications" lookup: desktop-specific
    // lists before the generic one, config folders before data folders.
    std::vector<std::filesystem::path> lists;
    auto addFolder = [&](const std::filesystem::path& dir) {
        for (const auto& desktop : folders.desktopNames) lists.push_back(dir / (desktop + "-mimeapps.list"));
        lists.push_back(dir / "mimeapps.list");
    };
    for (const auto& d : folders.configDirs) addFolder(d);
    for (const auto& d : folders.dataDirs) addFolder(d / "applications");
    for (const auto& list : lists) {
        // A value may name several entries, as in "a.desktop;b.desktop;". The first that is not
        // blank wins and ends the search; a list without the key, or one that cannot be read,
        // passes it on to the next.
        const std::string value = process::groupValue(readText(list), "Default Applications", "x-scheme-handler/http");
        for (const auto& entry : split(value, ';'))
            if (!trim(entry).empty()) return trim(entry);
    }
    return {};
}

std::string execLineOf(std::string_view desktopFileText) { return process::desktopEntryValue(desktopFileText, "Exec"); }

// Works in two passes: "app %i %U" first becomes "app  %1", with the gap %i left behind, and then
// "app %1". The "%1" is the mark launchForAddress replaces with the quoted address.
std::string execToBrowserCommand(std::string_view exec) {
    std::string out;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        // A '%' at the very end has no code after it and is copied as it stands.
        if (exec[i] != '%' || i + 1 >= exec.size()) {
            out += exec[i];
            continue;
        }
        const char code = exec[++i];
        if (code == 'u' || code == 'U') out += "%1";
        else if (code == '%') out += '%';
        // every other field code (%f %F %i %c %k ...) is dropped
    }
    // Dropping a code can leave a double space or a trailing one.
    std::string tidy;
    for (char c : out)
        if (!(c == ' ' && !tidy.empty() && tidy.back() == ' ')) tidy += c;
    return trim(tidy);
}

std::string registeredBrowserCommand(const XdgFolders& folders) {
    const std::string entry = defaultBrowserEntry(folders);
    // The name is appended to each applications folder below, so one that holds a slash is
    // refused.
    if (entry.empty() || entry.find('/') != std::string::npos) return {};
    for (const auto& dir : folders.dataDirs) {
        const std::string text = readText(dir / "applications" / entry);
        // The user's data folder comes first, so an entry there hides a system one of the same
        // name. The first file with any text decides, even when it has no Exec= value and the
        // result is "".
        if (text.empty()) continue;
        const std::string exec = execLineOf(text);
        return exec.empty() ? std::string() : execToBrowserCommand(exec);
    }
    return {};
}

std::string registeredBrowserCommand() { return registeredBrowserCommand(XdgFolders::fromEnvironment()); }

}  // namespace zephyr::browser
