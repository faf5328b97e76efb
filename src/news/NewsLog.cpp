// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/NewsLog.h"

namespace zephyr::news {
// Defines the logging category that the news window's sources write to.
Q_LOGGING_CATEGORY(lcNews, "zephyr.news")
}
