// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the project lives on the web, as the about box and the help menu show
// it. Both are build settings (ZEPHYR_SITE_URL, ZEPHYR_MAIL) so a packager can
// point them elsewhere.
#include <string>

namespace zephyr {

std::string projectSite();
// The bare address; "mailto:" is added where it is opened.
std::string projectMail();

}  // namespace zephyr
