// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's main menu, its check marks and what they switch, the hot key,
// power saving, the memory trim, the about box and exit, in-process with a
// scripted desktop, recording tray, launcher and player.
#include "app/AppFixture.h"
#include "core/ProjectAddresses.h"
#include "lyrics/ui/LyricsWindow.h"
#include "platform/TerminationSignals.h"
#include "player/ui/PlayerWindow.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "tray/LoginStart.h"
#include "tray/ui/LoginStartFile.h"

#include <QMenu>
#include <QTest>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephyr;
using settings::readSetting;
using settings::writeSetting;

namespace {

// Drives the program through its main menu, finding actions by object name, and reads the outcome
// back from the settings, the windows and the fixture's recording objects. item() looks in the
// menu of the running app, so the app has to be started before any helper that goes through it.
// Whatever the program reads while starting, such as a stored setting or an environment variable,
// is put in place before that. choose() triggers the action as a click would, so a checkable item
// flips its mark and its handler runs.
class TrayMenu : public test::AppFixture {
protected:
    void start() { startAfterFirstRun(); }
    QAction& item(const char* name) { return *test::named<QAction>(app->mainMenu(), name); }
    bool checked(const char* name) { return item(name).isChecked(); }
    void choose(const char* name) { item(name).trigger(); }
    // Reads the flag Qt holds for the window, so the answer does not depend on a window manager
    // honouring it.
    bool topMost(const QWidget& w) { return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
};

TEST_F(TrayMenu, EveryItemHasItsCaptionAndPlace) {
    start();
    struct Row {
        const char* name;
        const char* parent;
        const char* caption;
    };
    const Row rows[] = {
        {"mShow", "mSysPopup", "打开 Zephyr"},   {"OpenPlayer", "mSysPopup", "打开 Music Player"},
        {"Bluebird", "mSysPopup", "打开 青鸟"},  {"RPlay", "PlayMode", "重复播放"},
        {"RndPlay", "PlayMode", "随机播放"},     {"electricity", "PlayMode", "省电模式"},
        {"FormTop", "FormSet", "窗口置顶"},      {"UpSpeed", "FormSet", "开启加速"},
        {"Skin", "Setting", "皮肤设置"},         {"Help", "HelpCenter", "帮助文档"},
        {"SiteUrl", "HelpCenter", "云杉小站"},   {"mabout", "HelpCenter", "关于Zephyr..."},
        {"LoginStart", "Setting", "登录时启动"}, {"mExit", "mSysPopup", "退出程序"},
    };
    // The rows are looked up by name and say nothing about order; the joined captions further down
    // check that.
    for (const auto& r : rows) {
        QAction& a = item(r.name);
        EXPECT_EQ(a.text(), QString::fromUtf8(r.caption)) << r.name;
        // first() on an empty list is undefined, so an action that was added to no menu has to
        // stop the test here.
        ASSERT_FALSE(a.associatedObjects().isEmpty()) << r.name;
        EXPECT_EQ(a.associatedObjects().first()->objectName(), QString::fromLatin1(r.parent)) << r.name;
    }
    const std::pair<const char*, const char*> submenus[] = {
        {"Setting", "软件设置"}, {"PlayMode", "音乐播放"}, {"FormSet", "其它设置"}, {"HelpCenter", "帮助中心"}};
    for (const auto& [name, caption] : submenus)
        EXPECT_EQ(test::named<QMenu>(app->mainMenu(), name)->title(), QString::fromUtf8(caption)) << name;
    // In order, separators included.
    QStringList top;
    // A separator has no caption, so it is written as a dash; otherwise a moved or lost separator
    // would be hard to tell in the joined text.
    for (QAction* a : app->mainMenu().actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(top.join('|'),
              QString::fromUtf8("打开 Zephyr|打开 Music Player|-|打开 青鸟|-|软件设置|帮助中心|-|退出程序"));
    // Added last, so the Down keys that walk this submenu reach what they did.
    QStringList settingsItems;
    for (QAction* a : test::named<QMenu>(app->mainMenu(), "Setting")->actions()) settingsItems << a->text();
    EXPECT_EQ(settingsItems.join('|'), QString::fromUtf8("音乐播放|其它设置|皮肤设置|清除输入记录|登录时启动"));
}

TEST_F(TrayMenu, ARightPressOnTheIconOpensItAtThePointer) {
    start();
    ASSERT_TRUE(tray->onRightPress);
    tray->onRightPress();
    // The menu need not be visible as soon as the callback returns, so the test keeps the event
    // loop running for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->mainMenu().isVisible(); }, 2000));
    app->mainMenu().close();
}

// Each round stores a single setting as True, starts a new app and expects exactly one of the five
// marks to be on, together with the one effect that belongs to it. With bTopMost stored, for
// example, FormTop is checked, the box stays on top, and the modes, the idle watch and the trim
// schedule are all off.
TEST_F(TrayMenu, CheckMarksAreRebuiltFromTheSettingsAtStart) {
    struct Case {
        const char* key;
        const char* item;
    };
    const Case cases[] = {{"RPlay", "RPlay"},
                          {"RndPlay", "RndPlay"},
                          {"electricity", "electricity"},
                          {"bTopMost", "FormTop"},
                          {"UpSpeed", "UpSpeed"}};
    for (const auto& c : cases) {
        // Renewed in every round, because a True left over from the round before would switch on a
        // second mark.
        test::ScopedWindir fresh;
        // This has to come before start(), which is when the marks are built from the settings.
        writeSetting("Option", c.key, "True");
        start();
        for (const auto& other : cases)
            EXPECT_EQ(checked(other.item), std::string(other.item) == c.item) << c.key << " stored, " << other.item;
        const std::string k = c.key;
        EXPECT_EQ(player->modes[player::PlayMode::Loop], k == "RPlay") << k;
        EXPECT_EQ(player->modes[player::PlayMode::Shuffle], k == "RndPlay") << k;
        EXPECT_EQ(app->playerWindowExists(), k == "RPlay" || k == "RndPlay") << k << ": made hidden for its mode";
        EXPECT_EQ(desktop->watchingIdle, k == "electricity") << k;
        EXPECT_EQ(app->trimSchedule().on(), k == "UpSpeed") << k;
        EXPECT_EQ(topMost(app->box()), k == "bTopMost") << k;
        // Ends this round's app while its folder is still in place, and clears the way for the
        // next start().
        app.reset();
    }
}

// Chooses every checkable option twice: the first choice must give a mark and "True", the second
// no mark and "False". These are the same words the start-up test stores, so a change of spelling
// would break the reading back.
TEST_F(TrayMenu, EachToggleWritesTrueOrFalseAndMovesItsMark) {
    start();
    struct Case {
        const char* item;
        const char* key;
    };
    // FormTop is the one item whose setting has another name, bTopMost, which is why item and key
    // are listed separately.
    const Case cases[] = {{"RPlay", "RPlay"},
                          {"RndPlay", "RndPlay"},
                          {"electricity", "electricity"},
                          {"FormTop", "bTopMost"},
                          {"UpSpeed", "UpSpeed"}};
    for (const auto& c : cases) {
        choose(c.item);
        EXPECT_TRUE(checked(c.item)) << c.item;
        EXPECT_EQ(readSetting("Option", c.key), "True") << c.item;
        // The second choice also leaves the option off again, so the next case begins with the
        // earlier ones switched off.
        choose(c.item);
        EXPECT_FALSE(checked(c.item)) << c.item;
        EXPECT_EQ(readSetting("Option", c.key), "False") << c.item;
    }
}

TEST_F(TrayMenu, LoginStartWritesAndRemovesTheAutostartEntryAndItsMarkFollowsTheFile) {
    const test::ScratchDir config;
    // Set before start() so that the program never sees the real configuration folder. It is
    // declared after the scratch folder, so the variable is restored before that folder goes away.
    const test::ScopedEnv configHome("XDG_CONFIG_HOME", (config / "cfg").string());
    // Neither cfg nor autostart exists yet, so the first choice has to create both levels.
    const auto entry = config / "cfg" / "autostart" / "zephyr.desktop";
    start();
    QAction& loginStart = item("LoginStart");
    EXPECT_TRUE(loginStart.isCheckable());
    EXPECT_FALSE(loginStart.isChecked());

    choose("LoginStart");
    EXPECT_TRUE(loginStart.isChecked());
    ASSERT_TRUE(std::filesystem::exists(entry)) << "the autostart folder is made when missing";
    // In-process, the running executable is the test binary, so the expected entry is built from
    // the same function instead of a fixed path.
    const std::string self = tray::thisExecutable();
    EXPECT_EQ(config.read("cfg/autostart/zephyr.desktop"), tray::loginStartEntryText(self));

    choose("LoginStart");
    EXPECT_FALSE(loginStart.isChecked());
    EXPECT_FALSE(std::filesystem::exists(entry));
    choose("LoginStart");
    ASSERT_TRUE(loginStart.isChecked());

    // Changed outside: the mark is read again as the submenu opens.
    QMenu& settingsMenu = *test::named<QMenu>(app->mainMenu(), "Setting");
    // The file still exists but names another program, so a mark that only asked whether the file
    // is there would wrongly stay on.
    config.write("cfg/autostart/zephyr.desktop", tray::loginStartEntryText("/elsewhere/Zephyr"));
    // Emitting the signal does what opening the submenu would do, without putting a popup on the
    // screen.
    emit settingsMenu.aboutToShow();
    EXPECT_FALSE(loginStart.isChecked()) << "another copy's entry";
    // Checked then, the entry is made to start this copy.
    choose("LoginStart");
    // The mark was off, so this choice means "on", and it replaces the foreign entry instead of
    // removing it.
    EXPECT_TRUE(loginStart.isChecked());
    EXPECT_EQ(config.read("cfg/autostart/zephyr.desktop"), tray::loginStartEntryText(self));
    std::filesystem::remove(entry);
    emit settingsMenu.aboutToShow();
    EXPECT_FALSE(loginStart.isChecked()) << "a removed entry";
}

TEST_F(TrayMenu, AnAutostartFolderThatCannotBeMadeLeavesTheMarkOff) {
    const test::ScratchDir config;
    // A plain file in the place of the folder makes creating anything below it fail, even for a
    // user whom permissions would not stop.
    config.write("cfg", "a file where the folder should be");
    const test::ScopedEnv configHome("XDG_CONFIG_HOME", (config / "cfg").string());
    start();
    // Triggering a checkable action turns its mark on by itself, so after the failed write the
    // program has to take it back.
    choose("LoginStart");
    EXPECT_FALSE(checked("LoginStart"));
}

// Looks at the player, the desktop and the trim schedule themselves, since a mark and a stored
// word could both be right while nothing was switched.
TEST_F(TrayMenu, TogglesSwitchWhatTheyName) {
    start();
    choose("RPlay");
    EXPECT_TRUE(player->modes[player::PlayMode::Loop]);
    choose("RndPlay");
    EXPECT_TRUE(player->modes[player::PlayMode::Shuffle]);
    choose("electricity");
    EXPECT_TRUE(desktop->watchingIdle);
    choose("electricity");
    EXPECT_FALSE(desktop->watchingIdle);
    choose("UpSpeed");
    EXPECT_TRUE(app->trimSchedule().on());
    choose("UpSpeed");
    EXPECT_FALSE(app->trimSchedule().on());
}

TEST_F(TrayMenu, StayOnTopReachesThePlayerAndLyricsWindowsOnlyWhileTheyAreOpen) {
    start();
    choose("FormTop");
    EXPECT_TRUE(topMost(app->box()));
    // Has to be asked before playerWindow() is called, because that call makes the window if there
    // is none.
    EXPECT_FALSE(app->playerWindowExists()) << "the toggle makes no window";
    // A window opened later takes the setting as it is made.
    EXPECT_TRUE(topMost(app->playerWindow()));
    app->lyricsWindows().window().showWindow();
    // existing() gives a null pointer when there is no lyrics window, so it is checked before it
    // is dereferenced below.
    ASSERT_NE(app->lyricsWindows().existing(), nullptr);
    EXPECT_TRUE(topMost(*app->lyricsWindows().existing()));
    // All three windows exist by now, so a single toggle has to clear the flag on each of them.
    choose("FormTop");
    EXPECT_FALSE(topMost(app->box()));
    EXPECT_FALSE(topMost(app->playerWindow()));
    EXPECT_FALSE(topMost(*app->lyricsWindows().existing()));
}

TEST_F(TrayMenu, WindowItemsHelpAndSite) {
    start();
    // Hidden first, or the checks after mShow would pass even if the item did nothing.
    app->box().hideBox();
    choose("mShow");
    EXPECT_TRUE(app->box().isVisible());
    EXPECT_TRUE(app->box().boxShown());
    choose("OpenPlayer");
    EXPECT_TRUE(app->playerWindow().isVisible());

    choose("Help");
    ASSERT_FALSE(launcher->runs.empty());
    EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenHelpEffect{(programFolder / "skin/other/Help.txt").string()}));
    choose("SiteUrl");
    // Two runs in total, one for the help and one for the site, which also shows that opening the
    // box and the player launched nothing.
    ASSERT_EQ(launcher->runs.size(), 2u);
    EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenPathEffect{projectSite(), WindowStyle::Normal}));
}

