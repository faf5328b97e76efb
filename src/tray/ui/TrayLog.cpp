// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/TrayLog.h"

namespace zephyr::tray {
// Defines the zephyr.tray category that SystemTray's warnings are logged under.
Q_LOGGING_CATEGORY(lcTray, "zephyr.tray")
}
