// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop input's logging category: what the desktop refused (the hot key
// held by another program, no idle time), which the user is not told here.
#include <QLoggingCategory>

namespace zephyr::platform {
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
}
