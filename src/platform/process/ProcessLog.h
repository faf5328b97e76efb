// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process launcher's logging category: starts that failed, which the user
// is never told about.
#include <QLoggingCategory>

namespace zephyr::platform {
Q_DECLARE_LOGGING_CATEGORY(lcProcess)
}
