// SPDX-License-Identifier: GPL-3.0-or-later
// The program object in-process: start-up order and its settings, the
// hand-over timers and shutdown, with recording tray, launcher and player.
#include "app/AppFixture.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "support/LayoutPlaces.h"

#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephyr;
using settings::readSetting;
using settings::writeSetting;

namespace {

const std::string kHint = "按“F1”键查看帮助文档。";
const std::string kAlreadyRunning = "哎呀！我在这里哇！你再这样我就不理你了，哼！";

using StartUp = test::AppFixture;

// Reads the settings file as text because the order of the two entries matters, and reading them
// by key would not show it.
TEST_F(StartUp, FirstStartWritesPathThenOneRunAndShowsTheHintOnce) {
    makeApp();
    startApp("");
    const std::string text = settingsText();
    const auto path = text.find("ZephyrPath=" + programFolder.string() + "\r\n");
    const auto oneRun = text.find("OneRun=1\r\n");
    // Both finds are asserted before the offsets are compared: npos is the largest value, so a
    // missing OneRun would otherwise pass as coming after the path.
    ASSERT_NE(path, std::string::npos) << text;
    ASSERT_NE(oneRun, std::string::npos) << text;
    EXPECT_LT(path, oneRun);
    ASSERT_EQ(tray->balloons.size(), 1u);
    EXPECT_EQ(tray->balloons[0].title, "Zephyr V5.0");
    EXPECT_EQ(tray->balloons[0].text, kHint);
    EXPECT_EQ(tray->balloons[0].icon, tray::BalloonIcon::Information);
    EXPECT_EQ(tray->lastIcon, (programFolder / "skin/other/run.ico").string());
    EXPECT_EQ(tray->lastTip, "Zephyr V5.0");
    EXPECT_TRUE(app->box().isVisible());
    EXPECT_TRUE(app->box().boxShown());
    EXPECT_EQ(app->box().skinName(), "00");

    // The old program object has to go before the next is made. The settings file outlives it, so
    // the second start finds OneRun and shows no hint.
    app.reset();
    makeApp();
    startApp("");
    EXPECT_TRUE(tray->balloons.empty()) << "the hint shows at the first start only";
}

TEST_F(StartUp, StoredValuesAreTakenAsTheyStand) {
    // Stored before the start, which is when they are read. The opacity comes back as the same
    // string, and the skin's name stays what was stored.
    writeSetting("Option", "TM", "150");
    writeSetting("Option", "Skin", "03");
    writeSetting("Option", "RPlay", "True");
    writeSetting("Option", "RndPlay", "true");  // only "True" is on
    startAfterFirstRun();
    EXPECT_EQ(app->controller().state().opacityValue, "150");
    EXPECT_EQ(app->box().skinName(), "03");
    EXPECT_TRUE(player->mode(player::PlayMode::Loop));
    EXPECT_FALSE(player->mode(player::PlayMode::Shuffle));
    EXPECT_TRUE(tray->balloons.empty());
}

TEST_F(StartUp, FocusGoesToTheLineShortlyAfterStart) {
    makeApp();
    startApp("");
    // A widget has focus only in the active window, so without this the wait could fail although
    // the line had been chosen.
    app->box().activateWindow();
    // Waits because the focus is given by a timer after the start, not by startApp() itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::named<QLineEdit>(app->box(), "Text5")->hasFocus(); }, 2000));
}

TEST_F(StartUp, OwnCommandLineIsHandedOverWithoutQuotes) {
    makeApp();
    startApp("\"/music/a b.txt\"");
    // The quotes belong to the command line and must be gone from the text, while the space inside
    // them stays. A text file ends up in the line; a song would go to the player, as in the next
    // test.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return test::named<QLineEdit>(app->box(), "Text5")->text() == "/music/a b.txt"; }, 2000));
    EXPECT_TRUE(app->handoverInbox().pendingText().empty());
}

TEST_F(StartUp, ASongOnTheOwnCommandLineReachesThePlayerBeforeItsWindowsAreMade) {
    // Marks the first run as done without starting anything, so the hint balloon cannot appear and
    // the check for no balloons at the end means something.
    settings::Options().recordStart();
    makeApp();
    const std::filesystem::path song = scratch.path() / "a b.mp3";
    std::ofstream(song) << "ID3";
    // Begins as true so that the test also fails if the signal never comes.
    bool windowMadeFirst = true;
    const QObject watching;  // ends the watch with the test, before the program object goes
    // The slot runs at the moment playback starts, the one point at which it can be told whether
    // the player window was made earlier or later.
    QObject::connect(player, &player::MediaPlayer::playStateChanged, &watching,
                     [&] { windowMadeFirst = app->playerWindowExists(); });
    startApp("\"" + song.string() + "\"");
    // Acted on when the hand-over timer fires, as any command line is.
    EXPECT_TRUE(player->urls.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->urls.empty(); }, 2000));
    EXPECT_EQ(player->urls, std::vector<std::string>{song.string()});
    EXPECT_FALSE(windowMadeFirst);
    // Then, as before, the player window shows.
    ASSERT_TRUE(app->playerWindowExists());
    EXPECT_TRUE(app->playerWindow().isVisible());
    EXPECT_TRUE(test::named<QLineEdit>(app->box(), "Text5")->text().isEmpty());
    EXPECT_TRUE(app->handoverInbox().pendingText().empty());
    EXPECT_TRUE(tray->balloons.empty());
    EXPECT_GE(tray->adds, 1) << "the rest of the start still runs";
}

