// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard/LiveKeyboard.h"

#include <QGuiApplication>
#include "platform/X11Headers.h"

namespace zephyr::platform {

namespace {
bool keysymDown(Display* display, const char (&keys)[32], KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    // The keymap holds one bit per keycode, lowest bit first: code 38 is bit 6 of byte 4. Code 0
    // means no key yields this keysym, so it must not be looked up as a bit.
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

// The X11 name of a Qt key; NoSymbol for a key this query does not know.
KeySym keysymOf(int qtKey) {
    // Both ranges run without gaps, so an offset is enough: Qt::Key_C is 2 past Key_A and gives
    // XK_c.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return XK_a + static_cast<KeySym>(qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35) return XK_F1 + static_cast<KeySym>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    default: return NoSymbol;
    }
}
}  // namespace

std::optional<KeysDown> liveKeysDown(const std::vector<int>& asked) {
    // Null before the application object exists or when Qt runs on another platform plugin; both
    // end in nullopt.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    char keys[32] = {};
    // One snapshot serves Ctrl and every asked key, so the answers belong to the same moment.
    XQueryKeymap(display, keys);

    KeysDown state;
    state.ctrl = keysymDown(display, keys, XK_Control_L) || keysymDown(display, keys, XK_Control_R);
    for (const int key : asked)
        if (const KeySym sym = keysymOf(key); sym != NoSymbol && keysymDown(display, keys, sym))
            state.keys.push_back(key);
    return state;
}

}  // namespace zephyr::platform
