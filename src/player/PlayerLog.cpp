// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerLog.h"

namespace zephyr::player {
// Defines the category with info as its default threshold, leaving debug output off.
Q_LOGGING_CATEGORY(lcPlayer, "zephyr.player", QtInfoMsg)
}
