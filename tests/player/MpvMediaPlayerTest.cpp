// SPDX-License-Identifier: GPL-3.0-or-later
// The libmpv engine playing real media made by ffmpeg. No sound device is
// needed: the engine falls back to its silent output and keeps real time.
#include "EngineSupport.h"
#include "player/MediaPlayer.h"
#include "player/PlayerWindowRules.h"
#include "player/PlaylistFile.h"
#include "support/MediaFixtures.h"
#include "support/ScratchDir.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <set>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace zephyr::player;
using zephyr::test::ScratchDir;
using zephyr::test::waitUntil;

namespace {

// Drives the real engine through the MediaPlayer interface, from opening a song or list to modes,
// volume, seeking and the end of playback. The suite makes its media once in a shared scratch
// folder, and each test loads a player of its own, so modes, volume and lists do not carry over.
// Playback goes on by itself in real time, so tests make a call and then wait for the state or
// source they expect. The parameterised classes below reuse the same fixture for several file
// formats and for both shuffle settings.
class Engine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        media_ = new ScratchDir();
        // Gives makeTone's result back, so the chains below stop at the first failure and ok_
        // carries it to SetUp, which then fails each test with a clear message.
        const auto tone = [](const std::string& name, double seconds, int frequency, std::string title = {},
                             std::string artist = {}) {
            zephyr::test::Tone sound;
            sound.seconds = seconds;
            sound.frequency = frequency;
            sound.title = std::move(title);
            sound.artist = std::move(artist);
            return zephyr::test::makeTone(path(name), sound);
        };
        ok_ = tone("tone.wav", 3, 440) && tone("tagged.mp3", 2, 550, "春天", "歌手") && tone("plain.flac", 2, 660) &&
              tone("long.mp3", 20, 330);
        for (int i = 1; i <= 3 && ok_; ++i) ok_ = tone("short" + std::to_string(i) + ".wav", 1, 300 + 100 * i);
        // The ten copies have different names but the same 20 seconds of sound, long enough that a
        // test stepping through them does not see one end by itself.
        for (int i = 0; i < 10 && ok_; ++i)
            std::filesystem::copy_file(path("long.mp3"), path("s" + std::to_string(i) + ".mp3"));
        // The extension promises a song but the content is plain text, so the failure comes from
        // decoding and not from a missing file.
        media_->write("broken.mp3", "this is not an mp3 file\n");
    }
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }
    static std::string path(const std::string& name) { return (media_->path() / name).string(); }

    void SetUp() override {
        ASSERT_TRUE(ok_) << "ffmpeg could not make the test media";
        player_ = loadMediaPlayerModule(ZEPHYR_MPV_MODULE);
        ASSERT_TRUE(player_) << "engine module did not load: " << ZEPHYR_MPV_MODULE;
    }

    MediaPlayer& p() { return *player_; }
    std::string source() { return zephyr::test::playingSource(p()); }
    // State changes arrive some time after the call that causes them, so tests wait here where
    // reading playState() at once could still show the old state.
    bool waitState(PlayState state, std::chrono::milliseconds timeout = 20s) {
        return waitUntil([&] { return p().playState() == state; }, timeout);
    }
    bool waitSource(const std::string& expected, std::chrono::milliseconds timeout = 20s) {
        return zephyr::test::waitPlaying(p(), expected, timeout);
    }
    // A list of the ten long entries s0..s9, in file order.
    std::string tenEntryList() {
        std::string text;
        for (int i = 0; i < 10; ++i) text += "s" + std::to_string(i) + ".mp3\r\n";
        return media_->write("ten.m3u", text).string();
    }
    // The entries reached by ten presses of next, with the list looping.
    std::vector<std::string> tenNexts() {
        std::vector<std::string> seen;
        for (int i = 0; i < 10; ++i) {
            // The source is noted before the press, because the change away from it is what shows
            // that next has taken effect. This relies on neighbouring entries having different
            // paths.
            const std::string before = source();
            p().next();
            EXPECT_TRUE(waitUntil([&] { return source() != before && p().playState() == PlayState::Playing; }));
            seen.push_back(source());
        }
        // The entry playing at the start is not in the result. With ten entries and looping, the
        // tenth press comes back to it, so it stands last.
        return seen;
    }

    static inline ScratchDir* media_ = nullptr;
    static inline bool ok_ = false;
    std::unique_ptr<MediaPlayer> player_;
};

