/*
 * Asks the X server for the pointer's current state and reads the left button from the mask it
 * returns.
 */
#include "skin/PrimaryButton.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "platform/X11Headers.h"

namespace zephyr::skin {

std::optional<bool> primaryButtonHeld() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    // Fails when the pointer is on another X screen; that counts as unknown, not as released.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return std::nullopt;
    return (mask & Button1Mask) != 0;
}

}  // namespace zephyr::skin
