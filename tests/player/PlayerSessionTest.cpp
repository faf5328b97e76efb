// SPDX-License-Identifier: GPL-3.0-or-later
// The player session over a recording engine and a settings file in a scratch
// folder: what it restores and stores, how it switches the play modes, and
// what each control asks of the engine in each state.
#include "player/PlayerSession.h"

#include "settings/Options.h"
#include "settings/Settings.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"

#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephyr;
using player::PlayerSession;
using player::PlayMode;
using player::PlayState;
using settings::readSetting;
using settings::writeSetting;

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Session : public ::testing::Test {
protected:
    std::string stored(const char* key) const { return readSetting(settings::kSection, key); }
    // The engine calls a step made, from a clean record.
    std::vector<std::string> callsOf(const std::function<void()>& step) {
        engine.calls.clear();
        step();
        return engine.calls;
    }
    // Modes announced by the session, as "loop 1", "shuffle 0".
    std::vector<std::string> announced;

    test::ScopedWindir windir;
    settings::Options options;
    test::RecordingMediaPlayer engine;
    PlayerSession session{engine, options};

    void SetUp() override {
        QObject::connect(&session, &PlayerSession::modeChanged, &session, [this](PlayMode mode, bool on) {
            announced.push_back(std::string(player::playModeName(mode)) + (on ? " 1" : " 0"));
        });
    }
};

TEST_F(Session, RestoreBringsBackWhatIsStoredAndLeavesTheRestAlone) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> stored;
        int volume;
        bool loop;
        bool shuffle;
        std::vector<std::string> announced;
    };
    const std::vector<Case> cases = {
        {{}, 50, false, false, {}},
        {{{"PlayerVolume", "80"}}, 80, false, false, {}},
        {{{"PlayerVolume", "loud"}}, 50, false, false, {}},
        {{{"PlayerVolume", "0"}, {"RPlay", "True"}}, 0, true, false, {"loop 1"}},
        {{{"RPlay", "True"}, {"RndPlay", "True"}}, 50, true, true, {"loop 1", "shuffle 1"}},
        // Only the exact word switches a mode on.
        {{{"RPlay", "true"}, {"RndPlay", "False"}}, 50, false, false, {}},
    };
    for (const auto& c : cases) {
        test::ScopedWindir fresh;
        for (const auto& [key, value] : c.stored) writeSetting(settings::kSection, key, value);
        const std::string before = fileText(fresh.settingsFile());
        test::RecordingMediaPlayer freshEngine;
        PlayerSession freshSession{freshEngine, options};
        std::vector<std::string> said;
        QObject::connect(&freshSession, &PlayerSession::modeChanged, &freshSession, [&](PlayMode mode, bool on) {
            said.push_back(std::string(player::playModeName(mode)) + (on ? " 1" : " 0"));
        });
        freshSession.restore();
        const std::string name = c.stored.empty() ? "nothing" : std::string(c.stored.front().second);
        EXPECT_EQ(freshEngine.volumeValue, c.volume) << name;
        EXPECT_EQ(freshEngine.mode(PlayMode::Loop), c.loop) << name;
        EXPECT_EQ(freshEngine.mode(PlayMode::Shuffle), c.shuffle) << name;
        EXPECT_EQ(said, c.announced) << name;
        // Nothing stored, nothing set: the engine keeps its own volume.
        if (c.volume == 50) {
            EXPECT_FALSE(freshEngine.called("setVolume 50")) << name;
        }
        // Restoring turns nothing off and writes nothing.
        EXPECT_FALSE(freshEngine.called("setMode loop 0")) << name;
        EXPECT_FALSE(freshEngine.called("setMode shuffle 0")) << name;
        EXPECT_EQ(fileText(fresh.settingsFile()), before) << name;
    }
}