TEST_F(TrayMenu, TheNewsItemStartsBluebirdOrSaysItIsMissing) {
    start();
    // The program file does not exist at this point, so the choice must end in one balloon and no
    // launch.
    choose("Bluebird");
    EXPECT_TRUE(launcher->runs.empty());
    ASSERT_EQ(tray->balloons.size(), 1u);
    EXPECT_NE(tray->balloons[0].text.find("Bluebird"), std::string::npos);

    const auto news = programFolder / "skin" / "other" / "Bluebird";
    std::filesystem::create_directories(news.parent_path());
    // The temporary stream closes at the end of this statement, so the script is written before
    // its permissions change.
    std::ofstream(news) << "#!/bin/sh\n";
    // A newly written file has no execute bit; this makes it a program that can be started.
    std::filesystem::permissions(news, std::filesystem::perms::owner_all);
    choose("Bluebird");
    ASSERT_EQ(launcher->runs.size(), 1u);
    EXPECT_EQ(launcher->runs[0], LaunchEffect(StartProgramEffect{news.string()}));
    // Still the one balloon from the first try: a successful start adds none.
    EXPECT_EQ(tray->balloons.size(), 1u);
}

TEST_F(TrayMenu, TheAboutBoxIsOneNonModalWindowWhoseLinksOpenInTheBrowser) {
    start();
    choose("mabout");
    tray::AboutBox* about = app->aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About Zephyr ...");
    EXPECT_EQ(about->size(), QSize(281, 140));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "a fixed border";
    EXPECT_EQ(test::named<QLabel>(*about, "Version")->text(), "Zephyr V5.0");
    EXPECT_EQ(test::named<QLabel>(*about, "Mail")->toolTip(), QString::fromUtf8("点击进入"));
    const auto* license = test::named<QLabel>(*about, "License");
    EXPECT_EQ(license->text(), QString::fromUtf8("许可证：GPL-3.0-or-later"));
    EXPECT_EQ(license->toolTip(),
              QString::fromUtf8("本程序按 GNU 通用公共许可证第 3 版或更高版本发布，不提供任何担保。"));
    // The fixed box still has room for every line in full.
    for (const auto* label : about->findChildren<QLabel*>()) {
        // A label smaller than its minimum hint would cut its text, for instance after a longer
        // caption or a larger font.
        EXPECT_GE(label->height(), label->minimumSizeHint().height()) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
    }
    choose("mabout");
    EXPECT_EQ(app->aboutBox(), about) << "chosen again, the same box comes forward";

    // Both links carry the same "#", so the address has to come from which label was pressed and
    // not from the link text.
    emit test::named<QLabel>(*about, "Mail")->linkActivated("#");
    emit test::named<QLabel>(*about, "Site")->linkActivated("#");
    ASSERT_EQ(launcher->runs.size(), 2u);
    EXPECT_EQ(launcher->runs[0], LaunchEffect(OpenPathEffect{"mailto:" + projectMail(), WindowStyle::Normal}));
    EXPECT_EQ(launcher->runs[1], LaunchEffect(OpenPathEffect{projectSite(), WindowStyle::Normal}));
}

