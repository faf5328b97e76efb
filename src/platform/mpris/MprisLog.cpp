// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mpris/MprisLog.h"

namespace zephyr::platform::mpris {
// Info messages and above show by default; debug messages do not.
Q_LOGGING_CATEGORY(lcMpris, "zephyr.mpris", QtInfoMsg)
}
