// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestPortal.h"

#include <QDBusMessage>
#include <QTimer>

namespace zephyr::test {

// The session objects below the portal: a program closes its session there.
class SessionObjects : public QDBusVirtualObject {
public:
    explicit SessionObjects(TestPortal& portal) : portal_(portal) {}
    QString introspect(const QString&) const override { return {}; }
    // Sees every call on a path below the session folder. Returning false leaves the message
    // unhandled, so Qt answers the caller with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage) return false;
        if (message.interface() != QLatin1String("org.freedesktop.portal.Session") ||
            message.member() != QLatin1String("Close"))
            return false;
        // Once the entry is gone, press() no longer signals this session, and a later bind on it
        // stores nothing.
        portal_.bound_.remove(message.path());
        connection.send(message.createReply());
        portal_.record("close " + message.path());
        return true;
    }

private:
    TestPortal& portal_;
};

// BindShortcuts takes a list of a custom type, which QtDBus can only read from a message once the
// type is registered.
TestPortal::TestPortal(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    platform::registerPortalShortcutTypes();
}

TestPortal::~TestPortal() {
    // Qt does not notice a virtual object going away.
    if (sessions_) bus_.unregisterObject("/org/freedesktop/portal/desktop/session", QDBusConnection::UnregisterTree);
    delete sessions_;
}

// Objects go up before the name is taken, so a program that waits for the name finds them ready.
// Without shortcuts only the name is taken and sessions_ stays null.
bool TestPortal::publish(bool withShortcuts) {
    if (withShortcuts) {
        // Kept in the member before registering, so the destructor frees it even when a
        // registration fails. SubPath lets this one object serve every session path.
        sessions_ = new SessionObjects(*this);
        if (!bus_.registerObject("/org/freedesktop/portal/desktop", this,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                     QDBusConnection::ExportAllProperties) ||
            !bus_.registerVirtualObject("/org/freedesktop/portal/desktop/session", sessions_, QDBusConnection::SubPath))
            return false;
    }
    return bus_.registerService("org.freedesktop.portal.Desktop");
}

// Appends first, so onCall can read the new entry as calls.last().
void TestPortal::record(const QString& call) {
    calls << call;
    if (onCall) onCall();
}

// Builds the path the caller can work out beforehand and listen on: sender ":1.42" with token
// "abc" gives .../request/1_42/abc. Without a token the counter supplies t1, t2 and so on. Only
// valid while a D-Bus call is being handled, since message() is that call.
QString TestPortal::requestPath(const QVariantMap& options) {
    QString sender = message().service().mid(1);
    sender.replace('.', '_');
    QString token = options.value("handle_token").toString();
    if (token.isEmpty()) token = QStringLiteral("t%1").arg(++counter_);
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// The lambda copies its values because the slot's locals are gone when it runs, and with this as
// context the timer is dropped if the portal is destroyed first.
void TestPortal::answerLater(const QString& requestPath, uint response, const QVariantMap& results) {
    // After the reply, as the real portal answers.
    QTimer::singleShot(0, this, [this, requestPath, response, results] {
        QDBusMessage answer = QDBusMessage::createSignal(requestPath, "org.freedesktop.portal.Request", "Response");
        answer << response << results;
        bus_.send(answer);
    });
}

QDBusObjectPath TestPortal::CreateSession(const QVariantMap& options) {
    QString sender = message().service().mid(1);
    sender.replace('.', '_');
    const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                                .arg(sender, options.value("session_handle_token").toString());
    const QString request = requestPath(options);
    // An empty entry marks the session as open; BindShortcuts stores ids only for sessions found
    // here.
    bound_.insert(session, {});
    record("create " + session);
    // The handle travels as a plain string in the results, while the call itself returns the
    // request's path.
    answerLater(request, 0, {{"session_handle", session}});
    return QDBusObjectPath(request);
}

QDBusObjectPath TestPortal::BindShortcuts(const QDBusObjectPath& session,
                                          const QList<platform::PortalShortcut>& shortcuts,
                                          const QString& /*parentWindow*/, const QVariantMap& options) {
    const QString request = requestPath(options);
    for (const auto& shortcut : shortcuts) {
        // One line per shortcut, so an empty list records nothing yet is still answered. A missing
        // trigger leaves two spaces in a row.
        record(QStringList{"bind", session.path(), shortcut.id,
                           shortcut.properties.value("preferred_trigger").toString(),
                           shortcut.properties.value("description").toString()}
                   .join(' '));
        // A refused bind is recorded but stores no id. Ids add to those of earlier binds; a
        // duplicate does no harm, as press() only asks whether the list contains it.
        if (bindResponse == 0 && bound_.contains(session.path())) bound_[session.path()] << shortcut.id;
    }
    answerLater(request, bindResponse, {});
    return QDBusObjectPath(request);
}

// Two sessions that bound the same id get one signal each; an id nobody bound sends nothing.
void TestPortal::press(const QString& id) {
    for (auto it = bound_.cbegin(); it != bound_.cend(); ++it)
        if (it.value().contains(id)) emit Activated(QDBusObjectPath(it.key()), id, 0, {});
}

}  // namespace zephyr::test
