#pragma once
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace zephyr::settings {

// Sends the settings file's problems to the "zephyr.settings" log category.
void logSettingsProblems();

}  // namespace zephyr::settings
