// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop input where there is no X server to ask (Wayland, offscreen):
// no hot key, no idle time, the pointer as Qt sees it.
#include "platform/desktop/DesktopInput.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTimer>

namespace zephyr::platform {

class NoDesktopInput : public DesktopInput {
    Q_OBJECT
public:
    enum class Notice { Tell, Quiet };
    // Says once on standard error that the hot key is missing, on a Wayland
    // session (see waylandNotice), unless another part offers the key.
    explicit NoDesktopInput(const QString& platformName, Notice notice = Notice::Tell, QObject* parent = nullptr);

    bool grabHotKey() override { return false; }
    void releaseHotKey() override {}
    void watchIdle(bool on) override;
    void watchPointer(bool on) override;
    QPoint pointer() const override;

private:
    QTimer idleTimer_;
    QTimer pointerTimer_;
};

// A Wayland session with windows on screen (not one of Qt's windowless platforms).
bool onWaylandDesktop(const QString& platformName, const QProcessEnvironment& environment);

// The line a Wayland session is told about the missing hot key; empty where
// there is nothing to tell, as on Qt's windowless platforms.
QString waylandNotice(const QString& platformName, const QProcessEnvironment& environment);

// Writes waylandNotice on standard error, once in the life of the process.
void tellHotKeyMissing(const QString& platformName);

}  // namespace zephyr::platform
