// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/CommandBoxLog.h"

#include "commandbox/BoxProblems.h"

#include <QString>

namespace zephyr::commandbox {

Q_LOGGING_CATEGORY(lcCommandBox, "zephyr.commandbox")

void logCommandBoxProblems() {
    setBoxProblemLog([](std::string_view message) {
        qCWarning(lcCommandBox).noquote() << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    });
}

}  // namespace zephyr::commandbox
