// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's balloons through the desktop's notification service: a service of
// the test's own on a private session bus records what arrives and sends the
// click back; without a service the note comes back to the tray.
#include "platform/notifications/DBusNotifications.h"
#include "tray/ui/SystemTray.h"

#include "support/PrivateSessionBus.h"
#include "support/RecordingNotificationService.h"
#include "support/ScratchDir.h"

#include <QDBusMessage>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using zephyr::platform::DBusNotifications;
using zephyr::platform::Note;
using zephyr::test::PrivateSessionBus;
using zephyr::test::RecordingNotificationService;
using zephyr::test::ScratchDir;
using zephyr::tray::BalloonIcon;
using zephyr::tray::SystemTray;

namespace {

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

class TrayNotifications : public ::testing::Test {
protected:
    void SetUp() override {
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        client = std::make_unique<QDBusConnection>(bus.connect("zephyr-client"));
        ASSERT_TRUE(client->isConnected());
        // The program's own icon, 16, 32 and 48 pixels: the service gets the largest.
        iconFile = QStringLiteral(ZEPHYR_RUN_ICO);
    }

    void publishService() {
        serviceBus = std::make_unique<QDBusConnection>(bus.connect("notification-service"));
        ASSERT_TRUE(service.publishOn(*serviceBus));
    }

    std::unique_ptr<DBusNotifications> notifications() {
        return std::make_unique<DBusNotifications>(*client, QString::fromStdString((scratch / "runtime").string()));
    }

    PrivateSessionBus bus;
    ScratchDir scratch;
    std::unique_ptr<QDBusConnection> client;
    std::unique_ptr<QDBusConnection> serviceBus;
    RecordingNotificationService service;
    QString iconFile;
};

TEST_F(TrayNotifications, ABalloonArrivesWithItsTextsTheProgramsIconAndAnUrgencyForItsKind) {
    publishService();
    SystemTray tray(notifications());
    tray.add(iconFile.toStdString(), "tip");

    const struct {
        BalloonIcon icon;
        uchar urgency;
    } kinds[] = {
        {BalloonIcon::None, 0}, {BalloonIcon::Information, 1}, {BalloonIcon::Warning, 1}, {BalloonIcon::Error, 2}};
    for (const auto& kind : kinds) {
        const std::size_t before = service.received.size();
        tray.balloon("Zephyr V5.0", "按 F1 查看帮助", kind.icon);
        ASSERT_TRUE(waitFor([&] { return service.received.size() == before + 1; }));
        const auto& got = service.received.back();
        SCOPED_TRACE(static_cast<int>(kind.icon));
        EXPECT_EQ(got.title, "Zephyr V5.0");
        EXPECT_EQ(got.text, "按 F1 查看帮助");
        EXPECT_EQ(got.appName, "Zephyr");
        EXPECT_EQ(got.hints.value("urgency").value<uchar>(), kind.urgency);
        EXPECT_EQ(got.hints.value("desktop-entry").toString(), "io.github.zephyr_desktop.Zephyr");
        EXPECT_TRUE(got.actions.contains("default"));
        const QImage icon(got.icon, "PNG");
        ASSERT_FALSE(icon.isNull()) << got.icon.toStdString();
        EXPECT_EQ(icon.size(), QSize(48, 48));
    }
    // Each note takes the place of the one before, as balloons do.
    EXPECT_EQ(service.received[0].replacesId, 0u);
    EXPECT_EQ(service.received[1].replacesId, service.received[0].id);
}

TEST_F(TrayNotifications, MarkupInTheTextIsShownAsWrittenWhereTheServiceReadsMarkup) {
    const struct {
        QStringList capabilities;
        QString arrives;
    } cases[] = {{{"actions", "body", "body-markup"}, "a &lt;b&gt; &amp; c"}, {{"actions", "body"}, "a <b> & c"}};
    publishService();
    SystemTray tray(notifications());
    tray.add(iconFile.toStdString(), "tip");
    for (const auto& c : cases) {
        service.capabilities = c.capabilities;
        const std::size_t before = service.received.size();
        tray.balloon("t", "a <b> & c", BalloonIcon::Information);
        ASSERT_TRUE(waitFor([&] { return service.received.size() == before + 1; }));
        EXPECT_EQ(service.received.back().text, c.arrives);
    }
}

TEST_F(TrayNotifications, AClickOnTheProgramsLastNoteIsALeftPressOnTheIcon) {
    publishService();
    SystemTray tray(notifications());
    int leftPresses = 0;
    tray.onLeftPress = [&] { ++leftPresses; };
    tray.add(iconFile.toStdString(), "tip");
    tray.balloon("t", "x", BalloonIcon::Information);
    ASSERT_TRUE(waitFor([&] { return service.received.size() == 1; }));
    const uint id = service.received.back().id;

    // A program that is not the service cannot press for the user. The bus hands
    // on messages in the order it takes them, and a call answered by the bus
    // means the imposter's signal was taken before the service's.
    QDBusConnection imposter = bus.connect("imposter");
    QDBusMessage click =
        QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    click << id << QString("default");
    ASSERT_TRUE(imposter.send(click));
    imposter.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "GetId"));

    // Another program's note, another action: not ours. Signals arrive in order,
    // so the click that counts tells when the others were heard.
    emit service.ActionInvoked(id + 100, "default");
    emit service.ActionInvoked(id, "other");
    emit service.ActionInvoked(id, "default");
    ASSERT_TRUE(waitFor([&] { return leftPresses > 0; }));
    // The service's answer comes after every signal it sent before it.
    client->call(QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                "org.freedesktop.Notifications", "GetCapabilities"));
    QCoreApplication::processEvents();
    EXPECT_EQ(leftPresses, 1);

    // A note the service has closed is no longer the program's.
    emit service.NotificationClosed(id, 2);
    emit service.ActionInvoked(id, "default");
    tray.balloon("t", "y", BalloonIcon::Information);
    ASSERT_TRUE(waitFor([&] { return service.received.size() == 2; }));
    EXPECT_EQ(service.received.back().replacesId, 0u);
    emit service.ActionInvoked(service.received.back().id, "default");
    ASSERT_TRUE(waitFor([&] { return leftPresses > 1; }));
    EXPECT_EQ(leftPresses, 2);
}

