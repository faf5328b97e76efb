// SPDX-License-Identifier: GPL-3.0-or-later
// The list under the box on a real (headless) window: it follows the typed
// line, its keys choose and start rows, and a line confirmed without choosing
// is dispatched as it always was.
#include "app/AppFixture.h"
#include "commandbox/ui/LauncherList.h"
#include "platform/apps/ApplicationCatalog.h"

#include <QListView>
#include <QScreen>
#include <QTest>

using namespace zephyr;

namespace {

// Drives the list under the command box with key and mouse events and checks which rows it shows
// and what reaches the recording launcher. SetUp() writes three application entries and one
// shortcut, starts the program and waits until the catalog has read the applications. type() and
// key() send their input to the line edit even while the list is open, since the list itself takes
// no focus. Rows are compared by title, launches by their effect, and the history through its
// file.
class BoxList : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        scratch.write("apps/applications/term.desktop",
                      "[Desktop Entry]\nType=Application\nName=XTerm\nGenericName=Terminal\nExec=true\n");
        scratch.write("apps/applications/chat.desktop",
                      "[Desktop Entry]\nType=Application\nName=Chat\nName[zh_CN]=微信\nExec=true\n");
        scratch.write("apps/applications/hidden.desktop",
                      "[Desktop Entry]\nType=Application\nName=Xtreme Secret\nExec=true\nNoDisplay=true\n");
        std::filesystem::create_directories(programFolder / "lnk");
        scratch.write("Zephyr/lnk/mail.desktop", "[Desktop Entry]\nType=Link\nURL=mailto:a@example.com\n");
        applications = platform::makeDesktopApplicationCatalog();
        catalog = applications.get();
        settings::Options().recordStart();
        makeApp();
        startApp("");
        // Two and not three: hidden.desktop has NoDisplay set and is left out. The catalog fills
        // while the event loop runs, so typing before this wait could find no rows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return catalog->applications()->size() == 2; }, 10000));
        box().activateWindow();
        line()->setFocus();
    }
    commandbox::CommandBoxWindow& box() { return app->box(); }
    commandbox::LauncherList& list() { return box().launcherList(); }
    QLineEdit* line() { return test::named<QLineEdit>(box(), "Text5"); }
    void type(const QString& text) {
        for (const QChar c : text) {
            // keyClick() takes a Latin-1 character here, so only ASCII goes in as key presses and
            // the rest is inserted into the line directly.
            if (c.unicode() < 128) QTest::keyClick(line(), c.toLatin1());
            else line()->insert(QString(c));
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(line(), k, modifiers); }

    // Both variables are set while the fixture is constructed, before SetUp() builds the catalog.
    // scratch belongs to the base class, so its path is already there to use.
    test::ScopedEnv dataDirs{"XDG_DATA_DIRS", (scratch / "apps").string()};
    test::ScopedEnv language{"LANGUAGE", std::string("en")};
    platform::ApplicationCatalog* catalog = nullptr;
};

TEST_F(BoxList, TypingOpensTheListAndDownEnterStartsTheChosenApplication) {
    type("xte");
    ASSERT_TRUE(list().isOpen());
    EXPECT_EQ(list().titles(), QStringList{"XTerm"});  // the NoDisplay entry never shows
    // Typing chooses no row, and -1 stands for that. Enter would then confirm the line as typed
    // instead of starting a row.
    EXPECT_EQ(list().chosen(), -1);
    key(Qt::Key_Down);
    EXPECT_EQ(list().chosen(), 0);
    key(Qt::Key_Return);
    ASSERT_EQ(launcher->runs.size(), 1u);
    EXPECT_EQ(launcher->runs[0],
              LaunchEffect(LaunchApplicationEffect{(scratch / "apps/applications/term.desktop").string()}));
    EXPECT_TRUE(line()->text().isEmpty());
    EXPECT_FALSE(list().isOpen());
    EXPECT_EQ(box().focusWidget(), line());
    // The choice is kept, so it comes back in the next run.
    commandbox::InputHistory again(commandbox::historyFile());
    // This second history reads the file anew, so it sees what was written and not what the
    // program holds in memory. The entry keeps the file name of the desktop entry, without its
    // folder.
    ASSERT_EQ(again.entries().size(), 1u);
    EXPECT_EQ(again.entries()[0].kind, commandbox::HistoryKind::Application);
    EXPECT_EQ(again.entries()[0].text, "term.desktop");
}

