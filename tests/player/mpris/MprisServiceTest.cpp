// SPDX-License-Identifier: GPL-3.0-or-later
// The player's MPRIS2 object on a private session bus, driven by a client on a
// connection of its own: calls reach the recording player through the player
// session, properties read the player, changes are announced, and what belongs
// to the program goes to the hooks.
#include "player/mpris/MprisService.h"
#include "player/PlayerSession.h"
#include "player/mpris/MprisRules.h"

#include "support/LogCapture.h"
#include "support/MprisClient.h"
#include "support/PrivateSessionBus.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"
#include "settings/Options.h"
#include "settings/Settings.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QTest>
#include <tuple>
#include <gtest/gtest.h>

using namespace zephyr;
using player::mpris::MprisService;
using test::MprisClient;

namespace {

constexpr auto kRoot = MprisClient::kRoot;
constexpr auto kPlayer = MprisClient::kPlayer;

// Members are destroyed in reverse order of declaration, so the client and the service go before
// the session and player they work with, and the bus goes last. Keep new members in that order.
class MprisServiceTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so bodies can use service and
    // client without null checks. The hooks and session signals are wired before publishing, and
    // the client joins last, when the object is already on the bus.
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon could not be started";
        serviceSide = bus.connect();
        ASSERT_TRUE(serviceSide.isConnected());
        observer = bus.connect();
        service = std::make_unique<MprisService>(
            session,
            player::mpris::MprisHooks{[this] { hooks.push_back("raise"); }, [this] { hooks.push_back("quit"); }});
        // What the session tells the rest of the program.
        QObject::connect(&session, &player::PlayerSession::modeChanged, &session,
                         [this](player::PlayMode mode, bool on) {
                             // Gives entries such as "mode loop 1". Hook calls and session signals
                             // share one list, so a test can also check their order.
                             hooks.push_back("mode " + std::string(player::playModeName(mode)) + (on ? " 1" : " 0"));
                         });
        QObject::connect(&session, &player::PlayerSession::aboutToOpen, &session, [this] { hooks.push_back("open"); });
        ASSERT_TRUE(service->publish(serviceSide));
        client = std::make_unique<MprisClient>(bus.connect());
    }

    // A song that plays, 200 s long, at 10 s.
    void openSong(const std::string& source = "/music/a b.mp3") {
        // Address and position are set before the media and the state, because a change of those
        // two is announced and listeners may read the player at that moment.
        player.urlValue = source;
        player.positionSeconds = 10;
        player.setMedia({source, "Some One", "A Song", 200, false});
        player.setPlayState(player::PlayState::Playing);
        player.calls.clear();
    }
    // Sends one method to the player interface and returns what the player was asked to do, joined
    // by commas, or an empty string if nothing. It also expects a normal reply, so a call that is
    // ignored must still be answered without an error.
    std::string playerCall(const char* method, const QVariantList& args = {}) {
        player.calls.clear();
        const QDBusMessage reply = client->call(kPlayer, method, args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << ": " << reply.errorMessage().toStdString();
        std::string calls;
        for (const auto& c : player.calls) calls += (calls.empty() ? "" : ", ") + c;
        return calls;
    }
    QString currentTrack() {
        return client->get(kPlayer, "Metadata").toMap().value("mpris:trackid").value<QDBusObjectPath>().path();
    }

    // Compares the name's owner with the connection's unique bus name. The question goes through
    // observer, which takes no part in holding the name.
    bool ownsName(const QDBusConnection& c) {
        return observer.interface()->serviceOwner(kName).value() == c.baseService();
    }

    static inline const QString kName = QString::fromLatin1(player::mpris::kServiceName);
    test::PrivateSessionBus bus;
    QDBusConnection serviceSide{QString()};
    QDBusConnection observer{QString()};  // asks the bus who owns what
    test::ScopedWindir windir;
    settings::Options options;
    test::RecordingMediaPlayer player;
    // Takes the player and the options, so both must be declared above it and be constructed
    // first.
    player::PlayerSession session{player, options};
    // What reached the hooks and what the session announced.
    std::vector<std::string> hooks;
    std::unique_ptr<MprisService> service;
    std::unique_ptr<MprisClient> client;
};

