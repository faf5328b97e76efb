// SPDX-License-Identifier: GPL-3.0-or-later
// The command box on a real (headless) window: typed lines, keys, copy, drops
// and hand-overs reach the rules, and their effects are carried out.
#include "app/AppFixture.h"
#include "player/ui/PlayerWindow.h"
#include "settings/Settings.h"
#include "skin/ui/ImageButton.h"
#include "support/Drops.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <functional>

using namespace zephyr;

namespace {

// Drives the command box as a user does, by keys, clicks, drops and lines handed over through
// execute(), and checks the effects at the far end: launches, player calls, balloons, dialogs,
// settings and files. Input goes through the line edit Text5; the mode caption is read from Label4
// and the lyric line from Label5. The fixture starts the program anew for each test and gives the
// line the focus. Results that come later than the call are awaited with qWaitFor(), while those
// checked right after a call must already be there.
class Box : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAfterFirstRun();
        box().activateWindow();
        test::named<QLineEdit>(box(), "Text5")->setFocus();
    }
    commandbox::CommandBoxWindow& box() { return app->box(); }
    // Typed key by key; text beyond ASCII goes in as an input method would put it.
    void type(const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), c.toLatin1());
            else test::named<QLineEdit>(box(), "Text5")->insert(QString(c));
        }
    }
    void enter() { QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), Qt::Key_Return); }
    void ctrl(Qt::Key key) { QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), key, Qt::ControlModifier); }
};

TEST_F(Box, EnterAndTheOkButtonConfirmAlike) {
    type("notepad");
    enter();
    type("notepad");
    QTest::mouseClick(test::named<QPushButton>(box(), "Command1"), Qt::LeftButton);
    // Enter and the button must give equal effects, so the same word is confirmed both ways and
    // the two entries are compared in order.
    EXPECT_EQ(launcher->runs, (std::vector<LaunchEffect>{OpenPathEffect{"notepad", WindowStyle::Normal},
                                                         OpenPathEffect{"notepad", WindowStyle::Normal}}));
    EXPECT_TRUE(test::named<QLineEdit>(box(), "Text5")->text().isEmpty());
    // The click on the button must not leave the focus there, or the next typed line would miss
    // the box.
    EXPECT_EQ(box().focusWidget(), test::named<QLineEdit>(box(), "Text5"));
}

TEST_F(Box, AModeKeySetsTheCaptionAndTheNextLineUsesIt) {
    ctrl(Qt::Key_B);
    EXPECT_EQ(test::named<QLabel>(box(), "Label4")->text(), QString::fromUtf8("- 百度搜索"));
    EXPECT_TRUE(test::named<QLineEdit>(box(), "Text5")->text().isEmpty()) << "the control character is swallowed";
    // Another mode's key replaces the mode, and the same key again ends it: Ctrl+B sets the
    // search, Ctrl+R changes it to running commands, and the second Ctrl+R leaves the caption
    // empty.
    ctrl(Qt::Key_R);
    EXPECT_EQ(test::named<QLabel>(box(), "Label4")->text(), QString::fromUtf8("- 运行命令"));
    ctrl(Qt::Key_R);
    EXPECT_TRUE(test::named<QLabel>(box(), "Label4")->text().isEmpty());
    ctrl(Qt::Key_G);
    type(QString::fromUtf8("天气 预报"));
    enter();
    ASSERT_EQ(launcher->runs.size(), 1u);
    // The words go into the address as typed, with the Chinese characters and the space not
    // percent-encoded.
    EXPECT_NE(std::get<OpenPathEffect>(launcher->runs[0]).path.find("/search?hl=zh-CN&source=hp&q=天气 预报"),
              std::string::npos);
    EXPECT_TRUE(test::named<QLabel>(box(), "Label4")->text().isEmpty()) << "a mode lasts one line";
}

