// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/DesktopLauncher.h"

#include "core/process/DesktopEntry.h"
#include "core/process/LaunchArgv.h"
#include "platform/apps/DesktopApplications.h"
#include "platform/process/ProcessLog.h"

namespace zephyr::platform {

namespace {

bool startEntry(const std::string& file) {
    std::string why;
    if (launchDesktopFile(file, &why)) return true;
    qCWarning(lcProcess).noquote() << "nothing started for application" << QString::fromStdString(file) << "-"
                                   << QString::fromStdString(why);
    return false;
}

// The application entry an opened path's shortcut is, or nullopt for anything
// else (links, other files, a shortcut that was not read whole: the process
// launcher says why for those).
std::optional<std::string> applicationShortcut(const OpenPathEffect& open) {
    if (open.path.find('\0') != std::string::npos) return std::nullopt;
    const auto file = process::shortcutEntryFile(open.path, process::CommandLineContext::fromEnvironment());
    if (!file) return std::nullopt;
    const process::ShortcutText read = process::readShortcutFile(*file);
    if (!read.text || read.text->find('\0') != std::string::npos) return std::nullopt;
    if (!process::isDesktopEntry(*read.text) || process::desktopEntryValue(*read.text, "Type") != "Application")
        return std::nullopt;
    return file;
}

}  // namespace

bool DesktopLauncher::run(const LaunchEffect& effect) {
    if (const auto* app = std::get_if<LaunchApplicationEffect>(&effect)) return startEntry(app->desktopFile);
    if (const auto* open = std::get_if<OpenPathEffect>(&effect))
        if (const auto entry = applicationShortcut(*open)) return startEntry(*entry);
    return processes_.run(effect);
}

}  // namespace zephyr::platform
