// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The news window's logging category: what the page and the timers did
// (debug lines), which the user only sees as the window's panels.
#include <QLoggingCategory>

namespace zephyr::news {
Q_DECLARE_LOGGING_CATEGORY(lcNews)
}