TEST_F(Box, TheBoxMenuTogglesModesToo) {
    // The action is looked up by its object name, so this spelling has to match the menu's.
    test::named<QAction>(app->boxMenu(), "MuiscMode")->trigger();
    EXPECT_EQ(test::named<QLabel>(box(), "Label4")->text(), QString::fromUtf8("- 音乐播放"));
    type("radio.example/live");
    enter();
    EXPECT_EQ(player->urls, std::vector<std::string>{"http://radio.example/live"});
    EXPECT_TRUE(app->playerWindowExists());
    EXPECT_TRUE(app->playerWindow().isVisible());
}

// The line's own work ends with the keyboard in the line, so the player window
// it shows is shown without taking the keyboard (a window manager would hand
// it over otherwise); shown from the menu it may take it.
TEST_F(Box, ThePlayerShownByTheLineLeavesTheKeyboardThere) {
    struct Case {
        const char* how;
        std::function<void()> show;
        bool leavesKeyboard;
    };
    // The cases run in this order on one window. The first two expect the no-activation mark and
    // the last expects it gone, so the loop also shows that the mark is taken off again.
    const Case cases[] = {
        {"a media line",
         [&] {
             type("song.mp3");
             enter();
         },
         true},
        {"Ctrl+I", [&] { ctrl(Qt::Key_I); }, true},
        {"the box menu", [&] { test::named<QAction>(app->boxMenu(), "OpenMusic")->trigger(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case must show the window itself, so the one left open by the case before is hidden
        // first.
        if (app->playerWindowExists()) app->playerWindow().hide();
        c.show();
        ASSERT_TRUE(app->playerWindowExists());
        QWidget& window = app->playerWindow();
        EXPECT_TRUE(window.isVisible());
        ASSERT_NE(window.windowHandle(), nullptr);
        // Qt hands the widget attribute on to the native window as this property, and the platform
        // reads it there, so the two are checked against the same value.
        EXPECT_EQ(window.windowHandle()->property("_q_showWithoutActivating").toBool(), c.leavesKeyboard);
        EXPECT_EQ(window.testAttribute(Qt::WA_ShowWithoutActivating), c.leavesKeyboard);
    }
}

TEST_F(Box, PlayerKeysDriveThePlayer) {
    // Ctrl+P turns the present state round, so the player is put into Playing first and the first
    // press pauses it.
    player->setPlayState(player::PlayState::Playing);
    ctrl(Qt::Key_P);
    EXPECT_EQ(player->state, player::PlayState::Paused);
    ctrl(Qt::Key_P);
    EXPECT_EQ(player->state, player::PlayState::Playing);
    ctrl(Qt::Key_Right);
    ctrl(Qt::Key_Left);
    ctrl(Qt::Key_Up);
    // Each press moves the volume by 10: the one Up takes 50 to 60, and the two Downs go to 50 and
    // 40.
    EXPECT_EQ(player->volume(), 60);
    ctrl(Qt::Key_Down);
    ctrl(Qt::Key_Down);
    EXPECT_EQ(player->volume(), 40);
    ctrl(Qt::Key_S);
    EXPECT_TRUE(player->muted());
    // The whole call list is compared, so a key that acted twice or out of turn would fail here
    // even if the final state were right.
    EXPECT_EQ(player->calls, (std::vector<std::string>{"pause", "play", "next", "previous", "setVolume 60",
                                                       "setVolume 50", "setVolume 40", "setMuted 1"}));
    EXPECT_TRUE(test::named<QLineEdit>(box(), "Text5")->text().isEmpty());
}

TEST_F(Box, CtrlShiftLShowsThePlaylistWindowAndCtrlLStillTheLyrics) {
    QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(app->existingPlaylistWindow());
    EXPECT_TRUE(app->existingPlaylistWindow()->isVisible());
    EXPECT_EQ(app->existingPlaylistWindow()->objectName(), "PlayList");
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "") << "the chord types nothing";
    app->existingPlaylistWindow()->hide();
    ctrl(Qt::Key_L);
    EXPECT_FALSE(app->existingPlaylistWindow()->isVisible());
}

TEST_F(Box, CtrlIShowsThePlayerAndF1OpensTheHelpText) {
    ctrl(Qt::Key_I);
    EXPECT_TRUE(app->playerWindowExists() && app->playerWindow().isVisible());
    type("keep");
    QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), Qt::Key_F1);
    ASSERT_FALSE(launcher->runs.empty());
    EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenHelpEffect{(programFolder / "skin/other/Help.txt").string()}));
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "keep");
}