TEST_F(BoxList, EnterWithoutChoosingConfirmsTheLineAsTyped) {
    type("xterm");
    ASSERT_TRUE(list().isOpen());
    key(Qt::Key_Return);
    EXPECT_EQ(launcher->runs, (std::vector<LaunchEffect>{OpenPathEffect{"xterm", WindowStyle::Normal}}));
    EXPECT_FALSE(list().isOpen());
}

TEST_F(BoxList, PinyinInitialsFindTheChineseNameAndEscapeClosesTheList) {
    type("wx");
    ASSERT_TRUE(list().isOpen());
    // The letters w and x are the initials of wei xin, the reading of the zh_CN name, while the
    // title shown is the plain Name because LANGUAGE is en.
    EXPECT_EQ(list().titles().value(0), "Chat");
    key(Qt::Key_Escape);
    EXPECT_FALSE(list().isOpen());
    EXPECT_EQ(line()->text(), "wx");
    key(Qt::Key_Down);  // opens it again
    EXPECT_TRUE(list().isOpen());
    // On a closed list Down only opens it; on an open one, as in the first test, it moves the
    // choice from -1 to 0.
    EXPECT_EQ(list().chosen(), -1);
}

TEST_F(BoxList, AClickOnARowStartsIt) {
    type("wx");
    ASSERT_TRUE(list().isOpen());
    auto* rows = test::named<QListView>(list(), "BoxListRows");
    ASSERT_TRUE(rows);
    // An item view gets its mouse events on the viewport, and visualRect() is in viewport
    // coordinates, so the click must go there.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
    ASSERT_EQ(launcher->runs.size(), 1u);
    EXPECT_EQ(launcher->runs[0],
              LaunchEffect(LaunchApplicationEffect{(scratch / "apps/applications/chat.desktop").string()}));
    EXPECT_TRUE(line()->text().isEmpty());
    EXPECT_FALSE(list().isOpen());
}

TEST_F(BoxList, WithoutRoomBelowTheBoxTheListOpensAboveIt) {
    const QRect screen = box().screen()->availableGeometry();
    type("xte");
    ASSERT_TRUE(list().isOpen());
    // QRect::bottom() is the last row of pixels inside, top + height - 1, so a box at 100 with
    // height 50 ends at 149 and the list starts at 150.
    EXPECT_EQ(list().geometry().top(), box().frameGeometry().bottom() + 1);
    line()->clear();
    // Leaves about ten pixels under the box, too few for the list.
    box().move(screen.left(), screen.bottom() - box().height() - 10);
    type("xte");
    ASSERT_TRUE(list().isOpen());
    EXPECT_EQ(list().geometry().bottom(), box().geometry().top() - 1);
}