TEST_F(TrayMenu, ExitLeavesTheSettingsAndPlaylistAsTheyShouldAndEndsEverything) {
    start();
    std::ofstream(programFolder / "playlist" / "playlist.m3u") << "/a.mp3\r\n";
    std::ofstream(programFolder / "playlist" / "party.m3u") << "/a.mp3\r\n";
    // A value other than "Close", so that the check after the exit can only pass if the exit wrote
    // it.
    writeSetting("Option", "MusicPath", "/music/song");
    player->setVolume(35);
    // The player, lyrics and about windows are all opened so that their absence afterwards proves
    // the exit removed them.
    app->playerWindow().showPlayer(player::ui::PlayerWindow::Keyboard::Leave);
    app->lyricsWindows().window().showWindow();
    choose("mabout");
    // The key must be held now, or finding it released after the exit would prove nothing.
    ASSERT_TRUE(desktop->grabbed);

    choose("mExit");
    EXPECT_EQ(readSetting("Option", "MusicPath"), "Close");
    EXPECT_EQ(readSetting("Option", "PlayerVolume"), "35");
    EXPECT_FALSE(std::filesystem::exists(programFolder / "playlist" / "playlist.m3u"));
    EXPECT_TRUE(std::filesystem::exists(programFolder / "playlist" / "party.m3u"));
    EXPECT_FALSE(tray->present);
    EXPECT_FALSE(desktop->grabbed);
    EXPECT_FALSE(app->box().isVisible());
    EXPECT_FALSE(app->playerWindowExists());
    EXPECT_EQ(app->lyricsWindows().existing(), nullptr);
    EXPECT_EQ(app->aboutBox(), nullptr) << "an open about box would keep the program alive";
}

