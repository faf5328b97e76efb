// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessLog.h"

namespace zephyr::process {
// Defines the logging category that the matching header declares.
Q_LOGGING_CATEGORY(lcProcess, "zephyr.process")
}
