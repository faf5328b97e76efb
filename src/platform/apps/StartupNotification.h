// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A launch context that tells the desktop an application is starting (the
// freedesktop.org startup notification over X11): GIO asks it for an id when
// the entry has StartupNotify=true, and the started program gets it as
// DESKTOP_STARTUP_ID. Without an X display it gives no id and GIO launches
// as its plain context would.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

struct _XDisplay;

namespace zephyr::platform {

// How long a started program has to say it is up before the launch is
// completed for it (the busy pointer goes away).
inline constexpr int kStartupTimeoutMs = 15000;

// Qt's X display, or null (Wayland, offscreen, no application object).
_XDisplay* qtX11Display();

// A new launch context on `display` (null: none is announced); the caller
// unrefs it.
GAppLaunchContext* newStartupLaunchContext(_XDisplay* display);

}  // namespace zephyr::platform
