// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notification services read the sender's icon from a PNG file or a theme
// name; the tray icon is a .ico in the program folder, which they cannot read.
#include <QString>

namespace zephyr::platform {

// A PNG copy of the largest picture in `iconFile`, written once and reused,
// into `folder`; its path, or empty when the icon cannot be read or written.
QString notificationIconFile(const QString& iconFile, const QString& folder);

}  // namespace zephyr::platform