TEST_F(Engine, StartsReadyWithNothingOpen) {
    EXPECT_EQ(p().playState(), PlayState::Ready);
    EXPECT_EQ(p().url(), "");
    EXPECT_EQ(p().positionText(), "");
    EXPECT_EQ(p().durationText(), "");
    EXPECT_EQ(p().media().source, "");
    EXPECT_EQ(p().media().artist, "");
    EXPECT_EQ(p().media().title, "");
    EXPECT_EQ(p().volume(), 50);
    EXPECT_FALSE(p().muted());
    EXPECT_FALSE(p().mode(PlayMode::Loop));
    EXPECT_FALSE(p().mode(PlayMode::Shuffle));
    // Play with nothing open does nothing.
    p().play();
    // Gives a wrongly started playback time to show before the state is checked again.
    QTest::qWait(300);
    EXPECT_EQ(p().playState(), PlayState::Ready);
}

// The parameter is the name of a file in the shared media folder.
class EngineFormats : public Engine, public ::testing::WithParamInterface<const char*> {};

TEST_P(EngineFormats, PlaysAtOnceAndPositionAdvances) {
    const std::string file = path(GetParam());
    p().setUrl(file);
    EXPECT_EQ(p().url(), file);
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_EQ(source(), file);
    // The WAV is three seconds long and the other two are two seconds long; one body serves all of
    // them.
    EXPECT_THAT(p().durationText(), ::testing::AnyOf("00:02", "00:03"));
    // Only the shape is checked, since the position moves on while the test runs.
    EXPECT_TRUE(std::regex_match(p().positionText(), std::regex("\\d\\d:\\d\\d")));
    ASSERT_TRUE(waitUntil([&] { return p().position() >= 1.0; }));
    EXPECT_EQ(p().positionText(), "00:01");
}

INSTANTIATE_TEST_SUITE_P(Formats, EngineFormats, ::testing::Values("tone.wav", "tagged.mp3", "plain.flac"),
                         [](const auto& test) {
                             std::string name = test.param;
                             // Test names may hold only letters, digits and underscores, so
                             // tone.wav becomes tone_wav.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(Engine, PlaysToTheEndInRealTimeThenStops) {
    const std::string file = path("tagged.mp3");
    p().setUrl(file);
    ASSERT_TRUE(waitState(PlayState::Playing));
    // The clock starts once playing has been noticed, when part of the two seconds may be gone
    // already. That is why the check below asks for one second and not two.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitState(PlayState::Stopped));
    // With no sound device the silent output still plays at real speed.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(p().positionText(), "");
    EXPECT_EQ(p().url(), file);
    EXPECT_EQ(source(), file);  // the ended item is still the current media
}

TEST_F(Engine, RelativePathPlaysWithItsFullPathAsSource) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(media_->path());
    p().setUrl("tone.wav");
    // The old working folder is back before the file is known to play, so the relative address has
    // to be resolved against the folder that was current when setUrl was called.
    std::filesystem::current_path(before);
    EXPECT_EQ(p().url(), "tone.wav");
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_EQ(source(), path("tone.wav"));
}

TEST_F(Engine, ReadsArtistAndTitleTagsElseTheFileName) {
    p().setUrl(path("tagged.mp3"));
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_EQ(p().media().artist, "歌手");
    EXPECT_EQ(p().media().title, "春天");

    p().setUrl(path("plain.flac"));
    // The state is still Playing from the first song, so waiting for the state could succeed too
    // early. Waiting for the new source makes sure the tags read below belong to the second song.
    ASSERT_TRUE(waitSource(path("plain.flac")));
    EXPECT_EQ(p().media().artist, "");
    EXPECT_EQ(p().media().title, "plain");
    EXPECT_FALSE(p().media().hasVideo);
}

