// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media controls' logging category, "zephyr.mpris": the session bus or
// the player's name not being there.
#include <QLoggingCategory>

namespace zephyr::player::mpris {
Q_DECLARE_LOGGING_CATEGORY(lcMpris)
}
