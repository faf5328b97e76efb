// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/LoginStart.h"

#include "core/process/CommandLine.h"
#include "core/process/DesktopEntry.h"

namespace zephyr::tray {

// Builds the path and the text of the session's autostart entry, and judges whether an entry's
// text starts a given program. Nothing here reads or writes the disk: environment values and file
// text come in as strings. loginStartEntryText() quotes the executable and entryStartsProgram()
// splits the Exec= value back into words, so writing and reading must agree on the quoting.
std::filesystem::path loginStartEntryPath(std::string_view configHome, std::string_view home) {
    const std::filesystem::path config(configHome);
    const auto base = config.is_absolute() ? config : std::filesystem::path(home) / ".config";
    return base / "autostart" / "zephyr.desktop";
}

std::string quoteDesktopExecWord(std::string_view argument) {
    std::string word = "\"";
    for (const char c : argument) {
        switch (c) {
        // Reserved inside the quotes, escaped once there; the backslash of that
        // escape is itself escaped by the string rules, so "\\" or "\\\\".
        case '"':
        case '`':
        case '$':
            word += "\\\\";
            word += c;
            break;
        case '\\': word += "\\\\\\\\"; break;
        case '%': word += "%%"; break;
        case '\n': word += "\\n"; break;
        case '\t': word += "\\t"; break;
        case '\r': word += "\\r"; break;
        default: word += c; break;
        }
    }
    word += '"';
    return word;
}

std::string loginStartEntryText(std::string_view executable) {
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Zephyr\n"
        "Exec=";
    text += quoteDesktopExecWord(executable);
    text +=
        "\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    return text;
}

bool entryStartsProgram(std::string_view entryText, std::string_view executable) {
    if (executable.empty() || process::desktopEntryValue(entryText, "Hidden") == "true" ||
        process::desktopEntryValue(entryText, "X-GNOME-Autostart-enabled") == "false")
        return false;
    const auto words = process::splitDesktopExec(process::desktopEntryValue(entryText, "Exec"));
    // The first word must match the executable character for character, with no links resolved
    // here; arguments after it do not matter.
    return words && !words->empty() && words->front() == executable;
}

}  // namespace zephyr::tray
