// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PortalHotKey.h"

#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/PortalShortcut.h"
#include "platform/WhenAnswered.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace zephyr::platform {

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// Connecting and disconnecting must name the same slot signature, so both use this one.
constexpr const char* kActivatedSlot = SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap));

// Portals have sent handles both as object paths and as strings.
QString handleText(const QVariant& handle) {
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>()) return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

}  // namespace

PortalHotKey::PortalHotKey(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    registerPortalShortcutTypes();
}

// Closes the session, so the desktop does not keep the key for an object that is gone.
PortalHotKey::~PortalHotKey() { release(); }

void PortalHotKey::bind() {
    if (state_ == State::Asking || state_ == State::Bound) return;
    if (!bus_.isConnected()) {
        fail(QStringLiteral("no session bus"));
        return;
    }
    state_ = State::Asking;
    const unsigned attempt = ++attempts_;
    // An old portal, or one without the interface, has no such property.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kPortal, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kShortcuts << QStringLiteral("version");
    whenAnswered(this, bus_.asyncCall(get), [this, attempt](QDBusPendingCallWatcher& answer) {
        if (attempt != attempts_ || state_ != State::Asking) return;
        const QDBusPendingReply<QDBusVariant> reply = answer;
        if (reply.isError()) {
            fail(reply.error().message());
            return;
        }
        createSession();
    });
}

void PortalHotKey::createSession() {
    const QString token = QStringLiteral("zephyr%1").arg(++tokens_);
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("session_handle_token"), QStringLiteral("zephyr_session%1").arg(tokens_)}};
    request(QStringLiteral("CreateSession"), {options}, token, SLOT(sessionCreated(uint, QVariantMap)));
}

void PortalHotKey::sessionCreated(uint response, const QVariantMap& results) {
    stopListening();
    if (state_ != State::Asking) return;
    if (response != 0) {
        fail(QStringLiteral("no session (response %1)").arg(response));
        return;
    }
    session_ = handleText(results.value(QStringLiteral("session_handle")));
    if (session_.isEmpty()) {
        fail(QStringLiteral("no session handle"));
        return;
    }
    bus_.connect(kPortal, kPortalPath, kShortcuts, QStringLiteral("Activated"), this, kActivatedSlot);
    const PortalShortcuts shortcuts{{QString::fromLatin1(kShortcutId),
                                     {{QStringLiteral("description"), tr("显示 / 隐藏 Zephyr 输入框")},
                                      {QStringLiteral("preferred_trigger"), QStringLiteral("ALT+r")}}}};
    const QString token = QStringLiteral("zephyr%1").arg(++tokens_);
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString(),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, SLOT(shortcutsBound(uint, QVariantMap)));
}

void PortalHotKey::shortcutsBound(uint response, const QVariantMap& /*results*/) {
    stopListening();
    if (state_ != State::Asking) return;
    if (response != 0) {
        fail(QStringLiteral("the desktop did not bind the key (response %1)").arg(response));
        return;
    }
    // Set before bound() is emitted, so a receiver already finds the key in place.
    state_ = State::Bound;
    qCDebug(lcDesktop) << "the desktop portal bound the hot key in session" << session_;
    emit bound();
}

void PortalHotKey::activated(const QDBusObjectPath& session, const QString& id, qulonglong /*timestamp*/,
                             const QVariantMap& /*options*/) {
    // The Activated signal carries its session and shortcut id, and both must match, or a press
    // meant for something else would count as ours.
    if (state_ == State::Bound && session.path() == session_ && id == QLatin1String(kShortcutId)) emit pressed();
}

// May be called in any state, also twice. Ending in Idle makes answers still on their way fail the
// Asking test, and lets bind() start again.
void PortalHotKey::release() {
    stopListening();
    // Tests the handle, not the state: a session may exist while the binding is still being asked
    // for or has failed, and it needs closing then too.
    if (!session_.isEmpty()) {
        bus_.disconnect(kPortal, kPortalPath, kShortcuts, QStringLiteral("Activated"), this, kActivatedSlot);
        // NoBlock sends the call without waiting, so a slow portal cannot hold up the shutdown.
        bus_.call(QDBusMessage::createMethodCall(kPortal, session_, kSession, QStringLiteral("Close")), QDBus::NoBlock);
        session_.clear();
    }
    state_ = State::Idle;
}

QString PortalHotKey::requestPath(const QString& token) const {
    // The portal names a request after the caller's unique name, ":1.42" -> "1_42".
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // With sender ":1.42" and token "zephyr1" the path ends in "/1_42/zephyr1".
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalHotKey::request(const QString& method, const QList<QVariant>& arguments, const QString& token,
                           const char* answerSlot) {
    // Listening before asking: the answer may come before the call returns.
    pendingPath_ = requestPath(token);
    // Path and slot are kept because stopListening() must disconnect with the same values.
    pendingSlot_ = answerSlot;
    bus_.connect(kPortal, pendingPath_, kRequest, QStringLiteral("Response"), this, answerSlot);
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kShortcuts, method);
    call.setArguments(arguments);
    const unsigned attempt = attempts_;
    whenAnswered(this, bus_.asyncCall(call), [this, attempt, method, answerSlot](QDBusPendingCallWatcher& answer) {
        // The Response may have overtaken this reply and finished the attempt already.
        if (attempt != attempts_ || state_ != State::Asking) return;
        const QDBusPendingReply<QDBusObjectPath> reply = answer;
        // A call that fails outright gets no Response, so the attempt must end here or it would
        // stay in Asking.
        if (reply.isError()) {
            fail(method + QStringLiteral(": ") + reply.error().message());
            return;
        }
        // A portal older than handle tokens answers on a path of its own choosing.
        const QString path = reply.value().path();
        // The slot test guards the next step: if the answer to CreateSession came first,
        // pendingSlot_ already belongs to BindShortcuts, and moving the listener now would cut
        // that one off.
        if (path != pendingPath_ && pendingSlot_ == answerSlot) {
            stopListening();
            pendingPath_ = path;
            pendingSlot_ = answerSlot;
            bus_.connect(kPortal, pendingPath_, kRequest, QStringLiteral("Response"), this, answerSlot);
        }
    });
}

void PortalHotKey::stopListening() {
    if (pendingSlot_) bus_.disconnect(kPortal, pendingPath_, kRequest, QStringLiteral("Response"), this, pendingSlot_);
    pendingPath_.clear();
    pendingSlot_ = nullptr;
}

void PortalHotKey::fail(const QString& why) {
    qCInfo(lcDesktop) << "no global hot key from the desktop portal:" << why;
    stopListening();
    // Set before unavailable() is emitted, so a receiver that calls bind() again is not turned
    // away as still asking.
    state_ = State::Failed;
    emit unavailable();
}

}  // namespace zephyr::platform
