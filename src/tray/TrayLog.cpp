/*
 * Defines the Qt logging category lcTray, filtered by the name zephyr.tray.
 */
#include "tray/TrayLog.h"

namespace zephyr::tray {
Q_LOGGING_CATEGORY(lcTray, "zephyr.tray")
}
