// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-over's logging category: failures nobody is told about, and (at
// debug level, off unless enabled) each text as it is queued and acted on.
#include <QLoggingCategory>

namespace zephyr::platform {
Q_DECLARE_LOGGING_CATEGORY(lcHandover)
}
