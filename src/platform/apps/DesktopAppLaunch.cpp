// SPDX-License-Identifier: GPL-3.0-or-later
// Starting an application's desktop file, apart from reading the entries: only
// this part needs the X display for startup notification.
#include "platform/apps/DesktopApplications.h"
#include "platform/apps/StartupNotification.h"

#include <memory>

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zephyr::platform {

namespace {

struct GUnref {
    void operator()(void* p) const { g_object_unref(p); }
};
struct ErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};

}  // namespace

bool launchDesktopFile(const std::string& desktopFile, std::string* why) {
    return launchDesktopFile(desktopFile, qtX11Display(), why);
}

bool launchDesktopFile(const std::string& desktopFile, _XDisplay* display, std::string* why) {
    const auto say = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    // The same limits as when it was listed: the file may have changed since.
    const auto text = readDesktopEntryBytes(desktopFile);
    if (!text) return say("the desktop entry cannot be read or is larger than 1 MiB");
    if (text->find('\0') != std::string::npos) return say("the desktop entry holds a NUL byte");
    std::unique_ptr<GDesktopAppInfo, GUnref> info(g_desktop_app_info_new_from_filename(desktopFile.c_str()));
    if (!info) return say("no application in the desktop entry");
    std::unique_ptr<GAppLaunchContext, GUnref> context(newStartupLaunchContext(display));
    GError* error = nullptr;
    // Started programs are not our children to wait for: GIO reaps them.
    const bool started = g_desktop_app_info_launch_uris_as_manager(
        info.get(), nullptr, context.get(), G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr, &error);
    if (!started) {
        std::unique_ptr<GError, ErrorFree> owned(error);
        return say(owned ? owned->message : "the application did not start");
    }
    return true;
}

}  // namespace zephyr::platform
