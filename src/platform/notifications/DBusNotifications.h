// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's notification service (org.freedesktop.Notifications) over D-Bus.
#include "platform/notifications/DesktopNotifications.h"

#include <QDBusConnection>
#include <QStringList>

namespace zephyr::platform {

class DBusNotifications : public DesktopNotifications {
    Q_OBJECT
public:
    // `iconFolder` receives the PNG copy of a note's icon.
    DBusNotifications(const QDBusConnection& bus, const QString& iconFolder, QObject* parent = nullptr);

    void show(const Note& note, std::function<void()> notShown) override;

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    void send(const Note& note, const QStringList& capabilities, const std::function<void()>& notShown);

    QDBusConnection bus_;
    QString iconFolder_;
    // The note still on screen: the next one takes its place, as a new balloon
    // takes the place of the last, and a click on it means the program.
    uint shownId_ = 0;
};

}  // namespace zephyr::platform
