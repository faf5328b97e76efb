// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessLog.h"

namespace zephyr::platform {
// Defines the category object behind lcProcess; logging filter rules match this name.
Q_LOGGING_CATEGORY(lcProcess, "zephyr.process")
}
