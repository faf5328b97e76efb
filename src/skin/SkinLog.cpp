/*
 * Defines the Qt logging category lcSkin, named "zephyr.skin" for filter rules.
 */
#include "skin/SkinLog.h"

namespace zephyr::skin {
Q_LOGGING_CATEGORY(lcSkin, "zephyr.skin")
}
