// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/X11DesktopInput.h"

#include "platform/desktop/DesktopLog.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <array>
#include <chrono>
#include <cstdint>

// Last: Xlib's macros clash with names in the Qt headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/keysym.h>

namespace zephyr::platform {

namespace {

constexpr int kWatchMs = 1000;
// The modifiers a key grab compares; the pointer buttons in a key's state are not among them.
constexpr unsigned kKeyModifiers =
    ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;

// The error handler is the whole process's: errors of the trapped connection
// are counted, any other goes on to the handler that was there before.
Display* trappedDisplay = nullptr;
int trappedErrors = 0;
XErrorHandler handlerBefore = nullptr;

int trapError(Display* display, XErrorEvent* error) {
    if (display == trappedDisplay) {
        ++trappedErrors;
        return 0;
    }
    return handlerBefore ? handlerBefore(display, error) : 0;
}

// Counts the X errors of the requests made while it lives, instead of letting
// Xlib print them and end the program.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        trappedDisplay = display_;
        trappedErrors = 0;
        handlerBefore = XSetErrorHandler(trapError);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(handlerBefore);
        trappedDisplay = nullptr;
        handlerBefore = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    int errors() {
        XSync(display_, False);
        return trappedErrors;
    }

private:
    Display* display_;
};

std::uint32_t steadyMs() {
    using namespace std::chrono;
    // Kept modulo 2^32: the reader of the clock handles the wrap.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The modifier bit that NumLock sets; 0 when no modifier holds it.
unsigned numLockMask(Display* display) {
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) return 0;
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8 && numLock != 0 && mask == 0; ++modifier)
        for (int k = 0; k < map->max_keypermod; ++k)
            if (map->modifiermap[modifier * map->max_keypermod + k] == numLock) mask = 1u << modifier;
    XFreeModifiermap(map);
    return mask;
}

}  // namespace

X11DesktopInput::X11DesktopInput(const QString& displayName, QObject* parent) : DesktopInput(parent) {
    idleTimer_.setInterval(kWatchMs);
    pointerTimer_.setInterval(kWatchMs);
    connect(&idleTimer_, &QTimer::timeout, this, &X11DesktopInput::readInputClock);
    connect(&pointerTimer_, &QTimer::timeout, this, [this] { emit pointerRead(pointer()); });

    const QByteArray name = displayName.toLocal8Bit();
    display_ = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!display_) {
        qCInfo(lcDesktop) << "cannot open the X display" << (name.isEmpty() ? qgetenv("DISPLAY") : name);
        return;
    }
    root_ = DefaultRootWindow(display_);
    hotKeyCode_ = XKeysymToKeycode(display_, XK_r);
    numLockMask_ = numLockMask(display_);
    // Repeats of a held key then come as presses alone, not release + press.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display_, True, &detectable);
    int eventBase = 0, errorBase = 0;
    hasIdleTime_ = XScreenSaverQueryExtension(display_, &eventBase, &errorBase);
    if (!hasIdleTime_) qCInfo(lcDesktop) << "the X server has no idle time (MIT-SCREEN-SAVER)";

    notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &X11DesktopInput::readEvents);
    readEvents();
}

X11DesktopInput::~X11DesktopInput() {
    if (!display_) return;
    releaseHotKey();
    delete notifier_;
    XCloseDisplay(display_);
}

void X11DesktopInput::ungrabAll() {
    for (const unsigned locks : {0u, numLockMask_, unsigned{LockMask}, numLockMask_ | LockMask})
        XUngrabKey(display_, static_cast<int>(hotKeyCode_), Mod1Mask | locks, root_);
}

bool X11DesktopInput::grabHotKey() {
    if (!display_ || hotKeyCode_ == 0) return false;
    if (hotKeyGrabbed_) return true;
    int errors = 0;
    {
        ErrorTrap trap(display_);
        // The grab compares the modifiers exactly, so the lock keys need grabs of their own.
        for (const unsigned locks : {0u, numLockMask_, unsigned{LockMask}, numLockMask_ | LockMask})
            XGrabKey(display_, static_cast<int>(hotKeyCode_), Mod1Mask | locks, root_, False, GrabModeAsync,
                     GrabModeAsync);
        errors = trap.errors();
        if (errors > 0) ungrabAll();
    }
    readQueuedSoon();
    if (errors > 0) {
        qCDebug(lcDesktop) << "Alt+R is held by another program; no global hot key";
        return false;
    }
    hotKeyGrabbed_ = true;
    hotKeyDown_ = false;
    return true;
}

void X11DesktopInput::releaseHotKey() {
    if (!display_ || !hotKeyGrabbed_) return;
    ungrabAll();
    XSync(display_, False);
    hotKeyGrabbed_ = false;
    hotKeyDown_ = false;
    readQueuedSoon();
}

void X11DesktopInput::watchIdle(bool on) {
    if (!on) idleTimer_.stop();
    else if (!idleTimer_.isActive()) idleTimer_.start();
}

void X11DesktopInput::watchPointer(bool on) {
    if (!on) pointerTimer_.stop();
    else if (!pointerTimer_.isActive()) pointerTimer_.start();
}

QPoint X11DesktopInput::pointer() const {
    if (!display_) return {};
    ::Window rootBack = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned buttons = 0;
    const bool onScreen = XQueryPointer(display_, root_, &rootBack, &child, &x, &y, &windowX, &windowY, &buttons);
    readQueuedSoon();
    // Off this screen the position is not one of its pixels.
    return onScreen ? QPoint(x, y) : QPoint();
}

void X11DesktopInput::readInputClock() {
    if (!display_ || !hasIdleTime_) {
        emit inputClockFailed();
        return;
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    const bool read = info && XScreenSaverQueryInfo(display_, root_, info) != 0;
    // Taken after the reply, so the last input never reads later than it was.
    const std::uint32_t now = steadyMs();
    const std::uint32_t idle = read ? static_cast<std::uint32_t>(info->idle) : 0;
    if (info) XFree(info);
    readQueuedSoon();
    if (!read) {
        qCDebug(lcDesktop) << "the X server did not tell the idle time";
        emit inputClockFailed();
        return;
    }
    emit inputClockRead(InputClock{now, static_cast<std::uint32_t>(now - idle)});
}

void X11DesktopInput::readQueuedSoon() const {
    if (readPending_ || XEventsQueued(display_, QueuedAlready) == 0) return;
    readPending_ = true;
    // Not at once: a caller may be in the middle of handling one of our signals.
    QMetaObject::invokeMethod(const_cast<X11DesktopInput*>(this), &X11DesktopInput::readEvents, Qt::QueuedConnection);
}

void X11DesktopInput::readEvents() {
    readPending_ = false;
    if (!display_) return;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != KeyPress && event.type != KeyRelease) continue;
        if (event.xkey.keycode != hotKeyCode_ || !hotKeyGrabbed_) continue;
        if (event.type == KeyRelease) {
            // Without detectable repeat a held key sends release + press at one time.
            if (XEventsQueued(display_, QueuedAfterReading) > 0) {
                XEvent next;
                XPeekEvent(display_, &next);
                if (next.type == KeyPress && next.xkey.keycode == hotKeyCode_ && next.xkey.time == event.xkey.time)
                    continue;
            }
            hotKeyDown_ = false;
            continue;
        }
        const unsigned modifiers = event.xkey.state & kKeyModifiers & ~(numLockMask_ | LockMask);
        if (modifiers != Mod1Mask || hotKeyDown_) continue;
        hotKeyDown_ = true;
        emit hotKeyPressed();
    }
}

}  // namespace zephyr::platform
