// SPDX-License-Identifier: GPL-3.0-or-later
// zephyr-test-portal [--no-shortcuts] [--refuse] RECORD_FILE: the tests' desktop
// portal on the session bus. Each call is appended to RECORD_FILE as a line;
// a method of its own, test.Portal.Press(s id) on /test, presses a shortcut.
#include "support/TestPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {
class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "test.Portal")
public:
    explicit Control(zephyr::test::TestPortal& portal) : portal_(portal) {}
public slots:
    void Press(const QString& id) { portal_.press(id); }

private:
    zephyr::test::TestPortal& portal_;
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool withShortcuts = !arguments.removeAll("--no-shortcuts");
    const bool refuse = arguments.removeAll("--refuse") > 0;
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: zephyr-test-portal [--no-shortcuts] [--refuse] RECORD_FILE\n");
        return 2;
    }
    const QString recordFile = arguments.first();
    QDBusConnection bus = QDBusConnection::sessionBus();
    zephyr::test::TestPortal portal(bus);
    if (refuse) portal.bindResponse = 1;
    portal.onCall = [&] {
        QFile out(recordFile);
        if (out.open(QIODevice::Append)) out.write((portal.calls.last() + "\n").toUtf8());
    };
    Control control(portal);
    if (!bus.registerObject("/test", &control, QDBusConnection::ExportAllSlots) || !portal.publish(withShortcuts)) {
        std::fprintf(stderr, "zephyr-test-portal: cannot take the portal's name on the session bus\n");
        return 1;
    }
    return app.exec();
}

#include "TestPortalMain.moc"
