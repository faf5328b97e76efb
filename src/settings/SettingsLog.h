// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's logging category, fed by the settings code's problem log.
#include <QLoggingCategory>

namespace zephyr::settings {

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// Sends the settings code's problems to the "zephyr.settings" category.
void logSettingsProblems();

}  // namespace zephyr::settings
