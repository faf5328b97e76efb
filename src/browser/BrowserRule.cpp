// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BrowserRule.h"

namespace zephyr::browser {

namespace {

// The address as it must stand at `pos` of the command so that, when the command
// line is split into words, it arrives exactly as typed where the command puts
// it. Without this a typed line could add switches of its own to the browser's
// command.
std::string quotedAt(const std::string& command, std::size_t pos, std::size_t length, std::string_view address) {
    const std::string_view line(command);
    return process::quoteForWindowsCommandLine(line.substr(0, pos), line.substr(pos + length), address);
}

std::string replaceAll(std::string text, std::string_view what, std::string_view address) {
    for (std::size_t pos = text.find(what); pos != std::string::npos;) {
        const std::string with = quotedAt(text, pos, what.size(), address);
        text.replace(pos, what.size(), with);
        pos = text.find(what, pos + with.size());
    }
    return text;
}
}  // namespace

LaunchEffect launchForAddress(std::string_view browserCommand, std::string_view address) {
    const std::string command(browserCommand);
    if (command.find("%1") != std::string::npos)
        return RunCommandLineEffect{replaceAll(command, "%1", address), WindowStyle::Maximised};
    if (command.find("-nohome") != std::string::npos)
        return RunCommandLineEffect{replaceAll(command, "-nohome", address), WindowStyle::Maximised};
    if (command.find("xplore.exe") != std::string::npos)
        return RunCommandLineEffect{command + " " + process::quoteForWindowsCommandLine(command + " ", "", address),
                                    WindowStyle::Maximised};
    // The handler takes the address as one argument as it stands.
    return OpenPathEffect{std::string(address), WindowStyle::Normal};
}

}  // namespace zephyr::browser
