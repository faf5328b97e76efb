// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProjectAddresses.h"

namespace zephyr {

// Returns addresses compiled in as macros; changing them needs a rebuild.
std::string projectSite() { return ZEPHYR_SITE_URL; }
std::string projectMail() { return ZEPHYR_MAIL; }

}  // namespace zephyr
