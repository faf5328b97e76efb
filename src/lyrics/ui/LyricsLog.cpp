// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsLog.h"

namespace zephyr::lyrics::ui {
// Defines the lyrics log category, with debug messages off by default.
Q_LOGGING_CATEGORY(lcLyrics, "zephyr.lyrics", QtInfoMsg)
}