TEST_F(StartUp, CountAloneShowsTheAlreadyRunningBalloonAboutASecondLater) {
    startAfterFirstRun();
    // The start has added the icon already, so the test counts from here and expects exactly one
    // more.
    const int addsBefore = tray->adds;
    app->execute("Count");
    // Two timers run one after the other: the hand-over timer, then the balloon timer that it
    // starts. Together they take about a second, so 600 ms must still be quiet.
    QTest::qWait(600);
    EXPECT_TRUE(tray->balloons.empty()) << "not before about a second";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.empty(); }, 3000));
    EXPECT_EQ(tray->balloons.back().text, kAlreadyRunning);
    EXPECT_EQ(tray->adds, addsBefore + 1) << "the icon is added again with the balloon";
}

TEST_F(StartUp, ACommandLineAfterCountCancelsTheBalloon) {
    startAfterFirstRun();
    app->execute("Count");
    // The hand-over timer fires and starts the balloon timer; the command line comes after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->handoverInbox().balloonPending(); }, 1000));
    // Sent while the balloon is pending, the one moment at which there is something to cancel.
    app->execute("CommandLine=\"/tmp/x y.txt\"");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return test::named<QLineEdit>(app->box(), "Text5")->text() == "/tmp/x y.txt"; }, 1000));
    EXPECT_FALSE(app->handoverInbox().balloonPending());
    // Longer than the balloon's delay of about a second, so one that was not really cancelled
    // would have shown by now.
    QTest::qWait(1500);
    EXPECT_TRUE(tray->balloons.empty());
}