TEST_F(Engine, WhatCannotBeOpenedLeavesItReady) {
    for (const std::string& bad : {path("broken.mp3"), path("missing.mp3"), path("missing.m3u"),
                                   media_->write("empty.m3u", "# nothing\r\n").string()}) {
        p().setUrl(bad);
        EXPECT_EQ(p().url(), bad);
        ASSERT_TRUE(waitState(PlayState::Ready)) << bad;
        EXPECT_EQ(source(), "") << bad;
        EXPECT_EQ(p().positionText(), "") << bad;
        // The player window then names what it was asked for.
        EXPECT_EQ(zephyr::player::unopenedTitleLine(p().playState(), source(), p().url()),
                  std::filesystem::path(bad).stem().string());
    }
    // The engine still plays what it can.
    p().setUrl(path("tone.wav"));
    EXPECT_TRUE(waitState(PlayState::Playing));
}

TEST_F(Engine, PausePlayStopAndPlayAgain) {
    p().setUrl(path("long.mp3"));
    // Waits until sound has run for a moment, so that the pause falls within playback and the held
    // position is not simply zero.
    ASSERT_TRUE(waitUntil([&] { return p().playState() == PlayState::Playing && p().position() > 0.3; }));

    p().pause();
    ASSERT_TRUE(waitState(PlayState::Paused));
    // The engine may play a few more milliseconds before the pause lands; after
    // that the position holds.
    double held = -1;
    ASSERT_TRUE(waitUntil([&] {
        const double before = p().position();
        QTest::qWait(300);
        held = p().position();
        return held == before;
    }));
    // Waits longer than the 300 ms between the two equal readings above, so a position that had
    // merely stalled for a moment would be caught.
    QTest::qWait(700);
    EXPECT_DOUBLE_EQ(p().position(), held);
    EXPECT_EQ(p().playState(), PlayState::Paused);

    p().play();
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_TRUE(waitUntil([&] { return p().position() > held + 0.3; }));

    p().stop();
    ASSERT_TRUE(waitState(PlayState::Stopped));
    EXPECT_EQ(p().positionText(), "");

    // Stop keeps the address, so play starts the same song again without another setUrl.
    p().play();
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_EQ(source(), path("long.mp3"));
}

TEST_F(Engine, NewAddressPlaysEvenWhenPaused) {
    p().setUrl(path("long.mp3"));
    ASSERT_TRUE(waitState(PlayState::Playing));
    // The pause belongs to the old song: opening another address has to start it, with no call to
    // play().
    p().pause();
    ASSERT_TRUE(waitState(PlayState::Paused));
    p().setUrl(path("tone.wav"));
    EXPECT_TRUE(waitSource(path("tone.wav")));
}

TEST_F(Engine, ListPlaysItsEntriesAndNextPreviousMoveWithinIt) {
    // Relative entries are found beside the list, wherever the program runs.
    const std::string list =
        media_->write("lists/three.m3u", "#EXTM3U\r\n../s1.mp3\r\n../s2.mp3\r\n../s3.mp3\r\n").string();
    p().setUrl(list);
    EXPECT_EQ(p().url(), list);
    ASSERT_TRUE(waitSource(path("s1.mp3")));
    p().next();
    ASSERT_TRUE(waitSource(path("s2.mp3")));
    p().next();
    ASSERT_TRUE(waitSource(path("s3.mp3")));
    p().previous();
    ASSERT_TRUE(waitSource(path("s2.mp3")));
    EXPECT_EQ(p().url(), list);
}

TEST_F(Engine, NextRightAfterAListOpensGoesToItsSecondEntry) {
    // The entries after the first go in once the first plays; a step asked
    // for before that waits for them instead of finding the list's end.
    p().setUrl(media_->write("lists/early.m3u", "../s1.mp3\r\n../s2.mp3\r\n../s3.mp3\r\n").string());
    p().next();
    ASSERT_TRUE(waitSource(path("s2.mp3")));
    EXPECT_EQ(p().playState(), PlayState::Playing);
}

