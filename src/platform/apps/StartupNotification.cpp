// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/StartupNotification.h"

#include "platform/apps/AppsLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <memory>
#include <string>

// Its API has been unchanged for years; the library still asks callers to say so.
#define SN_API_NOT_YET_FROZEN
#include <X11/Xlib.h>
#include <libsn/sn.h>

namespace zephyr::platform {

namespace {

struct ZephyrStartupContext {
    GAppLaunchContext parent;
    Display* display;
};

struct ZephyrStartupContextClass {
    GAppLaunchContextClass parent;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
G_DEFINE_TYPE(ZephyrStartupContext, zephyr_startup_context, G_TYPE_APP_LAUNCH_CONTEXT)
#pragma GCC diagnostic pop

static void zephyr_startup_context_init(ZephyrStartupContext* self) { self->display = nullptr; }

// Only the root window is written to, which cannot go away: nothing to trap.
void pushTrap(SnDisplay*, Display*) {}
void popTrap(SnDisplay*, Display*) {}

// A launch the desktop still waits for. Dropped unfinished when the program
// quits (its X connection is gone by then): the desktop gives up on its own.
struct PendingLaunch {
    PendingLaunch(SnLauncherContext* l, SnDisplay* d) : launch(l), sn(d) {}
    PendingLaunch(const PendingLaunch&) = delete;
    PendingLaunch& operator=(const PendingLaunch&) = delete;
    SnLauncherContext* launch;
    SnDisplay* sn;
    ~PendingLaunch() {
        sn_launcher_context_unref(launch);
        sn_display_unref(sn);
    }
};

// Completes the launch when the program has not said it is up in time.
void completeLater(SnLauncherContext* launch, SnDisplay* sn) {
    auto pending = std::make_shared<PendingLaunch>(launch, sn);
    const auto finish = [pending] { sn_launcher_context_complete(pending->launch); };
    if (QCoreApplication::instance()) QTimer::singleShot(kStartupTimeoutMs, QCoreApplication::instance(), finish);
    else finish();
}

std::string orEmpty(const char* text) { return text ? text : ""; }

char* startupNotifyId(GAppLaunchContext* context, GAppInfo* info, GList* /*files*/) {
    auto* self = reinterpret_cast<ZephyrStartupContext*>(context);
    if (!self->display) return nullptr;
    SnDisplay* sn = sn_display_new(self->display, pushTrap, popTrap);
    SnLauncherContext* launch = sn_launcher_context_new(sn, DefaultScreen(self->display));
    const std::string name = orEmpty(g_app_info_get_display_name(info));
    sn_launcher_context_set_name(launch, name.c_str());
    sn_launcher_context_set_description(launch, name.c_str());
    const std::string binary = orEmpty(g_app_info_get_executable(info));
    if (!binary.empty()) sn_launcher_context_set_binary_name(launch, binary.c_str());
    if (GIcon* icon = g_app_info_get_icon(info); icon && G_IS_THEMED_ICON(icon)) {
        const char* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        if (names && names[0]) sn_launcher_context_set_icon_name(launch, names[0]);
    }
    sn_launcher_context_initiate(launch, "Zephyr", binary.empty() ? "application" : binary.c_str(), CurrentTime);
    XFlush(self->display);
    char* id = g_strdup(sn_launcher_context_get_startup_id(launch));
    completeLater(launch, sn);
    return id;
}

// GIO could not start the program: the desktop stops waiting for it now.
void launchFailed(GAppLaunchContext* context, const char* startupId) {
    auto* self = reinterpret_cast<ZephyrStartupContext*>(context);
    if (!self->display || !startupId) return;
    qCInfo(lcApps).noquote() << "startup of" << startupId << "failed";
    SnDisplay* sn = sn_display_new(self->display, pushTrap, popTrap);
    SnLauncheeContext* launchee = sn_launchee_context_new(sn, DefaultScreen(self->display), startupId);
    sn_launchee_context_complete(launchee);
    sn_launchee_context_unref(launchee);
    sn_display_unref(sn);
    XFlush(self->display);
}

static void zephyr_startup_context_class_init(ZephyrStartupContextClass* klass) {
    auto* launch = reinterpret_cast<GAppLaunchContextClass*>(klass);
    launch->get_startup_notify_id = startupNotifyId;
    launch->launch_failed = launchFailed;
}

}  // namespace

_XDisplay* qtX11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

GAppLaunchContext* newStartupLaunchContext(_XDisplay* display) {
    auto* self = static_cast<ZephyrStartupContext*>(g_object_new(zephyr_startup_context_get_type(), nullptr));
    self->display = display;
    return G_APP_LAUNCH_CONTEXT(self);
}

}  // namespace zephyr::platform
