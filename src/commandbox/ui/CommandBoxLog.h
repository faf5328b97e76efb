// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command box's logging category, fed by the box rules' problem log.
#include <QLoggingCategory>

namespace zephyr::commandbox {

Q_DECLARE_LOGGING_CATEGORY(lcCommandBox)

// Sends the box rules' problems to the "zephyr.commandbox" category.
void logCommandBoxProblems();

}  // namespace zephyr::commandbox