TEST_F(MprisServiceTest, WhatItSaysOfItself) {
    const std::pair<const char*, QVariant> root[] = {
        {"Identity", QStringLiteral("Zephyr")},
        {"DesktopEntry", QStringLiteral("io.github.zephyr_desktop.Zephyr")},
        {"CanQuit", true},
        {"CanRaise", true},
        {"HasTrackList", false},
        {"CanSetFullscreen", false},
        {"Fullscreen", false},
    };
    for (const auto& [name, value] : root) EXPECT_EQ(client->get(kRoot, name), value) << name;
    const QStringList schemes = client->get(kRoot, "SupportedUriSchemes").toStringList();
    EXPECT_TRUE(schemes.contains("file") && schemes.contains("http")) << schemes.join(',').toStdString();
    EXPECT_TRUE(client->get(kRoot, "SupportedMimeTypes").toStringList().contains("audio/mpeg"));
    // With minimum and maximum both 1.0, controls are told there is no other speed to offer.
    for (const char* rate : {"Rate", "MinimumRate", "MaximumRate"}) EXPECT_EQ(client->get(kPlayer, rate), 1.0) << rate;
}

// Nothing open (the engine may not even be loaded): the transport says it
// cannot act and its calls leave the player alone.
TEST_F(MprisServiceTest, NothingOpenNothingCalled) {
    EXPECT_EQ(client->get(kPlayer, "PlaybackStatus"), QStringLiteral("Stopped"));
    // fromLatin1 reads up to a terminating null here, so this relies on kNoTrack viewing a whole
    // string literal.
    EXPECT_EQ(currentTrack(), QString::fromLatin1(player::mpris::kNoTrack.data()));
    // Just the track id: title, artist, length and address are left out, not sent empty.
    EXPECT_EQ(client->get(kPlayer, "Metadata").toMap().size(), 1);
    for (const char* can : {"CanPlay", "CanPause", "CanGoNext", "CanGoPrevious", "CanSeek"})
        EXPECT_EQ(client->get(kPlayer, can), false) << can;
    // Unlike the abilities above, this one does not depend on an open item.
    EXPECT_EQ(client->get(kPlayer, "CanControl"), true);
    for (const char* method : {"Play", "PlayPause", "Pause", "Stop", "Next", "Previous"})
        EXPECT_EQ(playerCall(method), "") << method;
    EXPECT_EQ(playerCall("Seek", {qlonglong{5'000'000}}), "");
}

TEST_F(MprisServiceTest, CallsReachThePlayer) {
    openSong();
    struct Row {
        const char* method;
        player::PlayState before;
        std::string calls;
    };
    const Row rows[] = {
        {"Play", player::PlayState::Paused, "play"},        {"Pause", player::PlayState::Playing, "pause"},
        {"PlayPause", player::PlayState::Playing, "pause"}, {"PlayPause", player::PlayState::Paused, "play"},
        {"PlayPause", player::PlayState::Stopped, "play"},  {"Stop", player::PlayState::Playing, "stop"},
        {"Next", player::PlayState::Playing, "next"},       {"Previous", player::PlayState::Playing, "previous"},
    };
    for (const auto& r : rows) {
        player.setPlayState(r.before);
        EXPECT_EQ(playerCall(r.method), r.calls) << r.method << " from " << static_cast<int>(r.before);
    }
}

