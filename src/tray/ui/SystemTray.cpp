// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/SystemTray.h"

#include "text/Utf8.h"
#include "tray/ui/TrayLog.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace zephyr::tray {

namespace {
// Shows the tray icon and its balloons. A balloon goes to the notification service if there is
// one, with the icon's own message as the fallback; the fallback may wait on a timer until the
// tray has taken the icon in. Text is cut to the byte limits of Tray.h without splitting a
// character. add() must come before balloon(), which does nothing without an icon.
QString cut(std::string_view text, std::size_t bytes) { return QString::fromStdString(text::cutToBytes(text, bytes)); }

// Errors stay until the user dismisses them; a balloon without a kind is a mere hint.
platform::NoteUrgency urgencyOf(BalloonIcon icon) {
    switch (icon) {
    case BalloonIcon::None: return platform::NoteUrgency::Low;
    case BalloonIcon::Information:
    case BalloonIcon::Warning: return platform::NoteUrgency::Normal;
    case BalloonIcon::Error: return platform::NoteUrgency::Critical;
    }
    return platform::NoteUrgency::Normal;
}
}  // namespace

SystemTray::SystemTray(std::unique_ptr<platform::DesktopNotifications> notifications, QObject* parent)
    : QObject(parent), notifications_(std::move(notifications)) {
    if (notifications_)
        connect(notifications_.get(), &platform::DesktopNotifications::clicked, this, [this] {
            // The handler is looked up at the click, so it may be set or replaced after
            // construction.
            if (onLeftPress) onLeftPress();
        });
}

// Inside a destructor the call reaches this class's own remove(), while the members it uses are
// still alive.
SystemTray::~SystemTray() { remove(); }

void SystemTray::add(const std::string& iconFile, std::string_view tip) {
    // Created and connected once; later calls only refresh the picture and the tip, so a press is
    // not reported twice.
    if (!icon_) {
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && onLeftPress) onLeftPress();
            if (reason == QSystemTrayIcon::Context && onRightPress) onRightPress();
        });
    }
    const QString iconPath = QString::fromStdString(iconFile);
    iconFile_ = iconPath;
    const QIcon picture(iconPath);
    // An icon made from a file that cannot be read is not null, only empty.
    if (picture.pixmap(QSize(16, 16)).isNull()) qCWarning(lcTray) << "tray icon picture did not load:" << iconPath;
    icon_->setIcon(picture);
    icon_->setToolTip(cut(tip, kTipBytes));
    // A visible icon is docked again by Qt whenever a tray (re)appears.
    icon_->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) qCWarning(lcTray) << "no system tray to show the icon in yet";
}

void SystemTray::balloon(std::string_view title, std::string_view text, BalloonIcon icon) {
    if (!icon_) return;
    QSystemTrayIcon::MessageIcon kind = QSystemTrayIcon::NoIcon;
    switch (icon) {
    case BalloonIcon::Information: kind = QSystemTrayIcon::Information; break;
    case BalloonIcon::Warning: kind = QSystemTrayIcon::Warning; break;
    case BalloonIcon::Error: kind = QSystemTrayIcon::Critical; break;
    case BalloonIcon::None: break;
    }
    // Holds its own copies of the strings, since the fallback below may run after the caller's
    // views have ended.
    const Pending balloon{cut(title, kBalloonTitleBytes), cut(text, kBalloonTextBytes), static_cast<int>(kind)};
    if (!notifications_) {
        showOwnBalloon(balloon);
        return;
    }
    notifications_->show(platform::Note{balloon.title, balloon.text, iconFile_, urgencyOf(icon)},
                         [this, balloon] { showOwnBalloon(balloon); });
}

void SystemTray::showOwnBalloon(const Pending& balloon) {
    // Checked again because the icon may have been removed between the request and the fallback.
    if (!icon_) return;
    // A balloon still waiting is replaced by the newer one, and the waiting time starts over.
    pending_ = balloon;
    waitedMs_ = 0;
    showPendingBalloon();
}

void SystemTray::showPendingBalloon() {
    constexpr int kStepMs = 25;
    constexpr int kMostMs = 2000;
    if (!pending_ || !icon_) return;
    // Until the tray takes it in, the icon's window stands at the screen's origin.
    const QRect at = icon_->geometry();
    const bool embedded = at.isValid() && !at.isEmpty() && at.topLeft() != QPoint(0, 0);
    // Each wait adds 25 ms, so after 80 of them waitedMs_ is 2000 and the balloon is shown
    // wherever the icon stands. With no tray available there is nothing to wait for.
    if (!embedded && QSystemTrayIcon::isSystemTrayAvailable() && waitedMs_ < kMostMs) {
        if (!waitForIcon_) {
            waitForIcon_ = new QTimer(this);
            waitForIcon_->setSingleShot(true);
            waitForIcon_->setInterval(kStepMs);
            connect(waitForIcon_, &QTimer::timeout, this, &SystemTray::showPendingBalloon);
        }
        waitedMs_ += kStepMs;
        waitForIcon_->start();
        return;
    }
    const Pending p = *pending_;
    pending_.reset();
    icon_->showMessage(p.title, p.text, static_cast<QSystemTrayIcon::MessageIcon>(p.icon));
}

void SystemTray::remove() {
    // A timer still running then finds nothing pending and returns.
    pending_.reset();
    if (!icon_) return;
    icon_->hide();
    delete icon_;
    // Lets add() build a fresh icon later and makes a second remove() harmless.
    icon_ = nullptr;
}

}  // namespace zephyr::tray