TEST_F(Engine, WplAndAsxListsPlayToo) {
    const std::string wpl =
        media_->write("list.wpl", "<smil><body><seq><media src=\"s4.mp3\"/><media src=\"s5.mp3\"/></seq></body></smil>")
            .string();
    p().setUrl(wpl);
    ASSERT_TRUE(waitSource(path("s4.mp3")));
    p().next();
    ASSERT_TRUE(waitSource(path("s5.mp3")));

    const std::string asx = media_->write("list.ASX", "<ASX><ENTRY><REF HREF=\"s6.mp3\"/></ENTRY></ASX>").string();
    p().setUrl(asx);
    EXPECT_TRUE(waitSource(path("s6.mp3")));
}

TEST_F(Engine, ListEntriesThatWouldDriveTheEngineAreSkipped) {
    const std::string list =
        media_
            ->write("unsafe.m3u", "av://lavfi:sine=frequency=1000:duration=30\r\nfd://0\r\nmemory://abc\r\ns7.mp3\r\n")
            .string();
    p().setUrl(list);
    ASSERT_TRUE(waitState(PlayState::Playing));
    EXPECT_EQ(source(), path("s7.mp3"));
    p().previous();
    QTest::qWait(500);
    EXPECT_EQ(source(), path("s7.mp3"));
}

TEST_F(Engine, EntriesPastTheListCapAreNotPlayed) {
    // Entries the engine refuses fill the list up to the cap; one playable entry
    // comes right at the cap or just past it.
    const auto listWithLastEntryAt = [&](std::size_t position, const std::string& name) {
        std::string text;
        // Writes position - 1 refused lines, so the song is entry number position, counted from
        // one. With position equal to the cap it is the last entry taken; one higher, and the
        // refused lines alone use up the cap.
        for (std::size_t i = 1; i < position; ++i) text += "fd://0\r\n";
        return media_->write(name, text + "short1.wav\r\n").string();
    };
    p().setUrl(listWithLastEntryAt(kMaxListEntries, "at_cap.m3u"));
    EXPECT_TRUE(waitSource(path("short1.wav")));

    p().setUrl(listWithLastEntryAt(kMaxListEntries + 1, "past_cap.m3u"));
    // The entries within the cap are all refused ones, so nothing is left to play, just as with an
    // empty list.
    EXPECT_TRUE(waitState(PlayState::Ready));
    EXPECT_EQ(source(), "");
}

TEST_F(Engine, ListReplacedWhileLoadingLeavesNoEntryBehind) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "long.mp3\r\n";
    p().setUrl(media_->write("many.m3u", text).string());
    QTest::qWait(20);  // part of it is in the engine by now
    p().setUrl(media_->write("pair.m3u", "short1.wav\r\nshort2.wav\r\n").string());
    ASSERT_TRUE(waitSource(path("short1.wav")));
    ASSERT_TRUE(waitSource(path("short2.wav")));
    // Stopping after the second short song shows that no long.mp3 from the first list was added
    // behind the pair; one left over would play on for 20 seconds.
    ASSERT_TRUE(waitState(PlayState::Stopped));
    EXPECT_EQ(source(), path("short2.wav"));
}

TEST_F(Engine, ListGoesOnPastEntriesThatCannotBeOpened) {
    // The engine may fail an entry before the next one has reached it.
    std::string text;
    // Two kinds of failure take turns, a file that is not there and one that does not decode, so
    // neither may end the list.
    for (int i = 0; i < 300; ++i) text += "missing" + std::to_string(i) + ".mp3\r\nbroken.mp3\r\n";
    p().setUrl(media_->write("holes.m3u", text + "short1.wav\r\n").string());
    // Six hundred entries are tried and fail one by one: about 4 s on an idle
    // machine, several times that on a busy one.
    EXPECT_TRUE(waitSource(path("short1.wav"), 90s));
}

