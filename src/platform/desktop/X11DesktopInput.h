// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop input of an X server, read over a connection of its own so it
// works whichever Qt platform plugin runs.
#include "platform/desktop/DesktopInput.h"

#include <QString>
#include <QTimer>

class QSocketNotifier;
struct _XDisplay;

namespace zephyr::platform {

class X11DesktopInput : public DesktopInput {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11DesktopInput(const QString& displayName = {}, QObject* parent = nullptr);
    ~X11DesktopInput() override;
    X11DesktopInput(const X11DesktopInput&) = delete;
    X11DesktopInput& operator=(const X11DesktopInput&) = delete;

    // False when the server could not be reached; then nothing here works.
    bool isOpen() const { return display_ != nullptr; }

    bool grabHotKey() override;
    void releaseHotKey() override;
    void watchIdle(bool on) override;
    void watchPointer(bool on) override;
    QPoint pointer() const override;

private:
    void readEvents();
    // Events Xlib read while waiting for a reply sit in its queue, where the
    // socket notifier never sees them.
    void readQueuedSoon() const;
    void readInputClock();
    void ungrabAll();

    _XDisplay* display_ = nullptr;
    unsigned long root_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer idleTimer_;
    QTimer pointerTimer_;

    unsigned hotKeyCode_ = 0;
    unsigned numLockMask_ = 0;
    bool hotKeyGrabbed_ = false;
    // Held down since its last press: the server's repeats are not new presses.
    bool hotKeyDown_ = false;
    bool hasIdleTime_ = false;
    mutable bool readPending_ = false;
};

}  // namespace zephyr::platform