TEST_F(Box, CtrlASelectsAllAndOrdinaryEditingStays) {
    type("abc");
    ctrl(Qt::Key_A);
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->selectedText(), "abc");
    QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), Qt::Key_Backspace);
    EXPECT_TRUE(test::named<QLineEdit>(box(), "Text5")->text().isEmpty());
    type("x");
    QTest::keyClick(test::named<QLineEdit>(box(), "Text5"), Qt::Key_Tab);
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "x");
    EXPECT_EQ(box().focusWidget(), test::named<QLineEdit>(box(), "Text5")) << "Tab is swallowed, the focus stays";
}

TEST_F(Box, AltAndSuperChordsTypeNothingAndCtrlRowsStillAct) {
    QLineEdit* line = test::named<QLineEdit>(box(), "Text5");
    type("ab");
    struct Chord {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Letters, digits and the space are tried, with and without Shift. The line already holds ab,
    // so a chord that deleted or replaced text would be noticed as well as one that added some.
    const std::vector<Chord> chords = {
        {Qt::Key_T, Qt::AltModifier},
        {Qt::Key_R, Qt::ShiftModifier | Qt::AltModifier},
        {Qt::Key_1, Qt::AltModifier},
        {Qt::Key_Space, Qt::AltModifier},
        {Qt::Key_X, Qt::MetaModifier},
        {Qt::Key_E, Qt::MetaModifier | Qt::ShiftModifier},
        {Qt::Key_7, Qt::AltModifier | Qt::MetaModifier},
    };
    for (const auto& chord : chords) {
        QTest::keyClick(line, chord.key, chord.modifiers);
        EXPECT_EQ(line->text(), "ab") << "key " << chord.key << " modifiers " << chord.modifiers.toInt();
    }
    // A Ctrl row acts with Alt held too, and its letter stays out of the line.
    QTest::keyClick(line, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(test::named<QLabel>(box(), "Label4")->text(), QString::fromUtf8("- 百度搜索"));
    QTest::keyClick(line, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(test::named<QLabel>(box(), "Label4")->text().isEmpty());
    EXPECT_EQ(line->text(), "ab");
    // Plain and shifted typing is untouched.
    type("tR1");
    EXPECT_EQ(line->text(), "abtR1");
}

TEST_F(Box, DoubleClickCopiesTheLineAndSaysSo) {
    QTest::mouseDClick(test::named<QLineEdit>(box(), "Text5"), Qt::LeftButton);
    EXPECT_TRUE(tray->balloons.empty()) << "nothing for an empty line";
    type(QString::fromUtf8("复制 me"));
    QTest::mouseDClick(test::named<QLineEdit>(box(), "Text5"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("复制 me"));
    EXPECT_TRUE(test::named<QLineEdit>(box(), "Text5")->text().isEmpty());
    ASSERT_EQ(tray->balloons.size(), 1u);
    EXPECT_EQ(tray->balloons[0].text, "嘻嘻… 输入框中的文本已复制到剪贴板！");
}

TEST_F(Box, DropsOnEveryTargetPutTheFirstPathInTheLine) {
    QWidget* targets[] = {&box(), test::named<QLineEdit>(box(), "Text5"), test::named<QLabel>(box(), "Label4"),
                          test::named<QLabel>(box(), "Label5")};
    for (QWidget* target : targets) {
        // Emptied for each target, since the same path left by the target before would let a
        // failed drop pass.
        test::named<QLineEdit>(box(), "Text5")->clear();
        EXPECT_TRUE(
            test::dropFiles(target, target->rect().center(), {"/music/first one.mp3", "/music/b.mp3", "/music/c.mp3"}))
            << target->objectName().toStdString();
        EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "/music/first one.mp3")
            << target->objectName().toStdString();
    }
    EXPECT_TRUE(player->urls.empty()) << "a drop is not confirmed";
}

TEST_F(Box, DropsWithoutFilesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box()));
    type("keep");
    // Must outlive the loop, which takes pointers to its two kinds of data.
    const test::FilelessDrops drops;
    QWidget* targets[] = {test::named<QLineEdit>(box(), "Text5"), test::named<QLabel>(box(), "Label4"),
                          test::named<QLabel>(box(), "Label5"),   test::named<QPushButton>(box(), "Command1"),
                          test::named<QLabel>(box(), "Image2"),   &box()};
    for (QWidget* target : targets) {
        for (const QMimeData* data : {&drops.text, &drops.link}) {
            SCOPED_TRACE(target->objectName().toStdString() + " / " + data->formats().join(' ').toStdString());
            // Two routes are tried for each target: first over the window, which chooses the
            // receiver, and then to the widget itself, where the refusal has to be its own.
            EXPECT_FALSE(test::sendDropOver(target, *data)) << "no drop cursor without a file";
            EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "keep");
            // Sent straight to the widget, past the window's own choice of target.
            EXPECT_FALSE(test::sendDrop(target, target->rect().center(), *data));
            EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "keep");
        }
    }
    // Files still come through the same way.
    EXPECT_TRUE(test::dropFilesOver(test::named<QLineEdit>(box(), "Text5"), {"/music/a.mp3"}));
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "/music/a.mp3");
}

