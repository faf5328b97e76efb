// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's logging category, "zephyr.player": things that go wrong
// without the user being told.
#include <QLoggingCategory>

namespace zephyr::player {
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
}
