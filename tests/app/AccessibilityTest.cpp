// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in each window: every control a user can work
// has a name, read through Qt's accessibility tree as assistive tools read it.
#include "app/AppFixture.h"
#include "commandbox/ui/LauncherList.h"
#include "lyrics/ui/LyricsWindow.h"
#include "player/ui/PlayerWindow.h"
#include "player/ui/PlaylistWindow.h"
#include "skin/ui/SkinChooser.h"
#include "support/SkinFolders.h"
#include "tray/ui/AboutBox.h"

#include <QAccessible>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zephyr;

namespace {

// Walks the accessibility tree of seven windows to find the controls a user works that have no
// name, then checks single names, roles and values. worked() decides which roles need a name,
// collectUnnamed() descends the tree, and where() turns a nameless node into a path for the
// failure message. The fixture writes two skins and starts the program before each test. The
// playlist, skin and about windows are opened by key or menu first, and their pointers checked,
// because the walk dereferences them.
bool worked(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Link: return true;
    default: return false;
    }
}

// Climbs from the node's object to the outermost parent and prepends each name, so the path reads
// from the window inwards. An object without a name is given by its class, as in
// PlayList/QToolButton. A node with no object behind it gives an empty path, and only its role is
// left in the message.
QString where(QAccessibleInterface& node) {
    QStringList names;
    for (QObject* o = node.object(); o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return names.join(u'/');
}

// The controls under `node` a user works but a screen reader could not name.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    // Null children are skipped, and the walk ends below depth 40, which also bounds a tree that
    // loops back on itself.
    if (!node || depth > 40) return;
    // A name made only of blanks counts as no name. The children are visited whether or not the
    // node itself was reported.
    if (worked(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("%1 (role %2)").arg(where(*node)).arg(int(node->role()));
    for (int i = 0; i < node->childCount(); ++i) collectUnnamed(node->child(i), unnamed, depth + 1);
}

QStringList unnamedIn(QWidget& window) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}

QString nameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

class Accessibility : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The skins must be in place before startAfterFirstRun(), which builds the program and
        // runs its start-up to the end.
        test::makeSkin(scratch, "Zephyr", "00", true);
        test::makeSkin(scratch, "Zephyr", "07", false);
        startAfterFirstRun();
    }
};

TEST_F(Accessibility, EveryWindowNamesEveryControlAUserWorks) {
    QTest::keyClick(test::named<QLineEdit>(app->box(), "Text5"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(app->existingPlaylistWindow(), nullptr);
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    ASSERT_NE(app->skinChooser(), nullptr);
    test::named<QAction>(app->mainMenu(), "mabout")->trigger();
    ASSERT_NE(app->aboutBox(), nullptr);

    const std::vector<QWidget*> windows{&app->box(),
                                        &app->box().launcherList(),
                                        &app->playerWindow(),
                                        &app->lyricsWindows().window(),
                                        app->existingPlaylistWindow(),
                                        app->skinChooser(),
                                        app->aboutBox()};
    for (QWidget* window : windows) {
        const QStringList unnamed = unnamedIn(*window);
        // An expectation and not an assertion, so one run reports the nameless controls of all the
        // windows.
        EXPECT_TRUE(unnamed.isEmpty()) << window->objectName().toStdString() << ": "
                                       << unnamed.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(Accessibility, ButtonsAndSlidersSayWhatTheyDo) {
    struct Case {
        QWidget* window;
        const char* control;
        const char* name;
    };
    QWidget& playerWindow = app->playerWindow();
    const Case cases[] = {
        {&app->box(), "Text5", "命令"},       {&app->box(), "mini", "最小化"}, {&app->box(), "close1", "关闭"},
        {&playerWindow, "playPause", "播放"}, {&playerWindow, "stop", "停止"}, {&playerWindow, "previous", "上一首"},
        {&playerWindow, "next", "下一首"},    {&playerWindow, "mute", "静音"}, {&playerWindow, "seek", "播放进度"},
        {&playerWindow, "volume", "音量"},    {&playerWindow, "Max", "全屏"},
    };
    for (const Case& c : cases) {
        QWidget* control = test::named<QWidget>(*c.window, c.control);
        EXPECT_EQ(nameOf(control), QString::fromUtf8(c.name)) << c.control;
    }
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(test::named<QWidget>(app->box(), "close1"));
    // Button is Qt's second name for the PushButton role, which worked() accepts, so a picture
    // with this role needs a name too.
    EXPECT_EQ(close->role(), QAccessible::Button) << "a picture that is pressed like a button";
    EXPECT_TRUE(close->actionInterface() &&
                close->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The slider reports where it stands.
    auto* volume = test::named<QSlider>(playerWindow, "volume");
    volume->setValue(35);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(volume)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 35);
}

TEST_F(Accessibility, TheAboutBoxClosesWithEscapeAndReadsItsLinksAsAddresses) {
    test::named<QAction>(app->mainMenu(), "mabout")->trigger();
    tray::AboutBox* about = app->aboutBox();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->isVisible());
    EXPECT_FALSE(nameOf(test::named<QLabel>(*about, "Site")).contains(u'<')) << "no markup read out";
    QTest::keyClick(about, Qt::Key_Escape);
    // Either outcome counts as closed: the window is gone, or it is kept but hidden. The wait runs
    // the event loop for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app->aboutBox() || !app->aboutBox()->isVisible(); }, 2000));
}

}  // namespace