// A logout, a shutdown or `kill` runs the same exit as the menu, wired as the
// program wires it; whatever asks next (another signal, the menu) finds it done.
TEST_F(TrayMenu, ATerminationSignalExitsAsTheMenuDoesAndOnlyOnce) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        // The app of the previous round has already exited and would ignore a further request, so
        // every signal gets a new one.
        app.reset();
        start();
        // Must exist before raise(): the default action of all three signals would end the test
        // process.
        platform::TerminationSignals caught;
        int received = 0;
        QObject::connect(&caught, &platform::TerminationSignals::received, app.get(), &app::ZephyrApp::exitProgram);
        // Connected after exitProgram, and Qt calls slots in the order they were connected, so
        // once the count goes up the exit has already run.
        QObject::connect(&caught, &platform::TerminationSignals::received, app.get(), [&] { ++received; });
        std::ofstream(programFolder / "playlist" / "playlist.m3u") << "/a.mp3\r\n";
        writeSetting("Option", "MusicPath", "/music/song");
        player->setVolume(35);
        app->playerWindow().showPlayer(player::ui::PlayerWindow::Keyboard::Leave);

        ASSERT_EQ(std::raise(signalNumber), 0);
        // raise() only delivers the signal; the Qt signal follows through the event loop, so the
        // test waits for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }, 5000));
        EXPECT_EQ(readSetting("Option", "MusicPath"), "Close");
        EXPECT_EQ(readSetting("Option", "PlayerVolume"), "35");
        EXPECT_FALSE(std::filesystem::exists(programFolder / "playlist" / "playlist.m3u"));
        EXPECT_FALSE(tray->present);
        EXPECT_FALSE(desktop->grabbed);
        EXPECT_FALSE(app->box().isVisible());
        EXPECT_FALSE(app->playerWindowExists());

        // New values that a second exit would overwrite, with "Close" for the path and "70" for
        // the volume. Finding the path unchanged and the volume still "35" shows that it did not
        // run.
        writeSetting("Option", "MusicPath", "/music/next");
        player->setVolume(70);
        ASSERT_EQ(std::raise(signalNumber), 0);
        // The app object outlives its own exit, so the menu can still be used and must do nothing
        // more.
        choose("mExit");
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == 2; }, 5000));
        EXPECT_EQ(readSetting("Option", "MusicPath"), "/music/next") << "the exit ran again";
        EXPECT_EQ(readSetting("Option", "PlayerVolume"), "35") << "the exit ran again";
    }
}

