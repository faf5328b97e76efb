// SPDX-License-Identifier: GPL-3.0-or-later
// An installed copy: what the program makes (shortcut and playlist folders, the
// working and named playlists, the user's skins) lives in the user's data
// folder, while its own files still come from the program folder, which is
// left exactly as it was.
#include "app/AppFixture.h"
#include "support/SkinFolders.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace zephyr;
using settings::readSetting;
namespace fs = std::filesystem;

namespace {

std::set<std::string> tree(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class Installed : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fs::remove_all(programFolder / "playlist");
        test::makeSkin(scratch, "Zephyr", "00", true);
        scratch.write("Zephyr/skin/other/Help.txt", "help");
        scratch.write("Zephyr/system-install", "");
        dataFolder = scratch / "data" / "Zephyr";
        before = tree(programFolder);
    }
    QLineEdit* line() { return test::named<QLineEdit>(app->box(), "Text5"); }
    void confirm(const QString& text) {
        line()->setText(text);
        QTest::keyClick(line(), Qt::Key_Return);
    }
    std::set<std::string> before;
};

}  // namespace

TEST_F(Installed, WhatTheProgramMakesGoesToTheDataFolderAndNothingBesideItself) {
    startAfterFirstRun();
    EXPECT_EQ(readSetting("Option", "ZephyrPath"), programFolder.string()) << "the program's own folder is stored";

    for (const char* word : {"Lnk", "playlist"}) {
        confirm(word);
        const fs::path made = dataFolder / QString(word).toLower().toStdString();
        EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenPathEffect{made.string(), WindowStyle::Normal})) << word;
        EXPECT_TRUE(fs::is_directory(made)) << word;
    }

    const std::string a = scratch.write("music/a.mp3", "a").string();
    const std::string b = scratch.write("music/b.mp3", "b").string();
    app->playerCommands().mediaDrop({a, b});
    const fs::path working = dataFolder / "playlist" / "playlist.m3u";
    EXPECT_EQ(player->urls.back(), working.string());
    EXPECT_EQ(scratch.read("data/Zephyr/playlist/playlist.m3u"), a + "\r\n" + b + "\r\n");

    confirm("Add party");
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.back().text, "嘻嘻..播放列表添加成功！以后只需在输入框中输入 party 就可以播放该列表了！");
    confirm("party");
    EXPECT_EQ(player->urls.back(), (dataFolder / "playlist" / "party.m3u").string());

    QTest::keyClick(line(), Qt::Key_F1);
    EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenHelpEffect{(programFolder / "skin/other/Help.txt").string()}));

    app->shutdown();
    EXPECT_FALSE(fs::exists(working)) << "the working playlist goes at shutdown, from where it was written";
    EXPECT_TRUE(fs::exists(dataFolder / "playlist" / "party.m3u"));
    EXPECT_EQ(tree(programFolder), before);
}

TEST_F(Installed, TheUsersOwnSkinIsOfferedAndAppliedBesideTheInstalledOnes) {
    test::makeSkin(scratch, "data/Zephyr", "07", false, {}, {0x112233, 0x445566, 0x707070});
    startAfterFirstRun();
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    ASSERT_NE(app->skinChooser(), nullptr);
    EXPECT_EQ(test::named<QLabel>(*app->skinChooser(), "AppImg1")->toolTip().toStdString(), "tip of 07");

    QTest::mouseClick(test::named<QLabel>(*app->skinChooser(), "AppImg1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(readSetting("Option", "Skin"), "07");
    EXPECT_EQ(app->box().grab().toImage().pixel(170, 95), qRgb(0x44, 0x55, 0x66)) << "the user's compact picture";
    app->shutdown();
    EXPECT_EQ(tree(programFolder), before);
}
