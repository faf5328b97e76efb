// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/notifications/NotificationsLog.h"

namespace zephyr::platform {
// Info messages and above show by default; debug ones need enabling.
Q_LOGGING_CATEGORY(lcNotifications, "zephyr.notifications", QtInfoMsg)
}
