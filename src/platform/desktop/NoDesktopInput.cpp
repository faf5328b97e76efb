// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/NoDesktopInput.h"

#include <QCoreApplication>
#include <QCursor>

#include <atomic>
#include <cstdio>

namespace zephyr::platform {

namespace {
// The interval of both timers, the once a second that DesktopInput promises.
constexpr int kWatchMs = 1000;
}

bool onWaylandDesktop(const QString& platformName, const QProcessEnvironment& environment) {
    // No desktop at all: there is nobody to miss the key.
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")) return false;
    // Either variable is enough. The platform name does not have to be "wayland": a program
    // running as "xcb" through XWayland still counts as being on a Wayland desktop.
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

QString waylandNotice(const QString& platformName, const QProcessEnvironment& environment) {
    if (!onWaylandDesktop(platformName, environment)) return {};
    return QCoreApplication::translate("Zephyr", "Zephyr: 全局热键 Alt+R 在此桌面（Wayland）上不可用，其余功能照常。");
}

void tellHotKeyMissing(const QString& platformName) {
    static std::atomic<bool> told{false};
    const QString notice = waylandNotice(platformName, QProcessEnvironment::systemEnvironment());
    // The flag is touched only when there is a notice, so a call with nothing to say does not use
    // up the one telling. exchange returns the old value, so of two threads arriving together just
    // one prints.
    if (!notice.isEmpty() && !told.exchange(true)) std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
}

NoDesktopInput::NoDesktopInput(const QString& platformName, Notice notice, QObject* parent) : DesktopInput(parent) {
    idleTimer_.setInterval(kWatchMs);
    pointerTimer_.setInterval(kWatchMs);
    // Without an input clock nothing counts as idle, so nothing pauses for it.
    connect(&idleTimer_, &QTimer::timeout, this, &DesktopInput::inputClockFailed);
    connect(&pointerTimer_, &QTimer::timeout, this, [this] { emit pointerRead(pointer()); });
    if (notice == Notice::Tell) tellHotKeyMissing(platformName);
}

void NoDesktopInput::watchIdle(bool on) {
    // A running timer is left alone, since start() would begin its second anew and repeated calls
    // could hold back the reading.
    if (!on) idleTimer_.stop();
    else if (!idleTimer_.isActive()) idleTimer_.start();
}

void NoDesktopInput::watchPointer(bool on) {
    if (!on) pointerTimer_.stop();
    else if (!pointerTimer_.isActive()) pointerTimer_.start();
}

QPoint NoDesktopInput::pointer() const { return QCursor::pos(); }

}  // namespace zephyr::platform
