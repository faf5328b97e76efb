// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy: what the program makes (shortcut and playlist folders, the
// working and named playlists, the user's skins) lives in the user's data
// folder, while its own files still come from where the installer put them
// (programs in lib/zephyr-desktop, skins and help text in share/zephyr-desktop),
// which are left exactly as they were.
#include "app/AppFixture.h"
#include "support/SkinFolders.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace zephyr;
using settings::readSetting;
namespace fs = std::filesystem;

namespace {

// Collects files and folders at every depth by their path relative to the folder. The set is
// sorted, so two snapshots compare equal whatever order the iterator took. Names are compared and
// contents are not: a file rewritten in place would not show.
std::set<std::string> tree(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class Installed : public test::AppFixture {
protected:
    // Replaces the fixture's portable folder with an installed layout under scratch/usr: the
    // program in lib, skin and help in share, the user's data elsewhere. The paths must be set
    // before the program object is made, which the tests do through startAfterFirstRun(). The
    // snapshot comes last so that it holds everything put there by hand.
    void SetUp() override {
        AppFixture::SetUp();
        fs::remove_all(programFolder);
        programFolder = scratch / "usr" / "lib" / "zephyr-desktop";
        installedLayout = true;
        test::makeSkin(scratch, "usr/share/zephyr-desktop", "00", true);
        scratch.write("usr/share/zephyr-desktop/skin/other/Help.txt", "help");
        scratch.write("usr/lib/zephyr-desktop/system-install", "");
        dataFolder = scratch / "data" / "Zephyr";
        before = tree(scratch / "usr");
    }
    QLineEdit* line() { return test::named<QLineEdit>(app->box(), "Text5"); }
    void confirm(const QString& text) {
        line()->setText(text);
        QTest::keyClick(line(), Qt::Key_Return);
    }
    // What lay under usr before the program ran. A test that compares it with a new tree() after
    // shutdown fails on an added or a removed entry.
    std::set<std::string> before;
};

}  // namespace

TEST_F(Installed, WhatTheProgramMakesGoesToTheDataFolderAndNothingBesideItself) {
    startAfterFirstRun();
    EXPECT_EQ(readSetting("Option", "ZephyrPath"), programFolder.string()) << "the program's own folder is stored";

    // The typed word becomes the folder name in lower case, so "Lnk" must open data/Zephyr/lnk.
    // The folder must also exist by then, not merely be named in the launch.
    for (const char* word : {"Lnk", "playlist"}) {
        confirm(word);
        const fs::path made = dataFolder / QString(word).toLower().toStdString();
        EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenPathEffect{made.string(), WindowStyle::Normal})) << word;
        EXPECT_TRUE(fs::is_directory(made)) << word;
    }

    const std::string a = scratch.write("music/a.mp3", "a").string();
    const std::string b = scratch.write("music/b.mp3", "b").string();
    // The drop writes the two songs to the working playlist, one path per line with CRLF ends, and
    // hands the player that file instead of the songs themselves.
    app->playerCommands().mediaDrop({a, b});
    const fs::path working = dataFolder / "playlist" / "playlist.m3u";
    EXPECT_EQ(player->urls.back(), working.string());
    EXPECT_EQ(scratch.read("data/Zephyr/playlist/playlist.m3u"), a + "\r\n" + b + "\r\n");

    // This follows the drop, so that there is a working playlist to keep under the name. Typing
    // the bare name afterwards must play the kept file from the data folder.
    confirm("Add party");
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.back().text, "嘻嘻..播放列表添加成功！以后只需在输入框中输入 party 就可以播放该列表了！");
    confirm("party");
    EXPECT_EQ(player->urls.back(), (dataFolder / "playlist" / "party.m3u").string());

    QTest::keyClick(line(), Qt::Key_F1);
    EXPECT_EQ(launcher->runs.back(),
              LaunchEffect(OpenHelpEffect{(scratch / "usr/share/zephyr-desktop/skin/other/Help.txt").string()}));

    // Shutting down before the last comparison lets it cover what the program writes or deletes on
    // its way out as well.
    app->shutdown();
    EXPECT_FALSE(fs::exists(working)) << "the working playlist goes at shutdown, from where it was written";
    EXPECT_TRUE(fs::exists(dataFolder / "playlist" / "party.m3u"));
    EXPECT_EQ(tree(scratch / "usr"), before);
}

TEST_F(Installed, TheUsersOwnSkinIsOfferedAndAppliedBesideTheInstalledOnes) {
    test::makeSkin(scratch, "data/Zephyr", "07", false, {}, {0x112233, 0x445566, 0x707070});
    startAfterFirstRun();
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    ASSERT_NE(app->skinChooser(), nullptr);
    // The tooltip proves that the second tile is the user's skin before the click relies on it;
    // the installed 00 takes the tile before it.
    EXPECT_EQ(test::named<QLabel>(*app->skinChooser(), "AppImg1")->toolTip().toStdString(), "tip of 07");

    QTest::mouseClick(test::named<QLabel>(*app->skinChooser(), "AppImg1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(readSetting("Option", "Skin"), "07");
    // The colour is the second of the three given to makeSkin() above: 0x445566 is red 0x44, green
    // 0x55 and blue 0x66.
    EXPECT_EQ(app->box().grab().toImage().pixel(170, 95), qRgb(0x44, 0x55, 0x66)) << "the user's compact picture";
    app->shutdown();
    EXPECT_EQ(tree(scratch / "usr"), before);
}

// Bluebird comes in a package of its own: without it the news item says which
// package to install, with it the item starts it from beside the program.
TEST_F(Installed, TheNewsItemSaysWhichPackageBringsBluebird) {
    startAfterFirstRun();
    test::named<QAction>(app->mainMenu(), "Bluebird")->trigger();
    EXPECT_TRUE(launcher->runs.empty());
    ASSERT_EQ(tray->balloons.size(), 1u);
    EXPECT_EQ(tray->balloons[0].text, "青鸟未安装。请安装 zephyr-bluebird 软件包。");

    // The file appears while the program is running, so the second trigger passes only if the item
    // looks for it at that moment and not once at the start. It is made executable because it
    // stands for a program.
    const fs::path news = scratch.write("usr/lib/zephyr-desktop/Bluebird", "#!/bin/sh\n");
    fs::permissions(news, fs::perms::owner_all);
    test::named<QAction>(app->mainMenu(), "Bluebird")->trigger();
    ASSERT_EQ(launcher->runs.size(), 1u);
    EXPECT_EQ(launcher->runs[0], LaunchEffect(StartProgramEffect{news.string()}));
    // Still the one balloon from the first trigger: a successful start must not add another.
    EXPECT_EQ(tray->balloons.size(), 1u);
    app->shutdown();
}