TEST_F(Box, CtrlOPlaysMediaAtOnceAndPutsOtherFilesInTheLine) {
    // One answer is used up by each Ctrl+O, and the empty one stands for a cancelled dialog. The
    // capitals in song.MP3 check that the file type is matched whatever its case.
    dialogs->openAnswers = {{"/music/song.MP3"}, {"/docs/readme.txt"}, {}};
    ctrl(Qt::Key_O);
    EXPECT_EQ(player->urls, std::vector<std::string>{"/music/song.MP3"});
    EXPECT_FALSE(app->playerWindow().isVisible()) << "played without showing the player";
    ctrl(Qt::Key_O);
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "/docs/readme.txt");
    ctrl(Qt::Key_O);
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "/docs/readme.txt") << "cancel changes nothing";
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[0].text, "All File(ALL Type)| *.*");
    EXPECT_EQ(dialogs->openKinds, std::vector<platform::OpenKind>(3, platform::OpenKind::AnyFile));
}

TEST_F(Box, TransparencyCommandAppliesAndStoresTheValue) {
    type("TM150");
    enter();
    EXPECT_EQ(settings::readSetting("Option", "TM"), "150");
    // 150 of 255 is about 0.588. The tolerance leaves room for the opacity being rounded to a
    // whole step of 1/255.
    EXPECT_NEAR(box().windowOpacity(), 150.0 / 255, 0.01);
    // 20 is not taken as an opacity: the stored 150 stays, and the line is opened as an ordinary
    // path.
    type("TM20");
    enter();
    EXPECT_EQ(settings::readSetting("Option", "TM"), "150");
    EXPECT_EQ(launcher->runs.back(), LaunchEffect(OpenPathEffect{"TM20", WindowStyle::Normal}));
}

TEST_F(Box, AddSavesTheWorkingPlaylistAndSaysSo) {
    type("Add party");
    enter();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].text, "哎呀！添加失败！未找到源播放列表或创建播放列表时被拒绝！");
    // The stream is a temporary and closes at the end of the statement, so the playlist is on disk
    // before the command is typed.
    std::ofstream(programFolder / "playlist/playlist.m3u") << "/music/a.mp3\r\n";
    type("Add party");
    enter();
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].title, "Zephyr V5.0");
    EXPECT_EQ(dialogs->asked[1].text, "嘻嘻..播放列表添加成功！以后只需在输入框中输入 party 就可以播放该列表了！");
    type("party");
    enter();
    // The saved name works as a command of its own: party becomes the full path of party.m3u in
    // the playlist folder.
    EXPECT_EQ(player->urls, std::vector<std::string>{(programFolder / "playlist/party.m3u").string()});
}

