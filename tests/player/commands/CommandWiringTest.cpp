// SPDX-License-Identifier: GPL-3.0-or-later
// The commands joined to the real player window and its Music menu: drops delivered as the desktop delivers them, menu
// items triggered.
#include "CommandsFixture.h"
#include "player/ui/CommandWiring.h"
#include "player/ui/MusicMenu.h"
#include "support/Named.h"
#include "player/ui/PlayerWindow.h"
#include "platform/MemoryTrim.h"
#include "player/ui/VideoSurface.h"
#include "settings/Settings.h"
#include "support/Drops.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace zephyr;
using player::ui::connectPlayerCommands;
using player::ui::MusicMenu;
using player::ui::PlayerWindow;

namespace {

// Checks that drops and menu items reach the commands through real widgets. create() builds a
// window over the fixture's session and connects it and the menu to the commands; the tests then
// drop files or trigger actions and look at the recorded player, the dialogs and the playlist
// file. Menu, session and commands outlive a window, so a test can delete it and create another
// over the same ones.
class Wiring : public test::CommandsFixture {
protected:
    PlayerWindow& create() {
        window = new PlayerWindow(session(), menu, options, memory, {});
        connectPlayerCommands(menu, *window, commands());
        return *window;
    }
    // Runs before the fixture's members are destroyed, so the window goes while the menu, options
    // and memory object handed to it still exist. If a test has already deleted the window, the
    // QPointer is null and the delete does nothing.
    void TearDown() override { delete window.data(); }

    // A drag over `part` (a part of the window) and its drop, as the desktop delivers them.
    void dropOn(QWidget* part, const std::vector<std::string>& paths) {
        QStringList files;
        for (const auto& p : paths) files << QString::fromStdString(p);
        // A failed ASSERT returns from this helper alone; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(test::dropFilesOver(part, files));
    }

    struct NoTrim final : platform::MemoryTrim {
        void trim() override {}
    } memory;
    MusicMenu menu{[this] { return player.url(); }};
    QPointer<PlayerWindow> window;
};

}  // namespace

TEST_F(Wiring, FolderDroppedOnTheTitleLinePlaysItsMedia) {
    dir.write("m/song.mp3", "x");
    dir.write("m/LOUD.WMA", "x");
    dir.write("m/notes.txt", "x");
    create().showPlayer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    dropOn(zephyr::test::named<QLabel>(*window, "Label1"), {path("m")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), path("m") + "/LOUD.WMA\r\n" + path("m") + "/song.mp3\r\n");
    EXPECT_EQ(player.urls, std::vector<std::string>{workingList()});
}

TEST_F(Wiring, FilesDroppedOnTheWindowPlayInDropOrder) {
    dir.write("m/b.txt", "x");
    dir.write("m/a.mp3", "x");
    create().showPlayer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    dropOn(zephyr::test::named<QLabel>(*window, "Label5"), {path("m/a.mp3")});
    EXPECT_EQ(player.urls, std::vector<std::string>{path("m/a.mp3")});
    // Two items switch from direct play to the working list, and b.txt stays first although a.mp3
    // sorts before it.
    dropOn(window, {path("m/b.txt"), path("m/a.mp3")});
    EXPECT_EQ(dir.read("Zephyr/playlist/playlist.m3u"), path("m/b.txt") + "\r\n" + path("m/a.mp3") + "\r\n");
    EXPECT_EQ(player.url(), workingList());
}

TEST_F(Wiring, MusicMenuItemsRunTheirCommands) {
    create();
    player.setUrl(dir.write("m/now.M3U", "/a.mp3\r\n").string());
    // The list's address and the playing item's source have different names, so the titles a.mp3
    // and now.M3U show which of the two a save command read.
    player.setMedia({.source = dir.write("m/a.mp3", "song").string()});
    test::named<QAction>(menu, "Open")->trigger();
    test::named<QAction>(menu, "OpenMusicURL")->trigger();
    test::named<QAction>(menu, "SaveAs")->trigger();
    test::named<QAction>(menu, "SavePlaylist")->trigger();
    test::named<QAction>(menu, "SaveAsPlaylist")->trigger();
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"openFiles", "askText", "saveFile", "askText", "saveFile"}));
    EXPECT_EQ(dialogs.asked[0].title, "打开多个文件");
    EXPECT_EQ(dialogs.asked[1].title, "打开 URL");
    EXPECT_EQ(dialogs.asked[2].title, "a.mp3");
    EXPECT_EQ(dialogs.asked[3].title, "保存播放列表");
    EXPECT_EQ(dialogs.asked[4].title, "now.M3U");
}

TEST_F(Wiring, WindowMadeAgainIsConnectedOnce) {
    create();
    delete window.data();
    test::named<QAction>(menu, "Open")->trigger();  // no player window: its connections went with it
    EXPECT_TRUE(dialogs.asked.empty());
    create();
    // One trigger must ask once; a connection left from the first window would add a second
    // openFiles.
    test::named<QAction>(menu, "Open")->trigger();
    EXPECT_EQ(askedKinds(), std::vector<std::string>{"openFiles"});
}
