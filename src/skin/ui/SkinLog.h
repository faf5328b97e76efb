// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin's logging category: pictures that did not load, which the user is
// never told about (the button just shows nothing).
#include <QLoggingCategory>

namespace zephyr::skin {
Q_DECLARE_LOGGING_CATEGORY(lcSkin)
}
