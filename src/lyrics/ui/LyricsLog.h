/*
 * Declares the log category that the lyrics sources write to.
 */
#pragma once
#include <QLoggingCategory>

namespace zephyr::lyrics {
Q_DECLARE_LOGGING_CATEGORY(lcLyrics)
}
