// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop portal of the tests' own: the GlobalShortcuts calls a program
// makes (CreateSession, BindShortcuts, a session's Close), answered on the
// request objects as the real portal answers, and Activated sent when the test
// presses a bound shortcut. Used in-process and as the program zephyr-test-portal.
#include "platform/desktop/PortalShortcut.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace zephyr::test {

class TestPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit TestPortal(const QDBusConnection& bus, QObject* parent = nullptr);
    ~TestPortal() override;

    // Takes the portal's name; with `withShortcuts` false the portal is there
    // but offers no GlobalShortcuts, as an older one.
    bool publish(bool withShortcuts = true);

    uint version() const { return 1; }

    // What programs did, in order: "create SESSION", "bind SESSION ID TRIGGER DESCRIPTION", "close SESSION".
    QStringList calls;
    // Non-zero: BindShortcuts is answered with this response (the user said no).
    uint bindResponse = 0;
    // Runs after each recorded call.
    std::function<void()> onCall;

    // Activated for every session that bound `id`.
    void press(const QString& id);

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options);
    QDBusObjectPath BindShortcuts(const QDBusObjectPath& session,
                                  const QList<zephyr::platform::PortalShortcut>& shortcuts, const QString& parentWindow,
                                  const QVariantMap& options);

signals:
    void Activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options);

private:
    friend class SessionObjects;
    void record(const QString& call);
    QString requestPath(const QVariantMap& options);
    void answerLater(const QString& requestPath, uint response, const QVariantMap& results);

    QDBusConnection bus_;
    QDBusVirtualObject* sessions_ = nullptr;
    // session -> the ids bound in it
    QMap<QString, QStringList> bound_;
    unsigned counter_ = 0;
};

}  // namespace zephyr::test
