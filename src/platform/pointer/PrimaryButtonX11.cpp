// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pointer/PrimaryButton.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include "platform/X11Headers.h"

namespace zephyr::platform {

namespace {
// Asks the X server for the left button's state and sends the window manager a request to drop a
// move. Both public functions get their connection here and give up quietly on null, as without an
// application object or off X11.
Display* x11Display() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
}  // namespace

std::optional<bool> primaryButtonHeld() {
    Display* display = x11Display();
    if (!display) return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    // Fails when the pointer is on another X screen; the state then counts as unknown, not as
    // released.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return std::nullopt;
    return (mask & Button1Mask) != 0;
}

void cancelWindowManagerMove(const QWindow& window) {
    Display* display = x11Display();
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window.winId());
    event.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    event.xclient.format = 32;
    event.xclient.data.l[2] = 11;  // _NET_WM_MOVERESIZE_CANCEL
    event.xclient.data.l[3] = Button1;
    event.xclient.data.l[4] = 1;  // asked by the application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Xlib buffers requests, so without a flush the cancel could sit unsent while the move goes
    // on.
    XFlush(display);
}

}  // namespace zephyr::platform
