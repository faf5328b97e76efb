#include "tray/ui/TrayLog.h"

namespace zephyr::tray {
Q_LOGGING_CATEGORY(lcTray, "zephyr.tray")
}
