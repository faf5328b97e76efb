// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens addresses in the user's browser: the registered browser command is
// looked up once the program has started, and every address after that goes
// through the browser rule with it.
#include "core/Effects.h"

#include <string>
#include <string_view>

namespace zephyr::browser {

class WebOpener {
public:
    // Looks up the user's browser command again.
    void lookUpBrowser();
    // How `address` is opened with the browser known now.
    LaunchEffect launchFor(std::string_view address) const;

private:
    std::string browserCommand_;
};

}  // namespace zephyr::browser
