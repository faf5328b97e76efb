// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/notifications/DBusNotifications.h"

#include "core/InstallLayout.h"
#include "platform/notifications/NotificationIcon.h"
#include "platform/notifications/NotificationsLog.h"
#include "platform/WhenAnswered.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QStandardPaths>
#include <QVariantMap>

namespace zephyr::platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// A service that has not answered by then is treated as absent, so the note
// still reaches the user through the tray.
constexpr int kAnswerMs = 3000;

uchar urgencyByte(NoteUrgency urgency) {
    switch (urgency) {
    case NoteUrgency::Low: return 0;
    case NoteUrgency::Normal: return 1;
    case NoteUrgency::Critical: return 2;
    }
    return 1;
}

// Services that read markup in the text would otherwise swallow "<" and "&".
QString plainForMarkup(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, const QString& iconFolder, QObject* parent)
    : DesktopNotifications(parent), bus_(bus), iconFolder_(iconFolder) {
    if (!bus_.isConnected()) return;
    // Only from the service: another program on the bus cannot press for the
    // user. Qt follows the name to whichever process owns it at the time.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

void DBusNotifications::show(const Note& note, std::function<void()> notShown) {
    if (!bus_.isConnected()) {
        qCDebug(lcNotifications) << "no session bus; the tray shows the note";
        notShown();
        return;
    }
    // Asked anew for every note: the service may have come or gone since, and a
    // service started on demand by the bus is started by this call.
    QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    whenAnswered(this, bus_.asyncCall(ask, kAnswerMs), [this, note, notShown](QDBusPendingCallWatcher& answer) {
        const QDBusPendingReply<QStringList> reply = answer;
        if (reply.isError()) {
            qCInfo(lcNotifications) << "no notification service:" << reply.error().message();
            notShown();
            return;
        }
        send(note, reply.value(), notShown);
    });
}

void DBusNotifications::send(const Note& note, const QStringList& capabilities, const std::function<void()>& notShown) {
    const QString icon = notificationIconFile(note.iconFile, iconFolder_);
    const QString text = capabilities.contains(QStringLiteral("body-markup")) ? plainForMarkup(note.text) : note.text;
    // One action only, the default one: a click on the note. A service that
    // lists actions as buttons or a menu has nothing else to offer.
    QStringList actions;
    if (capabilities.contains(QStringLiteral("actions"))) actions << kDefaultAction << tr("打开");
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(urgencyByte(note.urgency)));
    // Lets the desktop group the note with the program's menu entry and settings.
    hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf8(kDesktopEntryId));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Zephyr") << shownId_ << icon << note.title << text << actions << hints << int{-1};
    whenAnswered(this, bus_.asyncCall(call, kAnswerMs), [this, notShown](QDBusPendingCallWatcher& answer) {
        const QDBusPendingReply<uint> reply = answer;
        if (reply.isError()) {
            qCInfo(lcNotifications) << "the notification service refused the note:" << reply.error().message();
            notShown();
            return;
        }
        shownId_ = reply.value();
    });
}

void DBusNotifications::actionInvoked(uint id, const QString& action) {
    if (id == 0 || id != shownId_ || action != kDefaultAction) return;
    emit clicked();
}

void DBusNotifications::notificationClosed(uint id, uint /*reason*/) {
    if (id == shownId_) shownId_ = 0;
}

std::unique_ptr<DesktopNotifications> makeDesktopNotifications() {
    return std::make_unique<DBusNotifications>(QDBusConnection::sessionBus(),
                                               QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

}  // namespace zephyr::platform
