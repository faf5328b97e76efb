#include "core/ProjectAddresses.h"

namespace zephyr {

std::string projectSite() { return ZEPHYR_SITE_URL; }
std::string projectMail() { return ZEPHYR_MAIL; }

}  // namespace zephyr
