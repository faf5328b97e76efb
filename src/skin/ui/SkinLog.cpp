// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinLog.h"

namespace zephyr::skin {
// Defines the logging category that the skin code's warnings go through.
Q_LOGGING_CATEGORY(lcSkin, "zephyr.skin")
}
