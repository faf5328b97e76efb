#include "news/NewsLog.h"

namespace zephyr::news {
Q_LOGGING_CATEGORY(lcNews, "zephyr.news")
}
