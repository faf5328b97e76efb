// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/handover/HandoverLog.h"

namespace zephyr::platform {
// Debug lines name what a user handed over: off unless asked for.
Q_LOGGING_CATEGORY(lcHandover, "zephyr.handover", QtInfoMsg)
}  // namespace zephyr::platform
