// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon's logging category: an icon that cannot be shown, which the
// user is never told about.
#include <QLoggingCategory>

namespace zephyr::tray {
Q_DECLARE_LOGGING_CATEGORY(lcTray)
}