TEST_F(Session, TheVolumeIsStoredAndTheWindowsGoingStopsPlaybackAndStartsTheTitleAfresh) {
    engine.setVolume(35);
    session.storeVolume();
    EXPECT_EQ(stored("PlayerVolume"), "35");

    engine.positionString = "00:01";
    engine.setMedia({.source = "/music/a.mp3", .artist = "Some One", .title = "A Song", .duration = 60});
    session.open("/music/a.mp3");
    ASSERT_EQ(session.titleLine(), "Some One - A Song");
    engine.setVolume(70);
    QSignalSpy titles(&session, &PlayerSession::titleLineChanged);
    EXPECT_EQ(callsOf([&] { session.playerWindowGone(); }), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(stored("PlayerVolume"), "70");
    EXPECT_EQ(session.titleLine(), "Music Player");
    EXPECT_EQ(titles.count(), 1);
}

TEST_F(Session, EachModeToggleSwitchesTheEngineStoresTheWordAndIsAnnounced) {
    for (const auto& [mode, key] : {std::pair{PlayMode::Loop, "RPlay"}, std::pair{PlayMode::Shuffle, "RndPlay"}}) {
        const std::string name(player::playModeName(mode));
        SCOPED_TRACE(name);
        ASSERT_EQ(stored(key), "");
        announced.clear();
        session.toggleMode(mode);
        EXPECT_TRUE(session.mode(mode));
        EXPECT_TRUE(engine.mode(mode));
        EXPECT_EQ(stored(key), "True");
        session.toggleMode(mode);
        EXPECT_FALSE(engine.mode(mode));
        EXPECT_EQ(stored(key), "False");
        EXPECT_EQ(announced, (std::vector<std::string>{name + " 1", name + " 0"}));
    }
}

TEST_F(Session, TheModesAreIndependent) {
    session.toggleMode(PlayMode::Loop);
    session.toggleMode(PlayMode::Shuffle);
    EXPECT_TRUE(engine.mode(PlayMode::Loop));
    EXPECT_TRUE(engine.mode(PlayMode::Shuffle));
    session.toggleMode(PlayMode::Loop);
    EXPECT_FALSE(engine.mode(PlayMode::Loop));
    EXPECT_TRUE(engine.mode(PlayMode::Shuffle));
    EXPECT_EQ(stored("RPlay"), "False");
    EXPECT_EQ(stored("RndPlay"), "True");
}

// A mode restored from the settings is the mode a toggle starts from: the
// first toggle after a start with "RPlay" = "True" turns repeat off.
TEST_F(Session, AToggleStartsFromTheRestoredMode) {
    writeSetting(settings::kSection, "RPlay", "True");
    session.restore();
    session.toggleMode(PlayMode::Loop);
    EXPECT_FALSE(engine.mode(PlayMode::Loop));
    EXPECT_EQ(stored("RPlay"), "False");
    EXPECT_EQ(announced, (std::vector<std::string>{"loop 1", "loop 0"}));
}

// From outside the menu (the desktop controls) a mode is set, not toggled: a
// mode that already is as asked is neither switched nor written.
TEST_F(Session, SettingAModeTogglesOnlyWhenItDiffers) {
    session.setMode(PlayMode::Shuffle, false);
    EXPECT_EQ(stored("RndPlay"), "");
    EXPECT_TRUE(announced.empty());
    session.setMode(PlayMode::Shuffle, true);
    session.setMode(PlayMode::Shuffle, true);
    EXPECT_EQ(stored("RndPlay"), "True");
    EXPECT_EQ(announced, (std::vector<std::string>{"shuffle 1"}));
}

TEST_F(Session, OpeningAnnouncesItselfBeforeTheEngineIsAsked) {
    std::vector<std::string> order;
    QObject::connect(&session, &PlayerSession::aboutToOpen, &session,
                     [&] { order.push_back(engine.calls.empty() ? "announced first" : "announced late"); });
    session.open("/music/a.mp3");
    EXPECT_EQ(order, (std::vector<std::string>{"announced first"}));
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"setUrl /music/a.mp3"}));
}

