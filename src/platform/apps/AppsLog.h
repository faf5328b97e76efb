// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLoggingCategory>

namespace zephyr::platform {
// Lets several source files log under one category.
Q_DECLARE_LOGGING_CATEGORY(lcApps)
}
