// SPDX-License-Identifier: GPL-3.0-or-later
// The program's player on a private session bus: repeat and shuffle set by a
// media control go through the tray menu's toggles (marks and settings
// follow), and Raise, OpenUri and Quit reach the program's own steps.
#include "app/AppFixture.h"
#include "player/ui/PlayerWindow.h"

#include "support/MprisClient.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>

using namespace zephyr;
using settings::readSetting;
using test::MprisClient;

namespace {

constexpr auto kPlayer = MprisClient::kPlayer;
constexpr auto kRoot = MprisClient::kRoot;

class MprisApp : public test::AppFixture {
protected:
    // Called by each test instead of SetUp(), so that a test can store settings before the program
    // reads them. The program and the client get a connection each, so their calls really cross
    // the bus.
    void start() {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon could not be started";
        startAfterFirstRun();
        ASSERT_TRUE(app->publishMpris(bus.connect()));
        clientBus = bus.connect();
        client = std::make_unique<MprisClient>(clientBus);
    }
    bool checked(const char* name) { return test::named<QAction>(app->mainMenu(), name)->isChecked(); }
    // Asks the bus itself who holds the name, not the program, so it also works while the program
    // is leaving.
    bool nameOnBus() { return clientBus.interface()->isServiceRegistered("org.mpris.MediaPlayer2.Zephyr"); }

    // Declared before the connection and the client so that it is destroyed after them.
    test::PrivateSessionBus bus;
    // QDBusConnection has no default constructor; the empty name gives an unconnected one that
    // start() replaces.
    QDBusConnection clientBus{QString()};
    std::unique_ptr<MprisClient> client;
};

TEST_F(MprisApp, ModeWritesGoThroughTheMenuToggles) {
    // Both modes begin as off, so the expected values of the first step do not depend on defaults.
    settings::writeSetting("Option", "RPlay", "False");
    settings::writeSetting("Option", "RndPlay", "False");
    start();
    // The two flags give the full state expected after the write, not the change. A write to one
    // mode thus also proves that the other stayed as it was.
    struct Step {
        const char* property;
        QVariant value;
        bool loop, shuffle;
    };
    // Writing what is already on must not flip it, as a toggle would.
    const Step steps[] = {
        {"LoopStatus", QStringLiteral("Playlist"), true, false},
        {"LoopStatus", QStringLiteral("Playlist"), true, false},
        {"LoopStatus", QStringLiteral("Track"), true, false},
        {"Shuffle", true, true, true},
        {"Shuffle", true, true, true},
        {"LoopStatus", QStringLiteral("None"), false, true},
        {"LoopStatus", QStringLiteral("None"), false, true},
        {"LoopStatus", QStringLiteral("Track"), true, true},
        {"Shuffle", false, true, false},
    };
    const auto word = [](bool on) { return std::string(on ? "True" : "False"); };
    int i = 0;
    // Each state is checked in five places: the menu mark, the stored setting, the player and both
    // properties on the bus. Only looping on or off is kept, so writing "Track" reads back as
    // "Playlist". In the eighth step it turns the loop on from off; in the third it finds it on
    // and changes nothing.
    for (const auto& s : steps) {
        ++i;
        EXPECT_EQ(client->set(kPlayer, s.property, s.value).type(), QDBusMessage::ReplyMessage) << i;
        EXPECT_EQ(checked("RPlay"), s.loop) << "step " << i;
        EXPECT_EQ(checked("RndPlay"), s.shuffle) << "step " << i;
        EXPECT_EQ(readSetting("Option", "RPlay"), word(s.loop)) << "step " << i;
        EXPECT_EQ(readSetting("Option", "RndPlay"), word(s.shuffle)) << "step " << i;
        EXPECT_EQ(player->modes[player::PlayMode::Loop], s.loop) << "step " << i;
        EXPECT_EQ(player->modes[player::PlayMode::Shuffle], s.shuffle) << "step " << i;
        EXPECT_EQ(client->get(kPlayer, "LoopStatus"), QString::fromLatin1(s.loop ? "Playlist" : "None")) << i;
        EXPECT_EQ(client->get(kPlayer, "Shuffle"), s.shuffle) << i;
    }
}

TEST_F(MprisApp, TheMenuToggleIsAnnounced) {
    start();
    test::named<QAction>(app->mainMenu(), "RndPlay")->trigger();
    // The change has to arrive as a signal, because the client did not ask for it. The result is
    // empty if none came, so it is asserted before it is read.
    const auto shuffle = client->waitForChange("Shuffle");
    ASSERT_TRUE(shuffle);
    EXPECT_EQ(*shuffle, true);
}

TEST_F(MprisApp, RaiseOpenUriAndQuit) {
    start();
    client->call(kRoot, "Raise");
    ASSERT_TRUE(app->playerWindowExists());
    EXPECT_TRUE(app->playerWindow().isVisible());

    const auto song = scratch.write("music/a b.mp3", "not really a song");
    // The space is sent as %20, while the player must receive the plain path "a b.mp3": the URI
    // has to be decoded on the way.
    client->call(kPlayer, "OpenUri",
                 {QStringLiteral("file://") + QString::fromStdString(song.parent_path().string()) + "/a%20b.mp3"});
    EXPECT_EQ(player->urls, std::vector<std::string>{song.string()});

    ASSERT_TRUE(nameOnBus());
    // The caller gets a proper reply although the program is leaving. The exit steps follow in the
    // event loop, which is why the checks below wait for them.
    EXPECT_EQ(client->call(kRoot, "Quit").type(), QDBusMessage::ReplyMessage);
    // The exit's own steps: the tray icon goes, the hot key is let go, the name leaves the bus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tray->present; }, 5000));
    EXPECT_FALSE(desktop->grabbed);
    EXPECT_FALSE(app->box().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !nameOnBus(); }, 5000));
}

}  // namespace