TEST_F(BoxList, InRunModeTheRowsAreProgramsOnThePathAndAChosenOneRuns) {
    test::ScratchDir bin;
    const auto program = bin.write("zephyrtestprog", "#!/bin/sh\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    test::ScopedEnv path("PATH", bin.path().string());
    key(Qt::Key_R, Qt::ControlModifier);
    type("zephyrtest");
    ASSERT_TRUE(list().isOpen());
    EXPECT_EQ(list().titles(), QStringList{"zephyrtestprog"});
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(launcher->runs.size(), 1u);
    // A program found on PATH is run as a command line by its bare name, not launched as a desktop
    // entry.
    EXPECT_EQ(launcher->runs[0], LaunchEffect(RunCommandLineEffect{"zephyrtestprog", WindowStyle::Normal}));
    EXPECT_TRUE(test::named<QLabel>(box(), "Label4")->text().isEmpty());
    // In a search mode there is no list.
    key(Qt::Key_B, Qt::ControlModifier);
    type("zephyrtest");
    EXPECT_FALSE(list().isOpen());
}

TEST_F(BoxList, TheListNeverTakesTheKeyboard) {
    type("xte");
    ASSERT_TRUE(list().isOpen());
    EXPECT_EQ(list().focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(list().testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(list().windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(box().focusWidget(), line());
    type("r");
    EXPECT_EQ(line()->text(), "xter");
}

TEST_F(BoxList, AShortcutRowOpensTheShortcutAsTypingItsNameDoes) {
    type("ma");
    ASSERT_EQ(list().titles().value(0), "mail");
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(launcher->runs.size(), 1u);
    EXPECT_EQ(launcher->runs[0],
              LaunchEffect(OpenPathEffect{(programFolder / "lnk/mail").string(), WindowStyle::Normal}));
}

TEST_F(BoxList, CtrlUpAndDownStillSetTheVolumeWhileTheListIsOpen) {
    type("xte");
    const int volume = player->volume();
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(list().chosen(), -1);
    EXPECT_EQ(player->volume(), volume - 10);
}

TEST_F(BoxList, UpAndDownOnAnEmptyLineStepThroughEarlierLinesWithTheirModes) {
    type("first");
    key(Qt::Key_Return);
    key(Qt::Key_B, Qt::ControlModifier);
    type("weather");
    key(Qt::Key_Return);
    ASSERT_TRUE(line()->text().isEmpty());
    key(Qt::Key_Up);
    EXPECT_EQ(line()->text(), "weather");
    EXPECT_EQ(test::named<QLabel>(box(), "Label4")->text(), QString::fromUtf8("- 百度搜索"));
    EXPECT_FALSE(list().isOpen()) << "a recalled line opens no list";
    key(Qt::Key_Up);
    EXPECT_EQ(line()->text(), "first");
    EXPECT_TRUE(test::named<QLabel>(box(), "Label4")->text().isEmpty());
    key(Qt::Key_Down);
    EXPECT_EQ(line()->text(), "weather");
    // Stepping past the newest line returns to the empty one.
    key(Qt::Key_Down);
    EXPECT_TRUE(line()->text().isEmpty());
    // Recalled and confirmed, a search searches again.
    key(Qt::Key_Up);
    // The two lines confirmed earlier are already recorded, so the check counts from here.
    const auto before = launcher->runs.size();
    key(Qt::Key_Return);
    ASSERT_EQ(launcher->runs.size(), before + 1);
    EXPECT_NE(std::get<OpenPathEffect>(launcher->runs.back()).path.find("weather"), std::string::npos);
    EXPECT_NE(std::get<OpenPathEffect>(launcher->runs.back()).path.find("/s?wd="), std::string::npos);
}

TEST_F(BoxList, AnEarlierLineIsARowAndTheTrayItemClearsTheHistory) {
    type("example.org/page");
    key(Qt::Key_Return);
    type("exam");
    ASSERT_TRUE(list().isOpen());
    EXPECT_EQ(list().titles(), QStringList{"example.org/page"});
    key(Qt::Key_Escape);
    line()->clear();
    QAction* clear = test::named<QAction>(app->mainMenu(), "ClearHistory");
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(), QString::fromUtf8("清除输入记录"));
    EXPECT_EQ(clear->parent()->objectName(), "Setting");
    clear->trigger();
    type("exam");
    EXPECT_FALSE(list().isOpen());
    // Clearing removes the history file itself, so nothing is left in it for the next start.
    EXPECT_FALSE(std::filesystem::exists(commandbox::historyFile()));
}

}  // namespace
