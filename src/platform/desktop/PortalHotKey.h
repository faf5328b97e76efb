// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt+R through the XDG desktop portal's GlobalShortcuts interface, where a
// Wayland desktop hands out global keys: a session, one shortcut bound in it
// (the desktop may let the user confirm or change the keys), and a signal each
// time it is pressed.
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zephyr::platform {

class PortalHotKey : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kShortcutId = "show-box";

    explicit PortalHotKey(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalHotKey() override;
    PortalHotKey(const PortalHotKey&) = delete;
    PortalHotKey& operator=(const PortalHotKey&) = delete;

    // Starts binding the key; the answer comes as bound() or unavailable()
    // (at once when there is no session bus). Nothing happens while a binding
    // is under way or done.
    void bind();
    // Closes the session: the desktop forgets the key.
    void release();
    // The last binding failed (also before bind() returns, without a bus).
    bool failed() const { return state_ == State::Failed; }

signals:
    void bound();
    // No portal, no GlobalShortcuts in it, or the desktop refused the key.
    void unavailable();
    void pressed();

private slots:
    void sessionCreated(uint response, const QVariantMap& results);
    void shortcutsBound(uint response, const QVariantMap& results);
    void activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options);

private:
    enum class State { Idle, Asking, Bound, Failed };
    void createSession();
    // Where the portal answers the request made with `token`.
    QString requestPath(const QString& token) const;
    // Sends a portal call whose answer comes as a Response on its request object.
    void request(const QString& method, const QList<QVariant>& arguments, const QString& token, const char* answerSlot);
    void fail(const QString& why);
    void stopListening();

    QDBusConnection bus_;
    State state_ = State::Idle;
    QString session_;
    QString pendingPath_;
    const char* pendingSlot_ = nullptr;
    unsigned tokens_ = 0;
    // Answers to an attempt given up since (released) are ignored.
    unsigned attempts_ = 0;
};

}  // namespace zephyr::platform
