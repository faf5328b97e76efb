// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/MprisLog.h"

namespace zephyr::player::mpris {
// By default, info messages and above are written, debug messages are not.
Q_LOGGING_CATEGORY(lcMpris, "zephyr.mpris", QtInfoMsg)
}
