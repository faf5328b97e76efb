// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DesktopLog.h"

namespace zephyr::platform {
// Messages below info, such as qCDebug, stay hidden unless logging rules enable them.
Q_LOGGING_CATEGORY(lcDesktop, "zephyr.desktop", QtInfoMsg)
}
