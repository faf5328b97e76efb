#include "platform/process/ProcessLog.h"

namespace zephyr::process {
Q_LOGGING_CATEGORY(lcProcess, "zephyr.process")
}
