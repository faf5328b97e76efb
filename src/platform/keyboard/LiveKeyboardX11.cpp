#include "platform/keyboard/LiveKeyboard.h"

#include <QGuiApplication>
#include "platform/X11Headers.h"

#include <utility>

namespace zephyr::keyboard {

namespace {
bool keysymDown(Display* display, const char (&keys)[32], KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}
}  // namespace

std::optional<commandbox::KeyboardState> liveKeyboardState() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    char keys[32] = {};
    XQueryKeymap(display, keys);

    using commandbox::BoxKey;
    static const std::pair<BoxKey, KeySym> table[] = {
        {BoxKey::Right, XK_Right}, {BoxKey::Left, XK_Left}, {BoxKey::Up, XK_Up}, {BoxKey::Down, XK_Down},
        {BoxKey::P, XK_p},         {BoxKey::I, XK_i},       {BoxKey::N, XK_n},   {BoxKey::L, XK_l},
        {BoxKey::O, XK_o},         {BoxKey::R, XK_r},       {BoxKey::B, XK_b},   {BoxKey::G, XK_g},
        {BoxKey::S, XK_s},         {BoxKey::F1, XK_F1},
    };
    commandbox::KeyboardState state;
    state.ctrl = keysymDown(display, keys, XK_Control_L) || keysymDown(display, keys, XK_Control_R);
    for (const auto& [key, sym] : table)
        if (keysymDown(display, keys, sym)) state.down.insert(key);
    return state;
}

}  // namespace zephyr::keyboard