TEST_F(TrayNotifications, WithoutAServiceThatTakesTheNoteItComesBackOnce) {
    auto notifier = notifications();
    int back = 0;
    const Note note{"t", "x", iconFile, zephyr::platform::NoteUrgency::Normal};

    // Nobody owns the name on this bus.
    notifier->show(note, [&] { ++back; });
    ASSERT_TRUE(waitFor([&] { return back == 1; }));

    // A service that refuses the note.
    publishService();
    service.refuse = true;
    notifier->show(note, [&] { ++back; });
    ASSERT_TRUE(waitFor([&] { return back == 2; }));

    // A service that takes it: nothing comes back. Its click is heard only
    // once the answer was read, so by then a failure would have shown.
    service.refuse = false;
    int clicks = 0;
    QObject::connect(notifier.get(), &zephyr::platform::DesktopNotifications::clicked, [&] { ++clicks; });
    notifier->show(note, [&] { ++back; });
    ASSERT_TRUE(waitFor([&] { return service.received.size() == 1; }));
    const uint id = service.received.back().id;
    ASSERT_TRUE(waitFor([&] {
        emit service.ActionInvoked(id, "default");
        return clicks > 0;
    }));
    EXPECT_EQ(back, 2);
}

TEST(TrayNotificationsWithoutBus, TheNoteComesBackAtOnce) {
    ScratchDir scratch;
    DBusNotifications notifier(QDBusConnection(QStringLiteral("never-connected")),
                               QString::fromStdString(scratch.path().string()));
    int back = 0;
    notifier.show(Note{"t", "x", {}, zephyr::platform::NoteUrgency::Normal}, [&] { ++back; });
    EXPECT_EQ(back, 1);
}

}  // namespace
