// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notification service of the test's own on a private bus: it records every
// note it is given and sends the signals a real one sends when the test asks.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace zephyr::test {

class RecordingNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Received {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString title;
        QString text;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
        uint id = 0;
    };

    QStringList capabilities{"actions", "body", "body-markup"};
    // Answers every note with an error, as a service that is shutting down does.
    bool refuse = false;
    std::vector<Received> received;

    bool publishOn(QDBusConnection bus) {
        return bus.registerObject("/org/freedesktop/Notifications", this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               bus.registerService("org.freedesktop.Notifications");
    }

public slots:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& title, const QString& text,
                const QStringList& actions, const QVariantMap& hints, int timeout) {
        if (refuse) {
            sendErrorReply(QDBusError::Failed, "not now");
            return 0;
        }
        const uint id = replacesId != 0 ? replacesId : ++lastId_;
        received.push_back({appName, replacesId, icon, title, text, actions, hints, timeout, id});
        return id;
    }

    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = "test";
        version = "1";
        specVersion = "1.2";
        return "recording";
    }

signals:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    uint lastId_ = 0;
};

}  // namespace zephyr::test
