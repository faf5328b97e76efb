// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop input of a Wayland session: the hot key from the desktop portal,
// idle time and the pointer from the part that reads them (XWayland's X
// server when the program runs on it).
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/PortalHotKey.h"

#include <QDBusConnection>
#include <QString>
#include <memory>

namespace zephyr::platform {

class PortalDesktopInput : public DesktopInput {
    Q_OBJECT
public:
    PortalDesktopInput(std::unique_ptr<DesktopInput> rest, const QDBusConnection& bus, const QString& platformName,
                       QObject* parent = nullptr);

    // True while the portal is being asked: its answer comes later (the desktop
    // may ask the user first). A portal that turns out not to offer the key
    // leaves the program without it, said once on standard error as on any
    // Wayland desktop without one. False at once without a session bus.
    bool grabHotKey() override;
    void releaseHotKey() override;
    void watchIdle(bool on) override { rest_->watchIdle(on); }
    void watchPointer(bool on) override { rest_->watchPointer(on); }
    QPoint pointer() const override { return rest_->pointer(); }

private:
    std::unique_ptr<DesktopInput> rest_;
    PortalHotKey hotKey_;
    QString platformName_;
};

}  // namespace zephyr::platform
