// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Zephyr program's launcher: installed applications, and shortcuts of the
// shortcut folder that are application entries, through GIO as the desktop's
// menus start them; everything else (links, files, command lines) as
// DetachedProcessLauncher does.
#include "platform/process/ProcessLauncher.h"

namespace zephyr::platform {

class DesktopLauncher final : public ProcessLauncher {
public:
    bool run(const LaunchEffect& effect) override;

private:
    DetachedProcessLauncher processes_;
};

}  // namespace zephyr::platform
