// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DesktopInput.h"

#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/NoDesktopInput.h"
#include "platform/desktop/PortalDesktopInput.h"
#include "platform/desktop/X11DesktopInput.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcessEnvironment>

// Last: Xlib's macros clash with names in the Qt headers.
#include <X11/Xlib.h>

namespace zephyr::platform {

std::unique_ptr<DesktopInput> makeDesktopInput() {
    const QString platform = QGuiApplication::platformName();
    const bool wayland = onWaylandDesktop(platform, QProcessEnvironment::systemEnvironment());
    std::unique_ptr<DesktopInput> input;
    if (platform == QLatin1String("xcb")) {
        // The server Qt talks to, also when it was named on the command line.
        QString name;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (Display* display = x11 ? x11->display() : nullptr) name = QString::fromLocal8Bit(DisplayString(display));
        auto x11Input = std::make_unique<X11DesktopInput>(name);
        if (x11Input->isOpen()) input = std::move(x11Input);
        else qCInfo(lcDesktop) << "no X connection of its own; no hot key or idle time";
    }
    if (!wayland) return input ? std::move(input) : std::make_unique<NoDesktopInput>(platform);
    // XWayland hears the keys only while one of its own windows has the
    // keyboard: a key for the whole desktop comes from the desktop portal.
    if (!input) input = std::make_unique<NoDesktopInput>(platform, NoDesktopInput::Notice::Quiet);
    return std::make_unique<PortalDesktopInput>(std::move(input), QDBusConnection::sessionBus(), platform);
}

}  // namespace zephyr::platform