TEST_F(Engine, FirstEntryOfALongListStartsFromItsBeginningAndPlaysOn) {
    // The rest of the list goes in while the first entry plays: neither its
    // start nor its playing may give way to the appends.
    std::string text = "long.mp3\r\n";
    for (int i = 0; i < 10'000; ++i) text += "short1.wav\r\n";
    p().setUrl(media_->write("long-list.m3u", text).string());
    ASSERT_TRUE(waitSource(path("long.mp3")));
    QElapsedTimer playing;
    playing.start();
    const double first = p().position();
    EXPECT_LT(first, 1.0);
    ASSERT_TRUE(waitUntil([&] { return p().position() >= first + 3.0; }));
    const double played = p().position() - first;
    const double elapsed = static_cast<double>(playing.elapsed()) / 1000.0;
    // Neither started over nor skipped ahead meanwhile.
    EXPECT_NEAR(played, elapsed, 0.75);
    EXPECT_EQ(source(), path("long.mp3"));
    p().next();
    EXPECT_TRUE(waitSource(path("short1.wav")));
}

TEST_F(Engine, ListEntryNamesReachTheEngineAsWritten) {
    // Entries after the first go to the engine as command text: no character of
    // a name may end it, run another command or be expanded.
    const std::vector<std::string> names{"say \"hi\" ; quit.wav", "back\\slash ${path}.wav", "春天 'x'.wav"};
    std::string text = "short1.wav\r\n";
    for (const auto& name : names) {
        std::filesystem::copy_file(path("short2.wav"), path(name), std::filesystem::copy_options::overwrite_existing);
        text += name + "\r\n";
    }
    p().setUrl(media_->write("awkward.m3u", text).string());
    ASSERT_TRUE(waitSource(path("short1.wav")));
    for (const auto& name : names) ASSERT_TRUE(waitSource(path(name))) << name;
    EXPECT_TRUE(waitState(PlayState::Stopped));
}

// The parameter is the shuffle setting, true for shuffled.
class EngineShuffle : public Engine, public ::testing::WithParamInterface<bool> {};

TEST_P(EngineShuffle, StopWhileAListLoadsHolds) {
    const bool shuffle = GetParam();
    p().setMode(PlayMode::Shuffle, shuffle);
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "long.mp3\r\n";
    p().setUrl(media_->write("many.m3u", text).string());
    // A shuffled list plays only once all of it is in: stopped before that,
    // nothing has played.
    if (!shuffle) {
        ASSERT_TRUE(waitState(PlayState::Playing));
    }
    // Entries are still going in at this point, and none of those that arrive later may start
    // playback again.
    p().stop();
    // Ready means that nothing has played yet, while Stopped means that something had begun.
    const PlayState stopped = shuffle ? PlayState::Ready : PlayState::Stopped;
    ASSERT_TRUE(waitState(stopped));
    QTest::qWait(1000);  // the rest of the list goes in meanwhile
    EXPECT_EQ(p().playState(), stopped);
    p().play();
    EXPECT_TRUE(waitSource(path("long.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Modes, EngineShuffle, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Shuffled" : "InOrder"; });

TEST_F(Engine, ListEndsStoppedWithoutLoop) {
    p().setUrl(media_->write("two.m3u", "short1.wav\r\nshort2.wav\r\n").string());
    ASSERT_TRUE(waitSource(path("short1.wav")));
    // The entries last one second each, so the list moves on and runs out without a call to next.
    ASSERT_TRUE(waitSource(path("short2.wav")));
    ASSERT_TRUE(waitState(PlayState::Stopped));
    // Play after the end starts the list again from the top.
    p().play();
    EXPECT_TRUE(waitSource(path("short1.wav")));
}

TEST_F(Engine, LoopWrapsAroundToTheFirstEntry) {
    p().setMode(PlayMode::Loop, true);
    EXPECT_TRUE(p().mode(PlayMode::Loop));
    p().setUrl(media_->write("wrap.m3u", "short1.wav\r\nshort2.wav\r\n").string());
    ASSERT_TRUE(waitSource(path("short1.wav")));
    ASSERT_TRUE(waitSource(path("short2.wav")));
    ASSERT_TRUE(waitSource(path("short1.wav")));

    // Off again: the list runs out and stops.
    p().setMode(PlayMode::Loop, false);
    EXPECT_FALSE(p().mode(PlayMode::Loop));
    EXPECT_TRUE(waitState(PlayState::Stopped));
}

// Takes its argument by value and sorts the copy, so callers keep the order they compare later.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Engine, ShuffleMixesListsLoadedLater) {
    // Both modes are set before a list is opened, so they must apply to lists loaded afterwards.
    p().setMode(PlayMode::Loop, true);
    p().setMode(PlayMode::Shuffle, true);
    EXPECT_TRUE(p().mode(PlayMode::Shuffle));
    const std::string list = tenEntryList();
    std::vector<std::string> inFileOrder;
    for (int i = 0; i < 10; ++i) inFileOrder.push_back(path("s" + std::to_string(i) + ".mp3"));

    // One shuffle in 10! keeps the file order; three tries make that no concern.
    bool mixed = false;
    for (int attempt = 0; attempt < 3 && !mixed; ++attempt) {
        p().setUrl(list);
        ASSERT_TRUE(waitUntil([&] { return p().playState() == PlayState::Playing && !source().empty(); }));
        std::vector<std::string> order{source()};
        auto rest = tenNexts();
        EXPECT_EQ(rest.back(), order.front());  // ten steps round a looping list of ten
        // The last of the ten steps is the starting entry again and is left out. The starting
        // entry plus nine steps gives ten, which must be the ten files with none repeated or
        // missing.
        order.insert(order.end(), rest.begin(), rest.end() - 1);
        ASSERT_EQ(sorted(order), inFileOrder) << "every entry exactly once";
        mixed = order != inFileOrder;
    }
    EXPECT_TRUE(mixed);
}

TEST_F(Engine, ShuffleMixesThePlayingListAndOffRestoresItsOrder) {
    p().setMode(PlayMode::Loop, true);
    p().setUrl(tenEntryList());
    ASSERT_TRUE(waitSource(path("s0.mp3")));

    std::vector<std::string> fromS0InFileOrder;
    // The remainder puts s0 last: s1, s2, up to s9, then s0, the order in which ten presses from
    // s0 reach them.
    for (int i = 1; i <= 10; ++i) fromS0InFileOrder.push_back(path("s" + std::to_string(i % 10) + ".mp3"));
    EXPECT_EQ(tenNexts(), fromS0InFileOrder);

    bool mixed = false;
    for (int attempt = 0; attempt < 3 && !mixed; ++attempt) {
        p().setMode(PlayMode::Shuffle, true);
        // Shuffling must not lose the entry that is playing: the tenth step from it has to come
        // back to it.
        const std::string start = source();
        const auto order = tenNexts();
        EXPECT_EQ(order.back(), start);
        auto expectedSet = fromS0InFileOrder;
        ASSERT_EQ(sorted(order), sorted(expectedSet));
        // In file order, the steps from `start` would be start+1, start+2, ...
        const auto at = std::find(fromS0InFileOrder.begin(), fromS0InFileOrder.end(), start);
        // Turns the file order so that it begins after the starting entry. From s3 this gives s4
        // to s9 and s0, then s1, s2 and s3, which is what ten presses would reach if nothing had
        // been mixed.
        std::vector<std::string> unmixed(at + 1, fromS0InFileOrder.end());
        unmixed.insert(unmixed.end(), fromS0InFileOrder.begin(), at + 1);
        mixed = order != unmixed;

        // Off: next follows the file order again.
        p().setMode(PlayMode::Shuffle, false);
        const std::string current = source();
        // The path ends in a digit and .mp3, so the digit is the fifth character from the end. If
        // s9.mp3 is playing, the index is 9 and the next entry must be s0.mp3.
        const int index = current[current.size() - 5] - '0';
        p().next();
        ASSERT_TRUE(waitSource(path("s" + std::to_string((index + 1) % 10) + ".mp3")));
    }
    EXPECT_TRUE(mixed);
}

TEST_F(Engine, VolumeStaysWithinRangeAndMuteToggles) {
    p().setUrl(path("long.mp3"));
    ASSERT_TRUE(waitState(PlayState::Playing));
    // Values outside 0 to 100 are moved to the nearer limit: 130 reads back as 100 and -5 as 0.
    for (const auto& [set, expected] : {std::pair{30, 30}, {130, 100}, {-5, 0}, {100, 100}, {0, 0}}) {
        p().setVolume(set);
        EXPECT_EQ(p().volume(), expected) << set;
    }
    p().setMuted(true);
    EXPECT_TRUE(p().muted());
    p().setMuted(false);
    EXPECT_FALSE(p().muted());
    // Playback goes on through all of it.
    QTest::qWait(200);
    EXPECT_EQ(p().playState(), PlayState::Playing);
}

TEST_F(Engine, SeekMovesThePosition) {
    p().setUrl(path("long.mp3"));
    ASSERT_TRUE(waitState(PlayState::Playing));
    // The spy has to be connected before the seek. The count is checked without waiting, so the
    // signal must be sent from within seek() itself.
    QSignalSpy seeked(&p(), &MediaPlayer::seeked);
    p().seek(12.5);
    ASSERT_EQ(seeked.size(), 1);
    EXPECT_EQ(seeked.front().front().toDouble(), 12.5);
    // Half a second past the target shows that playback went on from there, not only that the
    // number was set.
    ASSERT_TRUE(waitUntil([&] { return p().position() >= 13.0; }));
    EXPECT_THAT(p().positionText(), ::testing::AnyOf("00:13", "00:14", "00:15"));
}

TEST_F(Engine, FullScreenFlagIsKept) {
    // Nothing is open in this test, so the flag has to hold without a picture or a window.
    EXPECT_FALSE(p().fullScreen());
    p().setFullScreen(true);
    EXPECT_TRUE(p().fullScreen());
    p().setFullScreen(false);
    EXPECT_FALSE(p().fullScreen());
}

// Files beside a song are Zephyr's to read or not: the engine opens the song
// alone. A pipe named like its lyrics would hold it back for ever if opened.
TEST_F(Engine, OpensNothingBesideTheSong) {
    ScratchDir dir;
    const auto song = dir / "song.mp3";
    std::filesystem::copy_file(path("tagged.mp3"), song);
    const auto pipe = dir / "song.lrc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const char* name : {"song.srt", "song.ass", "song.mka", "song.flac", "cover.jpg", "song.jpg", "song.mp3.conf"})
        dir.write(name, "x");
    // The watch is set after the files are written, so the test's own opens are not counted, and
    // before setUrl, so no open by the engine is missed. Being non-blocking, the read loop below
    // ends once the queued events are used up.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_OPEN), 0);

    p().setUrl(song.string());
    // The result is kept and checked later, because an assertion that failed here would leave the
    // test before the pipe is released.
    const bool playing = waitState(PlayState::Playing);
    // Anyone waiting to read the pipe lets a writer in at once; closing it
    // again lets the engine go on, so the test ends either way.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    EXPECT_LT(writer, 0) << "the pipe named like the song's lyrics was opened";
    EXPECT_TRUE(playing);

    std::set<std::string> opened;
    // The bytes are read in place as inotify_event records, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // An event without a name concerns the folder itself and is left out. The set also
            // merges repeated opens of the same file.
            if (event->len > 0) opened.insert(event->name);
            // A record is the fixed header followed by len bytes of name, padding included, so
            // this step lands on the next record.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(opened, std::set<std::string>{"song.mp3"});
}

}  // namespace

TEST_F(Engine, ThePlayingListIsChangedWhileItsEntryGoesOnPlaying) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += path("s" + std::to_string(i) + ".mp3") + "\r\n";
    p().setUrl(media_->write("edited.m3u", text).string());
    // Asked for while the list may still be going in: it plays once all of it is.
    p().playListEntry(path("s2.mp3"));
    ASSERT_TRUE(waitSource(path("s2.mp3")));

    // s0 goes: s2 plays on, and the list is s1 s2 s3.
    p().removeListEntry(0, path("s0.mp3"));
    p().next();
    ASSERT_TRUE(waitSource(path("s3.mp3")));
    // s1 to the end: s2 s3 s1.
    p().moveListEntry(0, 3);
    p().next();
    ASSERT_TRUE(waitSource(path("s1.mp3")));
    // An entry joins at the end, and nothing else starts.
    p().appendListEntry(path("s5.mp3"));
    EXPECT_EQ(source(), path("s1.mp3"));
    p().next();
    ASSERT_TRUE(waitSource(path("s5.mp3")));
    p().previous();
    ASSERT_TRUE(waitSource(path("s1.mp3")));
    // An entry that is not in the list is nothing to play.
    p().playListEntry(path("s9.mp3"));
    p().previous();
    ASSERT_TRUE(waitSource(path("s3.mp3")));
}