TEST_F(TrayMenu, AltRAlternatesTheBoxAndPutsTheIconBack) {
    start();
    ASSERT_TRUE(desktop->grabbed) << "the hot key is taken at start";
    QWidget& box = app->box();
    // Starting may already have added the icon, so only the difference is counted: two presses,
    // one add for each, whether the box hides or shows.
    const int addsBefore = tray->adds;
    desktop->pressHotKey();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(app->box().boxShown());
    desktop->pressHotKey();
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isMinimized());
    EXPECT_EQ(tray->adds, addsBefore + 2);

    // Hidden by its close button and shown from the tray: the next press hides it.
    QTest::mouseClick(test::named<skin::ImageButton>(app->box(), "close1"), Qt::LeftButton);
    // If showing the box from here did not update the state the hot key reads, the next press
    // would show it again instead of hiding it.
    tray->onLeftPress();
    ASSERT_TRUE(box.isVisible());
    desktop->pressHotKey();
    EXPECT_FALSE(box.isVisible());
}

TEST_F(TrayMenu, WithoutTheHotKeyTheRestWorks) {
    // Making and starting are separate here because the grab happens during the start, so it must
    // be told to fail in between.
    makeApp();
    desktop->grabWorks = false;
    startApp("");
    // One attempt and no retry after the failure.
    EXPECT_EQ(desktop->grabs, 1);
    choose("electricity");
    EXPECT_TRUE(desktop->watchingIdle);
}

