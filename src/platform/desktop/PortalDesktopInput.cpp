// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PortalDesktopInput.h"

#include "platform/desktop/NoDesktopInput.h"

namespace zephyr::platform {

PortalDesktopInput::PortalDesktopInput(std::unique_ptr<DesktopInput> rest, const QDBusConnection& bus,
                                       const QString& platformName, QObject* parent)
    : DesktopInput(parent), rest_(std::move(rest)), hotKey_(bus), platformName_(platformName) {
    // The readings of rest_ are passed on signal to signal, so a listener connects to this object
    // alone and need not know which part answered.
    connect(rest_.get(), &DesktopInput::inputClockRead, this, &DesktopInput::inputClockRead);
    connect(rest_.get(), &DesktopInput::inputClockFailed, this, &DesktopInput::inputClockFailed);
    connect(rest_.get(), &DesktopInput::pointerRead, this, &DesktopInput::pointerRead);
    connect(&hotKey_, &PortalHotKey::pressed, this, &DesktopInput::hotKeyPressed);
    // This can fire inside grabHotKey or long after it returned true, when the portal refuses.
    connect(&hotKey_, &PortalHotKey::unavailable, this, [this] { tellHotKeyMissing(platformName_); });
}

bool PortalDesktopInput::grabHotKey() {
    hotKey_.bind();
    // Without a bus bind() fails before it returns, so failed() already tells; otherwise the
    // request is still open and counts as success for now.
    return !hotKey_.failed();
}

void PortalDesktopInput::releaseHotKey() { hotKey_.release(); }

}  // namespace zephyr::platform
