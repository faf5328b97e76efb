// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/notifications/DesktopNotifications.h"
#include "tray/Tray.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QSystemTrayIcon;

namespace zephyr::tray {

// The tray icon on the desktop's system tray. Balloons go to the desktop's
// notification service when one takes them (a click on one counts as a left
// press on the icon), otherwise they show beside the icon.
class SystemTray : public QObject, public Tray {
    Q_OBJECT
public:
    explicit SystemTray(std::unique_ptr<platform::DesktopNotifications> notifications = nullptr,
                        QObject* parent = nullptr);
    ~SystemTray() override;

    void add(const std::string& iconFile, std::string_view tip) override;
    void balloon(std::string_view title, std::string_view text, BalloonIcon icon) override;
    void remove() override;

private:
    struct Pending;
    void showOwnBalloon(const Pending& balloon);
    void showPendingBalloon();

    std::unique_ptr<platform::DesktopNotifications> notifications_;
    QSystemTrayIcon* icon_ = nullptr;
    QString iconFile_;
    // A balloon asked for before the tray has embedded the icon waits for it, so
    // it points at the icon rather than at a corner of the screen.
    struct Pending {
        QString title;
        QString text;
        int icon = 0;
    };
    std::optional<Pending> pending_;
    QTimer* waitForIcon_ = nullptr;
    int waitedMs_ = 0;
};

}  // namespace zephyr::tray
