// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/AppsLog.h"

namespace zephyr::platform {
// Debug messages stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcApps, "zephyr.apps", QtInfoMsg)
}
