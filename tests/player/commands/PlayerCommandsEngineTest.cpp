// The commands driving the real media engine on real media.
#include "../EngineSupport.h"
#include "player/commands/PlayerCommands.h"
#include "support/MediaFixtures.h"
#include "support/RecordingDialogs.h"
#include "support/ScratchDir.h"

#include "CommandsFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zephyr;
using player::kPlaying;
using test::waitUntil;

namespace {

class WithEngine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        media_ = new test::ScratchDir();
        std::filesystem::create_directories(media_->path() / "m");
        std::filesystem::create_directories(media_->path() / "empty");
        test::Tone tone;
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
        ASSERT_TRUE(ok_) << "ffmpeg could not make the test media";
        engine_ = test::loadEngine(ZEPHYR_MPV_MODULE);
        ASSERT_TRUE(engine_) << "engine module did not load";
    }
    std::string source() const { return engine_->currentMedia().getItemInfo("sourceURL"); }
    bool plays(const std::string& expected) {
        return waitUntil([&] { return source() == expected && engine_->playState() == kPlaying; });
    }
    std::string workingList() const { return (program_ / "Zephyr/playlist/playlist.m3u").string(); }

    static inline test::ScratchDir* media_ = nullptr;
    static inline bool ok_ = false;
    test::ScopedWindir windir_;
    test::ScratchDir program_;
    std::unique_ptr<player::MediaPlayer> engine_;
    test::RecordingDialogs dialogs_;
    test::RecordingCommandsHost host_;
    player::commands::PlayerCommands commands_{program_ / "Zephyr", dialogs_,
                                               [this]() -> player::MediaPlayer& { return *engine_; },
                                               [](const std::string&) {}, host_};
};

}  // namespace

TEST_F(WithEngine, DroppedFolderPlaysAsAListAndAnEmptyOneLetsItPlayOn) {
    commands_.mediaDrop({media("m")});
    EXPECT_EQ(engine_->URL(), workingList());
    ASSERT_TRUE(plays(media("m/a.mp3")));
    engine_->controls().next();
    ASSERT_TRUE(plays(media("m/c.flac")));
    engine_->controls().next();
    ASSERT_TRUE(plays(media("m/LOUD.WMA")));

    commands_.mediaDrop({media("empty")});
    test::runEventsFor(300ms);
    EXPECT_EQ(source(), media("m/LOUD.WMA"));
    EXPECT_EQ(engine_->playState(), kPlaying);
}

TEST_F(WithEngine, ThreeOpenedFilesPlayInTheOrderChosen) {
    dialogs_.openAnswers.push_back({media("m/c.flac"), media("m/a.mp3"), media("m/LOUD.WMA")});
    commands_.OpenMp3();
    ASSERT_TRUE(plays(media("m/c.flac")));
    engine_->controls().next();
    ASSERT_TRUE(plays(media("m/a.mp3")));
}

TEST_F(WithEngine, PlayingItemIsSavedByteForByte) {
    commands_.mediaDrop({media("m/c.flac")});
    ASSERT_TRUE(plays(media("m/c.flac")));
    const auto target = program_ / "copy of c.flac";
    dialogs_.saveAnswers.push_back(target.string());
    commands_.SaveMusic();
    EXPECT_EQ(dialogs_.asked.at(0).title, "c.flac");
    EXPECT_EQ(program_.read("copy of c.flac"), media_->read("m/c.flac"));
}

TEST_F(WithEngine, JunkListDroppedAloneKeepsTheWorkingListAndCanStillBeSaved) {
    const std::string junk = std::string("<asx><entry><ref href=\"") + std::string(3, '\0') + "\xff\xfe<<" +
                             std::string(5000, 'x') + "\"<ref href='/no/such.mp3'>";
    const auto list = program_.write("junk.ASX", junk);
    program_.write("Zephyr/playlist/playlist.m3u", "/kept.mp3\r\n");
    commands_.mediaDrop({list.string()});
    test::runEventsFor(300ms);
    EXPECT_EQ(engine_->URL(), list.string());
    EXPECT_NE(engine_->playState(), kPlaying);
    EXPECT_EQ(program_.read("Zephyr/playlist/playlist.m3u"), "/kept.mp3\r\n");

    dialogs_.textAnswers.push_back(std::string("junk"));
    commands_.SavePlay();
    EXPECT_EQ(program_.read("Zephyr/playlist/junk.ASX"), junk);
}

TEST_F(WithEngine, HundredThousandDroppedEntriesThatDoNotExist) {
    std::vector<std::string> items{media("m/a.mp3")};
    for (int i = 0; i < 100000; ++i) items.push_back("/no/such/" + std::to_string(i) + ".mp3");
    commands_.mediaDrop(items);
    ASSERT_TRUE(plays(media("m/a.mp3")));
}