TEST_F(Box, HandOverPlaysMediaAndPutsOtherTextInTheBox) {
    test::ScratchDir music;
    const auto song = music.write("Song One.mp3", "");
    box().hideBox();
    app->execute("Count");
    // The name has a space, so the path is handed over in quotes; the player must get it without
    // them.
    app->execute("CommandLine=\"" + song.string() + "\"");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->urls.empty(); }, 2000));
    EXPECT_EQ(player->urls.back(), song.string());
    EXPECT_TRUE(app->playerWindow().isVisible());
    EXPECT_FALSE(box().isVisible()) << "media does not bring up the box";

    app->execute("CommandLine=/tools/app.exe --flag");
    ASSERT_TRUE(QTest::qWaitFor([&] { return box().isVisible(); }, 2000));
    EXPECT_EQ(test::named<QLineEdit>(box(), "Text5")->text(), "/tools/app.exe --flag");
    EXPECT_TRUE(box().boxShown());
    EXPECT_TRUE(launcher->runs.empty()) << "nothing runs before Enter";
    // Nothing signals that a balloon stays away, so the test lets the event loop run a while
    // before it checks.
    QTest::qWait(1200);
    EXPECT_TRUE(tray->balloons.empty());
}

TEST_F(Box, LyricsHandedOverWhileNothingPlaysOnlyTellTheUser) {
    app->execute("CommandLine=/music/a.lrc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->asked.empty(); }, 2000));
    EXPECT_EQ(dialogs->asked[0].title, "提示：");
    EXPECT_EQ(dialogs->asked[0].text, "只有在播放音乐时才可以载入歌词哦！");
}

TEST_F(Box, LyricsHandedOverWhileMusicPlaysLoadAndAreAnnounced) {
    const auto music = scratch.path() / "music";
    std::filesystem::create_directories(music);
    std::ofstream(music / "song.mp3") << "x";
    std::ofstream(scratch.path() / "other.lrc") << "[00:04]handed over\r\n";
    // A local source is needed because the copy of the lyrics goes into the song's own folder, as
    // song.lrc for song.mp3. The song must be playing before the hand-over, or the user only gets
    // a message.
    player->setMedia({.source = (music / "song.mp3").string()});
    player->setPlayState(player::PlayState::Playing);
    app->execute("CommandLine=" + (scratch.path() / "other.lrc").string());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.empty(); }, 2000));
    EXPECT_EQ(tray->balloons.back().title, "提示：");
    EXPECT_EQ(tray->balloons.back().text, "歌词已成功下载并载入！");
    EXPECT_EQ(app->lyrics().sheet().lines(), std::vector<std::string>{"[00:04]handed over"});
    EXPECT_TRUE(app->lyrics().matching());
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(music / "song.lrc"); }, 10000))
        << "a copy beside the song, under its name";
}

TEST_F(Box, ALyricFileRefusedAsLyricsLeavesTheSongsOwnAndGoodOnesReplaceIt) {
    const auto music = scratch.path() / "music";
    std::filesystem::create_directories(music);
    const std::string own = "[00:01]the song's own\r\n";
    for (const char* name : {"a.mp3", "b.mp3"}) std::ofstream(music / name) << "x";
    for (const char* name : {"a.lrc", "b.lrc"}) std::ofstream(music / name, std::ios::binary) << own;
    // The link is a second name for the same data. If b.lrc were written into, b.lrc.before would
    // change with it; if a new file takes its name, the link keeps the old text.
    std::filesystem::create_hard_link(music / "b.lrc", music / "b.lrc.before");
    const auto big = scratch.path() / "big.lrc";  // over the 4 MB a lyric file may have
    // 5,600,000 bytes of filler is well past 4 MB, and the timed first line means the file does
    // begin like lyrics.
    std::ofstream(big, std::ios::binary) << "[00:01]big\r\n" << std::string(5'600'000, 'x');
    const std::string good = "[00:01]good\r\n";
    std::ofstream(scratch.path() / "good.lrc", std::ios::binary) << good;
    // A file that cannot be opened reads as an empty string, so the wait below just goes on until
    // the copy is there.
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    player->setMedia({.source = (music / "a.mp3").string()});
    player->setPlayState(player::PlayState::Playing);
    app->execute("CommandLine=" + big.string());
    // A balloon comes for the refused file as well, and it marks the hand-over as acted on, so the
    // empty sheet is checked after it and not before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.empty(); }, 2000));
    EXPECT_TRUE(app->lyrics().sheet().empty()) << "refused as lyrics";

    player->setMedia({.source = (music / "b.mp3").string()});
    app->execute("CommandLine=" + (scratch.path() / "good.lrc").string());
    // Copies are made one after another: once this one is in, any before it is too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return read(music / "b.lrc") == good; }, 10000));
    EXPECT_EQ(read(music / "a.lrc"), own) << "the song's own lyrics are kept";
    EXPECT_EQ(read(music / "b.lrc.before"), own) << "replaced in one step, not written into";
}