TEST_F(StartUp, AnyOtherExecuteStringCountsLikeCount) {
    startAfterFirstRun();
    // The prefix is matched with its capitals, so this lower-case form is not taken as a command
    // line. Its path must not reach the line, and the balloon comes as it does for Count.
    app->execute("commandline=/tmp/a.txt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.empty(); }, 3000));
    EXPECT_TRUE(test::named<QLineEdit>(app->box(), "Text5")->text().isEmpty());
}

TEST_F(StartUp, ShutdownRemovesTheIconAndWorkingPlaylistAndStoresTheVolume) {
    makeApp();
    startApp("");
    // Two playlists side by side: shutdown must delete the working one by name and leave the
    // user's named one.
    std::ofstream(programFolder / "playlist" / "playlist.m3u") << "/a.mp3\r\n";
    std::ofstream(programFolder / "playlist" / "party.m3u") << "/a.mp3\r\n";
    player->setVolume(70);
    app->shutdown();
    EXPECT_FALSE(tray->present);
    EXPECT_FALSE(std::filesystem::exists(programFolder / "playlist" / "playlist.m3u"));
    EXPECT_TRUE(std::filesystem::exists(programFolder / "playlist" / "party.m3u"));
    EXPECT_EQ(readSetting("Option", "PlayerVolume"), "70");
}

TEST_F(StartUp, ShutdownWithoutAWorkingPlaylistCompletes) {
    // With the folder gone there is nothing to delete at the end. The volume is stored all the
    // same, which shows that shutdown went on past the missing file; 50 is the level when nobody
    // has set one.
    std::filesystem::remove_all(programFolder / "playlist");
    makeApp();
    startApp("");
    app->shutdown();
    EXPECT_EQ(readSetting("Option", "PlayerVolume"), "50");
}

TEST_F(StartUp, TheBoxHasItsDesignedGeometry) {
    makeApp();
    auto& box = app->box();
    EXPECT_EQ(box.size(), QSize(340, 100));
    // The layout gives its positions in twips, so they are converted to pixels before the
    // comparison.
    const auto& plan = test::designedLayout().window(skin::LayoutWindow::CommandBox);
    EXPECT_EQ(box.pos(), QPoint(twipsToPixels(*plan.left), twipsToPixels(*plan.top)));
    EXPECT_EQ(test::named<QPushButton>(box, "Command1")->text(), QString::fromUtf8("确 定"));
    // The frame buttons take the size of their pictures.
    EXPECT_EQ(test::named<skin::ImageButton>(box, "mini")->size(), QSize(24, 20));
    EXPECT_EQ(test::named<skin::ImageButton>(box, "close1")->size(), QSize(24, 20));
    EXPECT_EQ(test::named<skin::ImageButton>(box, "mini")->toolTip(), QString::fromUtf8("最小化"));
    EXPECT_EQ(test::named<skin::ImageButton>(box, "close1")->toolTip(), QString::fromUtf8("关闭"));
    // The places are compared after the start, because one control gets its width only then.
    startApp("");
    // Start-up gives the lyric line its width; every control then stands where the layout puts it.
    test::expectLayoutPlaces(box, skin::LayoutWindow::CommandBox);
    // The lyric line is empty but must still have a height, so that it keeps its room in the box.
    EXPECT_GT(test::named<QLabel>(box, "Label5")->height(), 0);
    EXPECT_TRUE(test::named<QLabel>(box, "Label5")->text().isEmpty());
}

}  // namespace

namespace {
using HandOver = test::AppFixture;

TEST_F(HandOver, CopiesStartedTogetherAreEachActedOnOnceInTheirOrder) {
    startAfterFirstRun();
    std::vector<std::string> sent;
    // The loop never returns to the event loop, so all 30 pairs arrive before a timer can fire.
    // That is the hardest case: a single slot for the pending text would keep just the last
    // address.
    for (int i = 0; i < 30; ++i) {
        sent.push_back("http://host/" + std::to_string(i) + ".mp3");
        app->execute("Count");
        app->execute("CommandLine=\"" + sent.back() + "\"");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->urls.size() >= sent.size(); }, 10000));
    // The wait above ends at 30 addresses or more. This short extra time lets a text that is acted
    // on twice show up, and the exact comparison then fails.
    QTest::qWait(100);
    EXPECT_EQ(player->urls, sent);
    EXPECT_TRUE(app->handoverInbox().pendingText().empty());
    // Long enough for a balloon from one of the 30 Counts to have appeared.
    QTest::qWait(1300);
    EXPECT_TRUE(tray->balloons.empty()) << "a Count among pending texts brings no balloon";
}

TEST_F(HandOver, ACountAfterTheQueueEmptiedStillBringsTheBalloon) {
    startAfterFirstRun();
    app->execute("CommandLine=http://host/a.mp3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->urls.size() == 1; }, 2000));
    // The queue is empty again, so this Count stands alone. Having once handed over a text must
    // not silence the balloon for good.
    app->execute("Count");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.empty(); }, 3000));
    EXPECT_EQ(tray->balloons.back().text, kAlreadyRunning);
}
TEST_F(HandOver, AnOwnCommandLineOfOnlyQuotesLeavesLaterHandOversWorking) {
    settings::Options().recordStart();
    makeApp();
    // Nothing is left once the quotes are removed. The empty text must not stay at the head of the
    // queue, where it would hold up the address sent next, nor reach the player as an address of
    // its own.
    startApp("\"\"");
    app->execute("CommandLine=http://host/a.mp3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->urls.size() == 1; }, 3000));
    EXPECT_EQ(player->urls, std::vector<std::string>{"http://host/a.mp3"});
    EXPECT_TRUE(app->handoverInbox().pendingText().empty());
}
}  // namespace
