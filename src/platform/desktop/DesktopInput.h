// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tray's background services hear from the desktop as a whole: the
// global hot key Alt+R, how long keyboard and mouse have been left alone, and
// where the pointer stands. One implementation speaks X11; a desktop without
// it gets one that offers none of these and says so once.
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>

namespace zephyr::platform {

// A reading of the desktop's input clock: a millisecond count that wraps at
// 2^32, and the count at the last keyboard or mouse input.
struct InputClock {
    std::uint32_t nowMs = 0;
    std::uint32_t lastInputMs = 0;
};

class DesktopInput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes Alt+R for this program, also with NumLock or CapsLock on, and not
    // with Ctrl or Shift added. False when the desktop offers no such key or
    // another program holds it; the rest works without it.
    virtual bool grabHotKey() = 0;
    virtual void releaseHotKey() = 0;

    // While on, reads the input clock once a second: inputClockRead, or
    // inputClockFailed when the desktop cannot tell.
    virtual void watchIdle(bool on) = 0;
    // While on, reads the pointer once a second: pointerRead.
    virtual void watchPointer(bool on) = 0;
    // Where the pointer stands now, in screen pixels.
    virtual QPoint pointer() const = 0;

signals:
    void hotKeyPressed();
    void inputClockRead(zephyr::platform::InputClock clock);
    void inputClockFailed();
    void pointerRead(QPoint position);
};

// The X11 version when the program runs on an X server; otherwise one without
// hot key or idle time, which says so on standard error once.
std::unique_ptr<DesktopInput> makeDesktopInput();

}  // namespace zephyr::platform
