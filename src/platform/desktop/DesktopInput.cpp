#include "platform/desktop/DesktopInput.h"

#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/NoDesktopInput.h"
#include "platform/desktop/X11DesktopInput.h"

#include <QGuiApplication>

// Last: Xlib's macros clash with names in the Qt headers.
#include <X11/Xlib.h>

namespace zephyr::platform {

std::unique_ptr<DesktopInput> makeDesktopInput() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // The server Qt talks to, also when it was named on the command line.
        QString name;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (Display* display = x11 ? x11->display() : nullptr) name = QString::fromLocal8Bit(DisplayString(display));
        auto input = std::make_unique<X11DesktopInput>(name);
        if (input->isOpen()) return input;
        qCInfo(lcDesktop) << "no X connection of its own; no hot key or idle time";
    }
    return std::make_unique<NoDesktopInput>(platform);
}

}  // namespace zephyr::platform
