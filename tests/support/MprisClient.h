// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A media control as desktops have them: it calls the player's MPRIS2 object
// over a bus connection of its own, reads and writes its properties, and
// records the PropertiesChanged and Seeked signals it hears, in order.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace zephyr::test {

class MprisClient : public QObject {
    Q_OBJECT
public:
    static constexpr char kRoot[] = "org.mpris.MediaPlayer2";
    static constexpr char kPlayer[] = "org.mpris.MediaPlayer2.Player";

    explicit MprisClient(QDBusConnection bus);

    // Calls a method; the answer (an error answer included). The event loop
    // runs meanwhile, so a service in this process can answer.
    QDBusMessage call(const char* interface, const char* method, const QVariantList& args = {});
    // A property's value, nested maps and lists unpacked; invalid on an error.
    QVariant get(const char* interface, const char* property);
    QDBusMessage set(const char* interface, const char* property, const QVariant& value);

    struct Change {
        QString interface;
        QVariantMap changed;  // unpacked
        QStringList invalidated;
    };
    std::vector<Change> changes;
    std::vector<qlonglong> seeks;
    // Waits (bounded) until a change names `property`; its newest value.
    std::optional<QVariant> waitForChange(const QString& property);
    // Waits (bounded) until a Seeked signal has been heard (clear `seeks` first).
    bool waitForSeek();
    // The names of the changed properties in arrival order, "Name=value" for plain values.
    QStringList changeLog() const;

    // A D-Bus value as plain Qt values (maps of a{sv} and their values unpacked).
    static QVariant unpacked(const QVariant& value);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void seeked(qlonglong position);

private:
    QDBusConnection bus_;
};

}  // namespace zephyr::test
