// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLog.h"

#include "settings/ProblemLog.h"

#include <QString>

namespace zephyr::settings {

// Feeds settings problems into Qt logging, turning each UTF-8 message into a QString logged at the
// matching level.
Q_LOGGING_CATEGORY(lcSettings, "zephyr.settings")

void logSettingsProblems() {
    // The lambda must capture nothing, or it would not convert to the plain function pointer
    // ProblemLog.
    setProblemLog([](ProblemLevel level, std::string_view message) {
        const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
        if (level == ProblemLevel::Warning) qCWarning(lcSettings).noquote() << text;
        else qCInfo(lcSettings).noquote() << text;
    });
}

}  // namespace zephyr::settings