TEST_F(Box, ASeekShowsTheLineOfTheNewPlaceAtOnce) {
    const auto music = scratch.path() / "music";
    std::filesystem::create_directories(music);
    std::ofstream(music / "song.mp3") << "x";
    std::ofstream(scratch.path() / "song.lrc") << "[00:01]one\r\n[00:04]four\r\n[00:20]twenty\r\n";
    player->setMedia({.source = (music / "song.mp3").string()});
    player->setPlayState(player::PlayState::Playing);
    app->execute("CommandLine=" + (scratch.path() / "song.lrc").string());
    auto* boxLine = test::named<QLabel>(box(), "Label5");
    // The player reports its place as text, which is looked at while the event loop runs, so the
    // line of 00:20 appears only after a wait.
    player->positionString = "00:20";
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxLine->text() == "twenty"; }, 5000));

    // Back to 00:05, a second no line is at: the line of 00:04 shows.
    player->positionString = "00:05";
    // The position text is changed before seek(), because the line is chosen during that call and
    // must see the new place. At 00:05 the latest line begun is the one at 00:04, since the next
    // starts at 00:20.
    player->seek(5.3);
    EXPECT_EQ(boxLine->text(), "four");
    ASSERT_NE(app->lyricsWindows().existing(), nullptr);
    QWidget& lyrics = *app->lyricsWindows().existing();
    // The three labels hold the line before, the present line and the line after it.
    EXPECT_EQ(test::named<QLabel>(lyrics, "Label1")->text(), "one");
    EXPECT_EQ(test::named<QLabel>(lyrics, "Label2")->text(), "four");
    EXPECT_EQ(test::named<QLabel>(lyrics, "Label3")->text(), "twenty");
    QTest::qWait(600);  // a few matcher ticks at a second no line is at
    EXPECT_EQ(boxLine->text(), "four");
}

TEST_F(Box, TheLyricsWindowBeforeAnyMusicShowsThePlayersTitle) {
    ctrl(Qt::Key_L);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app->lyricsWindows().existing() && app->lyricsWindows().existing()->isVisible(); }, 2000));
    auto* title = test::named<QLabel>(*app->lyricsWindows().existing(), "Label4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return title->text() == "Music Player"; }, 2000));
    // The title comes from the player session: no player window is made to read it.
    EXPECT_FALSE(app->playerWindowExists());
    EXPECT_TRUE(app->controller().state().lyricsOpen);
}

TEST_F(Box, MiniAndCloseHideTheBox) {
    for (auto* button : {static_cast<QWidget*>(test::named<skin::ImageButton>(box(), "mini")),
                         static_cast<QWidget*>(test::named<skin::ImageButton>(box(), "close1"))}) {
        // Each round starts from a shown box, because the button tried before has hidden it.
        box().showBox();
        ASSERT_TRUE(box().isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(box().isVisible());
        // isVisible() is Qt's view of the widget and boxShown() the box's own answer; hiding by
        // either button must change both.
        EXPECT_FALSE(box().boxShown());
    }
}

}  // namespace
