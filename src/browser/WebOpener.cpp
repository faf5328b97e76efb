// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/WebOpener.h"

#include "browser/BrowserRule.h"
#include "browser/DesktopBrowserEntry.h"

namespace zephyr::browser {

// Replaces the stored command; when none is found it becomes "", and launchFor then leaves
// addresses to the desktop's handler.
void WebOpener::lookUpBrowser() { browserCommand_ = registeredBrowserCommand(); }

LaunchEffect WebOpener::launchFor(std::string_view address) const { return launchForAddress(browserCommand_, address); }

}  // namespace zephyr::browser
