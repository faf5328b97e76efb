// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MprisClient.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

namespace zephyr::test {

namespace {
// Talks to one fixed MPRIS service and object over the given bus connection. Property reads and
// writes go through call as Get and Set of the standard properties interface, while the two signal
// slots append to changes and seeks. The wait functions run the event loop until those lists hold
// what is wanted or kWaitMs has passed. Values from replies and signals go through unpacked, so
// callers compare plain Qt types.
constexpr char kService[] = "org.mpris.MediaPlayer2.Zephyr";
constexpr char kPath[] = "/org/mpris/MediaPlayer2";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
constexpr int kWaitMs = 5000;
}  // namespace

MprisClient::MprisClient(QDBusConnection bus) : bus_(std::move(bus)) {
    bus_.connect(kService, kPath, kProperties, "PropertiesChanged", this,
                 SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    bus_.connect(kService, kPath, kPlayer, "Seeked", this, SLOT(seeked(qlonglong)));
}

QDBusMessage MprisClient::call(const char* interface, const char* method, const QVariantList& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(args);
    // Events are processed while waiting, so signals may be recorded before the call returns.
    return bus_.call(message, QDBus::BlockWithGui, kWaitMs);
}

QVariant MprisClient::get(const char* interface, const char* property) {
    const QDBusMessage reply =
        call(kProperties, "Get", {QString::fromLatin1(interface), QString::fromLatin1(property)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return unpacked(reply.arguments().first());
}

QDBusMessage MprisClient::set(const char* interface, const char* property, const QVariant& value) {
    // Set takes its value as a D-Bus variant, so it is wrapped in a QDBusVariant.
    return call(
        kProperties, "Set",
        {QString::fromLatin1(interface), QString::fromLatin1(property), QVariant::fromValue(QDBusVariant(value))});
}

// Recurses through variants and maps until a plain value is left. A D-Bus argument with a
// signature other than a{sv} or as comes back untouched.
QVariant MprisClient::unpacked(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) return unpacked(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto arg = value.value<QDBusArgument>();
        if (arg.currentSignature() == QLatin1String("a{sv}")) return unpacked(QVariant(qdbus_cast<QVariantMap>(arg)));
        if (arg.currentSignature() == QLatin1String("as")) return qdbus_cast<QStringList>(arg);
        return value;
    }
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) it.value() = unpacked(it.value());
        return map;
    }
    return value;
}

void MprisClient::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated) {
    changes.push_back({interface, unpacked(QVariant(changed)).toMap(), invalidated});
}

void MprisClient::seeked(qlonglong position) { seeks.push_back(position); }

std::optional<QVariant> MprisClient::waitForChange(const QString& property) {
    std::optional<QVariant> found;
    (void)QTest::qWaitFor(
        [&] {
            // The loop does not stop at the first match, so the latest change wins. Changes
            // recorded before the wait count too; clear the list first to wait for a new one.
            for (const auto& c : changes)
                if (c.changed.contains(property)) found = c.changed.value(property);
            return found.has_value();
        },
        kWaitMs);
    return found;
}

bool MprisClient::waitForSeek() {
    return QTest::qWaitFor([&] { return !seeks.empty(); }, kWaitMs);
}

QStringList MprisClient::changeLog() const {
    QStringList log;
    for (const auto& c : changes)
        for (auto it = c.changed.cbegin(); it != c.changed.cend(); ++it) {
            // Within one signal the names come in key order, because QVariantMap is sorted; only
            // the signals themselves are in arrival order. A double Volume of 0.5 logs as
            // "Volume=0.5", a map by its name alone.
            const QVariant& v = it.value();
            const bool plain = v.metaType() == QMetaType::fromType<QString>() ||
                               v.metaType() == QMetaType::fromType<bool>() ||
                               v.metaType() == QMetaType::fromType<double>();
            log << (plain ? it.key() + '=' + v.toString() : it.key());
        }
    return log;
}

}  // namespace zephyr::test
