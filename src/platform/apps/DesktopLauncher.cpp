// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/DesktopLauncher.h"

#include "platform/apps/DesktopApplications.h"
#include "platform/process/ProcessLog.h"

namespace zephyr::platform {

bool DesktopLauncher::run(const LaunchEffect& effect) {
    const auto* app = std::get_if<LaunchApplicationEffect>(&effect);
    if (!app) return processes_.run(effect);
    std::string why;
    if (launchDesktopFile(app->desktopFile, &why)) return true;
    qCWarning(lcProcess).noquote() << "nothing started for application" << QString::fromStdString(app->desktopFile)
                                   << "-" << QString::fromStdString(why);
    return false;
}

}  // namespace zephyr::platform