// Each control in each state: what the engine is asked. An empty address means
// nothing is open.
TEST_F(Session, EachControlAsksTheEngineWhatItsRuleSays) {
    using Step = void (PlayerSession::*)();
    struct Case {
        const char* control;
        Step step;
        PlayState state;
        const char* address;
        std::vector<std::string> calls;
    };
    using V = std::vector<std::string>;
    const std::vector<Case> cases = {
        // Ctrl+P: play from stopped, paused or ready, pause while playing, else nothing.
        {"key", &PlayerSession::keyPlayPause, PlayState::Stopped, "/a.mp3", V{"play"}},
        {"key", &PlayerSession::keyPlayPause, PlayState::Paused, "/a.mp3", V{"play"}},
        {"key", &PlayerSession::keyPlayPause, PlayState::Ready, "", V{"play"}},
        {"key", &PlayerSession::keyPlayPause, PlayState::Playing, "/a.mp3", V{"pause"}},
        {"key", &PlayerSession::keyPlayPause, PlayState::Transitioning, "/a.mp3", V{}},
        {"key", &PlayerSession::keyPlayPause, PlayState::MediaEnded, "/a.mp3", V{}},
        // The bar's button: pause while playing, play in any other state.
        {"button", &PlayerSession::buttonPlayPause, PlayState::Playing, "/a.mp3", V{"pause"}},
        {"button", &PlayerSession::buttonPlayPause, PlayState::Transitioning, "/a.mp3", V{"play"}},
        {"button", &PlayerSession::buttonPlayPause, PlayState::MediaEnded, "", V{"play"}},
        // The desktop controls: nothing without an open item.
        {"bus", &PlayerSession::busPlayPause, PlayState::Playing, "/a.mp3", V{"pause"}},
        {"bus", &PlayerSession::busPlayPause, PlayState::Paused, "/a.mp3", V{"play"}},
        {"bus", &PlayerSession::busPlayPause, PlayState::Ready, "", V{}},
        {"bus play", &PlayerSession::busPlay, PlayState::Stopped, "/a.mp3", V{"play"}},
        {"bus play", &PlayerSession::busPlay, PlayState::Ready, "", V{}},
        {"bus pause", &PlayerSession::busPause, PlayState::Playing, "/a.mp3", V{"pause"}},
        {"bus pause", &PlayerSession::busPause, PlayState::Ready, "", V{}},
        {"bus stop", &PlayerSession::busStop, PlayState::Playing, "/a.mp3", V{"stop"}},
        {"bus stop", &PlayerSession::busStop, PlayState::Ready, "", V{}},
        {"bus next", &PlayerSession::busNext, PlayState::Playing, "/a.m3u", V{"next"}},
        {"bus next", &PlayerSession::busNext, PlayState::Ready, "", V{}},
        {"bus previous", &PlayerSession::busPrevious, PlayState::Playing, "/a.m3u", V{"previous"}},
        {"bus previous", &PlayerSession::busPrevious, PlayState::Ready, "", V{}},
        // The keys and the bar pass these on whatever the state.
        {"next", &PlayerSession::next, PlayState::Ready, "", V{"next"}},
        {"previous", &PlayerSession::previous, PlayState::Playing, "/a.m3u", V{"previous"}},
        {"stop", &PlayerSession::stop, PlayState::Ready, "", V{"stop"}},
        {"mute", &PlayerSession::toggleMute, PlayState::Ready, "", V{"setMuted 1"}},
    };
    for (const auto& c : cases) {
        engine.urlValue = c.address;
        engine.state = c.state;
        EXPECT_EQ(callsOf([&] { (session.*c.step)(); }), c.calls)
            << c.control << " in state " << static_cast<int>(c.state) << " with \"" << c.address << '"';
        engine.mutedValue = false;
    }
}

TEST_F(Session, VolumeKeysStepByTenWithinTheRange) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    for (const Case c : {Case{50, true, 60}, Case{95, true, 100}, Case{100, true, 100}, Case{50, false, 40},
                         Case{5, false, 0}, Case{0, false, 0}}) {
        engine.volumeValue = c.from;
        if (c.up) session.volumeUp();
        else session.volumeDown();
        EXPECT_EQ(engine.volumeValue, c.to) << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(Session, VolumeChangesAreAnnouncedWhoeverMadeThem) {
    QSignalSpy volumes(&session, &PlayerSession::volumeChanged);
    session.volumeUp();
    engine.setVolume(20);  // the engine on its own (the desktop's mixer, say)
    ASSERT_EQ(volumes.count(), 2);
    EXPECT_EQ(volumes.at(0).at(0).toInt(), 60);
    EXPECT_EQ(volumes.at(1).at(0).toInt(), 20);
}

TEST_F(Session, TheTitleLineFollowsTheOpenItemAndKeepsItsTextWhenNothingIsOpen) {
    EXPECT_EQ(session.titleLine(), "Music Player");
    // Tags before anything is open: the line waits.
    engine.setMedia({.artist = "Artist", .title = "Song"});
    EXPECT_EQ(session.titleLine(), "Music Player");
    engine.positionString = "00:01";
    engine.setPlayState(PlayState::Playing);
    EXPECT_EQ(session.titleLine(), "Artist - Song");
    engine.setMedia({.title = "Untagged"});
    EXPECT_EQ(session.titleLine(), "Untagged");
    // Closed: the line keeps what it shows.
    engine.positionString.clear();
    engine.setPlayState(PlayState::Stopped);
    EXPECT_EQ(session.titleLine(), "Untagged");
    // An address that did not open shows its name.
    engine.setMedia({});
    engine.urlValue = "/music/missing one.mp3";
    engine.setPlayState(PlayState::Ready);
    EXPECT_EQ(session.titleLine(), "missing one");
}

}  // namespace
