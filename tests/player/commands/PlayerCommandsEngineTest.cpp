// SPDX-License-Identifier: GPL-3.0-or-later
// The commands driving the real media engine on real media.
#include "../EngineSupport.h"
#include "CommandsFixture.h"
#include "support/MediaFixtures.h"

#include <gtest/gtest.h>

using namespace zephyr;
using player::PlayState;

namespace {

// Runs the commands against the loaded engine module to see that what they hand over really plays.
// The tone files are made once for the suite in a shared folder, while the program folder and the
// engine are new for each test. SetUp has to point target at the engine before session() or
// commands() is first called, because the session binds to *target when it is made. Tests wait
// through plays() for a track before they skip on or save it.
class WithEngine : public test::CommandsFixture {
protected:
    static void SetUpTestSuite() {
        media_ = new test::ScratchDir();
        std::filesystem::create_directories(media_->path() / "m");
        std::filesystem::create_directories(media_->path() / "empty");
        test::Tone tone;
        // Thirty seconds far outlast the 300 ms waits below, so a track that has stopped by then
        // did not just reach its end.
        tone.seconds = 30;
        ok_ = test::makeTone(media_->path() / "m/a.mp3", tone) && test::makeTone(media_->path() / "m/LOUD.WMA", tone) &&
              test::makeTone(media_->path() / "m/c.flac", tone);
        media_->write("m/notes.txt", "not media");
    }
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }
    static std::string media(const std::string& name) { return (media_->path() / name).string(); }

    void SetUp() override {
        // A failure to make the media is kept in ok_ and raised here, where a fatal assertion
        // keeps the test body from running.
        ASSERT_TRUE(ok_) << "ffmpeg could not make the test media";
        engine_ = player::loadMediaPlayerModule(ZEPHYR_MPV_MODULE);
        ASSERT_TRUE(engine_) << "engine module did not load";
        target = engine_.get();
    }
    std::string source() const { return test::playingSource(*engine_); }
    bool plays(const std::string& expected) const { return test::waitPlaying(*engine_, expected); }

    static inline test::ScratchDir* media_ = nullptr;
    static inline bool ok_ = false;
    std::unique_ptr<player::MediaPlayer> engine_;
};

}  // namespace

TEST_F(WithEngine, DroppedFolderPlaysAsAListAndAnEmptyOneLetsItPlayOn) {
    commands().mediaDrop({media("m")});
    EXPECT_EQ(engine_->url(), workingList());
    ASSERT_TRUE(plays(media("m/a.mp3")));
    engine_->next();
    ASSERT_TRUE(plays(media("m/c.flac")));
    engine_->next();
    // LOUD.WMA comes last, so the order ignores case: by byte value, L would sort before a and c.
    ASSERT_TRUE(plays(media("m/LOUD.WMA")));

    commands().mediaDrop({media("empty")});
    QTest::qWait(300);
    EXPECT_EQ(source(), media("m/LOUD.WMA"));
    EXPECT_EQ(engine_->playState(), PlayState::Playing);
}

TEST_F(WithEngine, ThreeOpenedFilesPlayInTheOrderChosen) {
    dialogs.openAnswers.push_back({media("m/c.flac"), media("m/a.mp3"), media("m/LOUD.WMA")});
    commands().openFiles();
    ASSERT_TRUE(plays(media("m/c.flac")));
    engine_->next();
    ASSERT_TRUE(plays(media("m/a.mp3")));
}

TEST_F(WithEngine, PlayingItemIsSavedByteForByte) {
    commands().mediaDrop({media("m/c.flac")});
    // The save works on the source of the playing item, so the item has to be playing before the
    // command runs.
    ASSERT_TRUE(plays(media("m/c.flac")));
    const auto savedCopy = dir / "copy of c.flac";
    dialogs.saveAnswers.push_back(savedCopy.string());
    commands().saveItemAs();
    EXPECT_EQ(dialogs.asked.at(0).title, "c.flac");
    EXPECT_EQ(dir.read("copy of c.flac"), media_->read("m/c.flac"));
}

TEST_F(WithEngine, JunkListDroppedAloneKeepsTheWorkingListAndCanStillBeSaved) {
    const std::string junk = std::string("<asx><entry><ref href=\"") + std::string(3, '\0') + "\xff\xfe<<" +
                             std::string(5000, 'x') + "\"<ref href='/no/such.mp3'>";
    const auto list = dir.write("junk.ASX", junk);
    dir.write("Zephyr/playlist/playlist.m3u", "/kept.mp3\r\n");
    commands().mediaDrop({list.string()});
    QTest::qWait(300);
    // The address stays that of the list although nothing in it plays; savePlayingList needs it to
    // find the file to copy.
    EXPECT_EQ(engine_->url(), list.string());
    EXPECT_NE(engine_->playState(), PlayState::Playing);
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), "/kept.mp3\r\n");

    dialogs.textAnswers.push_back(std::string("junk"));
    commands().savePlayingList();
    EXPECT_EQ(dir.read("Zephyr/playlist/junk.ASX"), junk);
}

TEST_F(WithEngine, HundredThousandDroppedEntriesThatDoNotExist) {
    std::vector<std::string> items{media("m/a.mp3")};
    // With the first file this makes 100001 entries, and the one that exists leads the list.
    for (int i = 0; i < 100000; ++i) items.push_back("/no/such/" + std::to_string(i) + ".mp3");
    commands().mediaDrop(items);
    ASSERT_TRUE(plays(media("m/a.mp3")));
}
