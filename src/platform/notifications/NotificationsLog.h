// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notification client's logging category: a service that is missing or
// refused a note, after which the tray shows the note itself.
#include <QLoggingCategory>

namespace zephyr::platform {
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
}
