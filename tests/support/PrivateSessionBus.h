#pragma once
// A session bus of the test's own: a dbus-daemon started for the fixture and
// ended with it, and named connections to it (the shared test main leaves
// the process without a session bus on purpose).
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zephyr::test {

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        daemon_.setProcessChannelMode(QProcess::SeparateChannels);
        daemon_.start();
        if (!daemon_.waitForStarted(10000)) return;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(10000)) {}
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateSessionBus() {
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // The daemon's address; empty when it could not be started.
    const QString& address() const { return address_; }

    // A new connection of its own (its own unique name on the bus).
    QDBusConnection connect() {
        static int count = 0;
        const QString name = QStringLiteral("zephyr-test-bus-%1").arg(++count);
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

}  // namespace zephyr::test
