// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/LoginStart.h"

#include "core/process/CommandLine.h"

#include <optional>

namespace zephyr::tray {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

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
    bool inGroup = false;
    std::optional<std::string_view> exec;
    bool switchedOff = false;
    std::size_t start = 0;
    while (start <= entryText.size()) {
        auto end = entryText.find('\n', start);
        if (end == std::string_view::npos) end = entryText.size();
        const auto line = trimmed(entryText.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const auto key = trimmed(line.substr(0, eq));
        const auto value = trimmed(line.substr(eq + 1));
        if (key == "Exec" && !exec) exec = value;
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            switchedOff = true;
    }
    if (!exec || switchedOff || executable.empty()) return false;
    const auto words = process::splitDesktopExec(*exec);
    return words && !words->empty() && words->front() == executable;
}

}  // namespace zephyr::tray