TEST_F(MprisServiceTest, SeeksGoThroughThePlayerAndAreSignalled) {
    openSong();
    const QString track = currentTrack();
    struct Row {
        const char* method;
        QVariantList args;
        std::string calls;
        std::optional<qlonglong> seeked;
    };
    // From 10 s in a 200 s song: +5 s gives 15, -60 s stops at 0, and +500 s runs past the end and
    // becomes next, with no Seeked signal. SetPosition to 201 s is past the end too but is
    // ignored, as is one naming another track.
    const Row rows[] = {
        {"Seek", {qlonglong{5'000'000}}, "seek 15.0", 15'000'000},
        {"Seek", {qlonglong{-60'000'000}}, "seek 0.0", 0},
        {"Seek", {qlonglong{500'000'000}}, "next", std::nullopt},
        {"SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong{42'000'000}}, "seek 42.0", 42'000'000},
        {"SetPosition",
         {QVariant::fromValue(QDBusObjectPath("/some/other/track")), qlonglong{42'000'000}},
         "",
         std::nullopt},
        {"SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong{201'000'000}}, "", std::nullopt},
    };
    for (const auto& r : rows) {
        // An earlier row may have moved the position, and a leftover signal would satisfy the wait
        // below, so both are reset before the call.
        player.positionSeconds = 10;
        client->seeks.clear();
        EXPECT_EQ(playerCall(r.method, r.args), r.calls) << r.method;
        if (r.seeked) {
            ASSERT_TRUE(client->waitForSeek()) << r.method;
            EXPECT_EQ(client->seeks.front(), *r.seeked) << r.method;
        }
    }
    // The ignored ones sent no Seeked: the next real seek's signal is the only one heard.
    client->seeks.clear();
    // Signals from one connection arrive in order, so a Seeked wrongly sent for this call would
    // stand first in the list. The last row left the position at 10 s, hence 11'000'000 after the
    // 1 s seek.
    playerCall("SetPosition", {QVariant::fromValue(QDBusObjectPath("/some/other/track")), qlonglong{1}});
    playerCall("Seek", {qlonglong{1'000'000}});
    ASSERT_TRUE(client->waitForSeek());
    EXPECT_EQ(client->seeks, std::vector<qlonglong>{11'000'000});

    // A seek the controls did not ask for (the player window's bar) is heard too.
    client->seeks.clear();
    player.seek(30);
    ASSERT_TRUE(client->waitForSeek());
    EXPECT_EQ(client->seeks, std::vector<qlonglong>{30'000'000});
}

TEST_F(MprisServiceTest, PropertiesReadThePlayer) {
    openSong("/music/歌 1.mp3");
    const QVariantMap m = client->get(kPlayer, "Metadata").toMap();
    EXPECT_EQ(m.value("mpris:trackid").value<QDBusObjectPath>().path().toStdString(),
              player::mpris::trackId("/music/歌 1.mp3"));
    // toLongLong would also accept a narrower or floating type, so the type itself is checked:
    // controls expect a 64-bit integer here.
    EXPECT_EQ(m.value("mpris:length").metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(m.value("mpris:length").toLongLong(), 200'000'000);
    EXPECT_EQ(m.value("xesam:title"), QStringLiteral("A Song"));
    EXPECT_EQ(m.value("xesam:artist"), QStringList{"Some One"});
    EXPECT_EQ(m.value("xesam:url"), QStringLiteral("file:///music/%E6%AD%8C%201.mp3"));

    EXPECT_EQ(client->get(kPlayer, "PlaybackStatus"), QStringLiteral("Playing"));
    EXPECT_EQ(client->get(kPlayer, "Volume"), 0.5);
    for (const char* can : {"CanPlay", "CanPause", "CanGoNext", "CanGoPrevious", "CanSeek"})
        EXPECT_EQ(client->get(kPlayer, can), true) << can;

    // Position is read when asked, never announced.
    player.positionSeconds = 12.5;
    EXPECT_EQ(client->get(kPlayer, "Position").toLongLong(), 12'500'000);
    player.positionSeconds = 250;  // past a length the engine misjudged
    // The answer is held to the 200 s length, so that the position and mpris:length do not
    // contradict each other.
    EXPECT_EQ(client->get(kPlayer, "Position").toLongLong(), 200'000'000);
}

TEST_F(MprisServiceTest, ChangesAreAnnouncedOnceAndOnlyWhatChanged) {
    openSong("/music/a.mp3");
    // The opening's last announcement heard (they arrive in order), so none is left to come.
    ASSERT_TRUE(client->waitForChange("PlaybackStatus"));
    client->changes.clear();

    // Traced against the expected log: volume 80 reads 0.8, Transitioning reads Playing, and the
    // length of 0 in the new media turns CanSeek off ahead of the Metadata entry. The log is
    // compared as a whole, so a repeat, an extra or a change of order fails.
    player.setPlayState(player::PlayState::Paused);
    player.setVolume(80);
    // The modes as the program switches them: through the session.
    session.toggleMode(player::PlayMode::Loop);
    session.toggleMode(player::PlayMode::Shuffle);
    player.positionSeconds = 33;  // not announced
    player.setPlayState(player::PlayState::Transitioning);
    player.setMedia({"/music/b.mp3", "", "B", 0, false});
    // Metadata is the last change expected and signals keep their order, so once it is here the
    // earlier ones are too.
    ASSERT_TRUE(client->waitForChange("Metadata"));
    EXPECT_EQ(client->changeLog().join(' ').toStdString(),
              "PlaybackStatus=Paused Volume=0.8 LoopStatus=Playlist Shuffle=true PlaybackStatus=Playing "
              "CanSeek=false Metadata");
    for (const auto& c : client->changes) EXPECT_EQ(c.interface, QString::fromLatin1(kPlayer));
    const QVariantMap b = client->changes.back().changed.value("Metadata").toMap();
    EXPECT_EQ(b.value("mpris:trackid").value<QDBusObjectPath>().path().toStdString(),
              player::mpris::trackId("/music/b.mp3"));
    EXPECT_FALSE(b.contains("xesam:artist"));
    EXPECT_FALSE(b.contains("mpris:length"));

    // A change signal that changes nothing a control sees is not passed on:
    // only the full-screen change after it is heard.
    client->changes.clear();
    emit player.mediaChanged();
    player.setFullScreen(true);
    ASSERT_TRUE(client->waitForChange("Fullscreen"));
    EXPECT_EQ(client->changeLog(), QStringList{"Fullscreen=true"});
    // Fullscreen belongs to the root interface, so its change must be announced there; a control
    // watching that interface would otherwise miss it.
    EXPECT_EQ(client->changes.front().interface, QString::fromLatin1(kRoot));
}

TEST_F(MprisServiceTest, WritesAndProgramCalls) {
    openSong();
    struct Row {
        const char* property;
        QVariant value;
        std::string call;
        std::string hook;
    };
    // Rows run in order on one player and build on each other: the Track row is silent because
    // Playlist has just turned repeat on, and None then has something to turn off. Volumes are
    // clamped, so 7.0 becomes 100 and -1.0 becomes 0. An unknown loop word changes nothing.
    const Row rows[] = {
        {"Volume", 0.25, "setVolume 25", ""},
        {"Volume", 7.0, "setVolume 100", ""},
        {"Volume", -1.0, "setVolume 0", ""},
        {"LoopStatus", QStringLiteral("Playlist"), "setMode loop 1", "mode loop 1"},
        {"LoopStatus", QStringLiteral("Track"), "", ""},  // repeat is on already
        {"LoopStatus", QStringLiteral("None"), "setMode loop 0", "mode loop 0"},
        {"LoopStatus", QStringLiteral("Sometimes"), "", ""},
        {"Shuffle", true, "setMode shuffle 1", "mode shuffle 1"},
        {"Shuffle", false, "setMode shuffle 0", "mode shuffle 0"},
        // Only 1.0 is played; 0.0 means "pause" to the interface.
        {"Rate", 2.0, "", ""},
        {"Rate", 1.0, "", ""},
        {"Rate", 0.0, "pause", ""},
    };
    for (const auto& r : rows) {
        player.calls.clear();
        hooks.clear();
        client->set(kPlayer, r.property, r.value);
        // Compares the first entry alone; the size checks below complete it, ruling out a second
        // call or announcement.
        EXPECT_EQ(player.calls.empty() ? "" : player.calls.front(), r.call) << r.property;
        EXPECT_EQ(hooks.empty() ? "" : hooks.front(), r.hook) << r.property;
        EXPECT_LE(player.calls.size(), 1u) << r.property;
        EXPECT_LE(hooks.size(), 1u) << r.property;
    }
    // The modes went through the session, which stores them as the menu's items do.
    EXPECT_EQ(settings::readSetting(settings::kSection, "RPlay"), "False");
    EXPECT_EQ(settings::readSetting(settings::kSection, "RndPlay"), "False");
    EXPECT_EQ(client->get(kPlayer, "Rate"), 1.0);

    // What the interface makes read-only cannot be written.
    player.calls.clear();
    for (const auto& [interface, property, value] :
         {std::tuple{kPlayer, "MinimumRate", QVariant(2.0)},
          std::tuple{kPlayer, "PlaybackStatus", QVariant(QStringLiteral("Paused"))},
          std::tuple{kPlayer, "Position", QVariant(qlonglong{1})}, std::tuple{kPlayer, "CanControl", QVariant(false)},
          std::tuple{kRoot, "Identity", QVariant(QStringLiteral("x"))}}) {
        const QDBusMessage reply = client->set(interface, property, value);
        // Such a write must fail with an error the control can see, not be dropped quietly.
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << property;
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly")) << property;
    }
    EXPECT_TRUE(player.calls.empty());

    hooks.clear();
    client->call(kRoot, "Raise");
    client->call(kRoot, "Quit");
    // The address arrives decoded, %20 as a space. The "open" entry checked next comes from the
    // session's aboutToOpen, which shows that the call passes through the session and not straight
    // to the player.
    EXPECT_EQ(playerCall("OpenUri", {QStringLiteral("file:///music/x%20y.mp3")}), "setUrl /music/x y.mp3");
    EXPECT_EQ(hooks, (std::vector<std::string>{"raise", "quit", "open"}));

    hooks.clear();
    const QDBusMessage refused = client->call(kPlayer, "OpenUri", {QStringLiteral("fd://0")});
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
    EXPECT_TRUE(hooks.empty());
}

// An address longer than any path (a second copy may hand over no more
// either) is refused with a short answer before it reaches the player, and
// the player stays on the bus; one at the bound still opens.
TEST_F(MprisServiceTest, AnOverlongAddressIsRefusedAndThePlayerStaysOnTheBus) {
    const auto uriOf = [](std::size_t bytes) {
        return QStringLiteral("file:///") + QString(qsizetype(bytes - 8), 'a');
    };
    for (const std::size_t bytes : {player::mpris::kMaxUriBytes + 1, 3 * player::mpris::kMaxUriBytes}) {
        hooks.clear();
        const QDBusMessage refused = client->call(kPlayer, "OpenUri", {uriOf(bytes)});
        EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage) << bytes;
        EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported")) << bytes;
        EXPECT_LT(refused.errorMessage().size(), 200) << "the answer carries the address back";
        EXPECT_TRUE(hooks.empty()) << bytes;
        // A bus disconnects a peer whose message breaks its limits, and the peer's names go with
        // it, so still holding the name shows that the connection survived.
        EXPECT_TRUE(ownsName(serviceSide)) << bytes;
    }
    hooks.clear();
    EXPECT_EQ(client->call(kPlayer, "OpenUri", {uriOf(player::mpris::kMaxUriBytes)}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_EQ(hooks.size(), 1u);
    ASSERT_FALSE(player.urls.empty());
    EXPECT_EQ(player.urls.back().size(), std::string("/").size() + player::mpris::kMaxUriBytes - 8);
}

// The bus takes the name away: said under zephyr.mpris, and taken back at
// once, or when the program that holds it now lets it go.
TEST_F(MprisServiceTest, ALostNameIsLoggedAndTakenAgain) {
    test::LogCapture log;
    ASSERT_TRUE(serviceSide.unregisterService(kName));
    // Calls the slot by its name in text, so a rename still compiles and shows up only when the
    // checks below fail. The service lives in this thread, so the call runs at once and its effect
    // can be checked on the next line.
    QMetaObject::invokeMethod(service.get(), "nameLost", Q_ARG(QString, kName));
    EXPECT_TRUE(ownsName(serviceSide));
    EXPECT_GE(log.in("zephyr.mpris").size(), 1u);

    ASSERT_TRUE(serviceSide.unregisterService(kName));
    QDBusConnection other = bus.connect();
    ASSERT_TRUE(other.registerService(kName));
    // Now another connection holds the name, so the service cannot have it back yet and must not
    // take it by force.
    QMetaObject::invokeMethod(service.get(), "nameLost", Q_ARG(QString, kName));
    EXPECT_TRUE(ownsName(other));
    ASSERT_TRUE(other.unregisterService(kName));
    // Runs the event loop while waiting, as the service learns of the release through a signal
    // from the bus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownsName(serviceSide); }, 5000));
    EXPECT_EQ(client->get(kPlayer, "PlaybackStatus"), QStringLiteral("Stopped")) << "the object answers under the name";
}

TEST(MprisServiceWithoutBus, SaysSoOnceAndStaysQuiet) {
    test::ScopedWindir windir;
    settings::Options options;
    test::RecordingMediaPlayer player;
    player::PlayerSession session{player, options};
    test::LogCapture log;
    // A plain TEST, since the fixture would start a bus. Empty hooks are enough because nothing is
    // published that could call them.
    MprisService service(session, {});
    EXPECT_FALSE(service.publish(QDBusConnection::sessionBus()));  // the test main leaves no session bus
    EXPECT_FALSE(service.published());
    player.setPlayState(player::PlayState::Playing);
    // Counted after the state change, so it covers both steps: the failed publish is logged once
    // and the change adds nothing.
    EXPECT_EQ(log.in("zephyr.mpris").size(), 1u);
}

}  // namespace
