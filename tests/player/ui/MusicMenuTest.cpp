// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/MusicMenu.h"
#include "support/Named.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

using zephyr::player::ui::MusicMenu;

// Checks the music menu through its list of actions, without triggering one. The first test
// compares names, captions and the separator with a table in menu order. The second changes the
// address that the constructor's callback returns, opens the menu again and checks which items are
// enabled. The callback is the menu's one source for the playing address here, so the string it
// captures must outlive the menu.
TEST(MusicMenu, ItemsInOrderWithTheirCaptionsAndShortcutTexts) {
    MusicMenu menu([] { return std::string(); });
    EXPECT_EQ(menu.objectName(), "mMusic");
    EXPECT_EQ(menu.title(), "Music");
    struct Item {
        const char* name;
        const char* text;
    };
    const Item expected[] = {
        {"Open", "打开(O)...\tCtrl+O"},
        {"OpenMusicURL", "打开URL(U)...\tCtrl+U"},
        {"SaveAs", "另存为(V)...\tCtrl+S"},
        {"SavePlaylist", "保存正在播放的列表(S)"},
        {"SaveAsPlaylist", "将正在播放的列表另存为(A)..."},
        {"showPlayList", "播放列表\tCtrl+Shift+L"},
        {"mSep4", ""},
        {"OpenRun", "打开 Zephyr\tCtrl+X"},
        {"showLRC", "打开LRC歌词\tCtrl+L"},
    };
    const auto actions = menu.actions();
    // A fatal check, because the loop uses the index of each action to read the table; with more
    // actions than rows it would run past the end.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->objectName(), expected[i].name);
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(expected[i].text));
        EXPECT_EQ(actions[i]->isSeparator(), i == 6);
        // Shown, not bound: the keys belong to the lyrics window and the command box.
        EXPECT_TRUE(actions[i]->shortcut().isEmpty());
    }
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "Open"), actions[0]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "OpenMusicURL"), actions[1]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "SaveAs"), actions[2]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "SavePlaylist"), actions[3]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "SaveAsPlaylist"), actions[4]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "showPlayList"), actions[5]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "OpenRun"), actions[7]);
    EXPECT_EQ(zephyr::test::named<QAction>(menu, "showLRC"), actions[8]);
}

TEST(MusicMenu, ListSavingItemsFollowThePlayingAddressOnEveryOpening) {
    std::string url;
    MusicMenu menu([&] { return url; });
    struct Case {
        const char* url;
        bool enabled;
    };
    // Letter case matters in part: fav.M3U enables the items and fav.m3U does not, so a plain
    // case-insensitive comparison of endings would break the second row.
    const Case cases[] = {
        {"/music/fav.M3U", true},     {"/music/fav.m3U", false}, {"/music/song.mp3", false},
        {"http://h/radio.asx", true}, {"/p/list.Wpl", true},     {"", false},
    };
    for (const auto& c : cases) {
        // Set before the popup, since opening the menu is what brings the two items up to date.
        url = c.url;
        menu.popup(QPoint(10, 10));
        EXPECT_EQ(zephyr::test::named<QAction>(menu, "SavePlaylist")->isEnabled(), c.enabled) << c.url;
        EXPECT_EQ(zephyr::test::named<QAction>(menu, "SaveAsPlaylist")->isEnabled(), c.enabled) << c.url;
        for (QAction* always :
             {zephyr::test::named<QAction>(menu, "Open"), zephyr::test::named<QAction>(menu, "OpenMusicURL"),
              zephyr::test::named<QAction>(menu, "SaveAs"), zephyr::test::named<QAction>(menu, "OpenRun"),
              zephyr::test::named<QAction>(menu, "showLRC")})
            EXPECT_TRUE(always->isEnabled()) << c.url;
        // Closed again so that the next round is a new opening.
        menu.hide();
    }
}