TEST_F(TrayMenu, PowerSavingPausesIdleMusicAndThePointerBringsItBack) {
    start();
    choose("electricity");
    player->setPlayState(player::PlayState::Playing);
    // One second short of the limit must not pause; reaching the limit exactly must.
    desktop->idleFor(tray::kIdleLimitMs - 1000);
    EXPECT_FALSE(player->called("pause"));
    desktop->idleFor(tray::kIdleLimitMs);
    EXPECT_TRUE(player->called("pause"));
    // The two watches take turns: pausing ends the idle watch and begins the pointer watch, and
    // resuming swaps them back.
    EXPECT_FALSE(desktop->watchingIdle);
    ASSERT_TRUE(desktop->watchingPointer);

    // A look at the pointer that finds it in the same place must not resume the music; only a
    // change of position does.
    desktop->stayPointer();
    EXPECT_FALSE(player->called("play"));
    desktop->movePointer({101, 100});
    EXPECT_TRUE(player->called("play"));
    EXPECT_FALSE(desktop->watchingPointer);
    EXPECT_TRUE(desktop->watchingIdle);
}

TEST_F(TrayMenu, MemoryIsTrimmedAfterTheBoxsButtonsAndOnSchedule) {
    start();
    const int atStart = memory->trims;
    EXPECT_GE(atStart, 2) << "once for the services, once at the end of start-up";
    QTest::mouseClick(test::named<skin::ImageButton>(app->box(), "mini"), Qt::LeftButton);
    EXPECT_EQ(memory->trims, atStart + 1);
    choose("UpSpeed");
    // Taken after the choice, so a trim made by switching the option on is not mistaken for a
    // scheduled one.
    const int before = memory->trims;
    // Five seconds leave room for one three-second period with time to spare.
    EXPECT_TRUE(QTest::qWaitFor([&] { return memory->trims > before; }, 5000)) << "every three seconds";
}

}  // namespace
