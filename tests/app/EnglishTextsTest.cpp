// SPDX-License-Identifier: GPL-3.0-or-later
// On an English desktop every window, menu, balloon and dialog reads English,
// while what the program stores and does stays what it is on a Chinese one.
#include "app/AppFixture.h"
#include "commandbox/ui/LauncherList.h"
#include "lyrics/ui/LyricsWindow.h"
#include "platform/QtTranslations.h"
#include "player/ui/PlayerWindow.h"
#include "player/ui/PlaylistWindow.h"
#include "skin/ui/SkinChooser.h"
#include "support/SkinFolders.h"
#include "tray/ui/AboutBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

using namespace zephyr;

namespace {

// Checks each UTF-16 unit against three ranges: CJK punctuation (U+3000 to U+303F), the common
// ideographs (U+4E00 to U+9FFF) and full-width forms (U+FF00 to U+FFEF). Curly quotes lie outside
// them, so the English hint with “F1” passes. Ideographs stored as surrogate pairs are not
// matched.
bool hasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303f) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef)) return true;
    }
    return false;
}

// Climbs from the object to its topmost parent and prepends a name at each step, so the path reads
// from the outside in. An object without a name appears as its class name, and a null object gives
// an empty string.
QString where(const QObject* o) {
    QStringList names;
    for (; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return names.join(u'/');
}

// Every text a user sees or hears of a window and of the menus it owns.
void collectChinese(const QWidget& window, QStringList& found) {
    // A finding holds path, kind and text in one string, and the chooser filter in the first test
    // relies on the path being in it. The three-argument arg() fills its places in one pass, so a
    // percent sign in a checked text is not expanded.
    const auto check = [&found](const QObject* o, const QString& what, const QString& text) {
        if (hasChinese(text)) found << QStringLiteral("%1 %2: %3").arg(where(o), what, text);
    };
    // findChildren() returns descendants at every depth but not the window itself, which therefore
    // goes in first.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        check(w, QStringLiteral("title"), w->windowTitle());
        check(w, QStringLiteral("tooltip"), w->toolTip());
        check(w, QStringLiteral("name"), w->accessibleName());
        check(w, QStringLiteral("description"), w->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(w)) check(w, QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            check(w, QStringLiteral("text"), button->text());
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            check(w, QStringLiteral("placeholder"), line->placeholderText());
        // The items of a QMenu are its actions, so a menu passed in as the window has its items
        // checked here. Submenus are followed through their action because they need not be
        // children of the window; one reached both ways is merely listed twice.
        for (const QAction* action : w->actions()) {
            check(action, QStringLiteral("item"), action->text());
            if (action->menu()) collectChinese(*action->menu(), found);
        }
    }
}

class EnglishTexts : public test::AppFixture {
protected:
    // The translation goes in before the program object exists, so texts fixed while its windows
    // are built come out English too. If it cannot be installed, the assertion ends the set-up and
    // the test body does not run.
    void SetUp() override {
        english_.reset(
            platform::installProgramTranslation(*qApp, QStringLiteral(ZEPHYR_ENGLISH_TEXTS), TextLanguage::English));
        ASSERT_NE(english_, nullptr);
        AppFixture::SetUp();
        test::makeSkin(scratch, "Zephyr", "00", true);
    }
    // The program object goes while its translator is still alive. The last call sets the text
    // language back to Chinese, so that a later test in the same process does not start in
    // English.
    void TearDown() override {
        app.reset();
        english_.reset();
        setTextTranslator(nullptr, TextLanguage::Chinese);
    }
    QLineEdit* line() { return test::named<QLineEdit>(app->box(), "Text5"); }

    std::unique_ptr<QTranslator> english_;
};

TEST_F(EnglishTexts, NoWindowOrMenuShowsAChineseText) {
    makeApp();  // a first start: the hint balloon shows
    startApp("");
    ASSERT_FALSE(tray->balloons.empty());
    EXPECT_EQ(tray->balloons.front().text, "Press “F1” to read the help.");

    // The playlist window, the chooser and the about box are opened first and their pointers
    // checked, because the scan below dereferences them.
    QTest::keyClick(line(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(app->existingPlaylistWindow(), nullptr);
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    ASSERT_NE(app->skinChooser(), nullptr);
    test::named<QAction>(app->mainMenu(), "mabout")->trigger();
    ASSERT_NE(app->aboutBox(), nullptr);

    const std::vector<QWidget*> windows{&app->box(),          &app->box().launcherList(),
                                        &app->playerWindow(), &app->lyricsWindows().window(),
                                        &app->mainMenu(),     &app->boxMenu(),
                                        &app->musicMenu(),    app->existingPlaylistWindow(),
                                        app->aboutBox()};
    QStringList chinese;
    for (const QWidget* window : windows) collectChinese(*window, chinese);
    // The chooser names each skin as its own skin.ini does; the rest is ours.
    QStringList chooser;
    collectChinese(*app->skinChooser(), chooser);
    // The match is on the whole finding, so it drops a tile and whatever lies inside it, while the
    // chooser's own title and buttons still count.
    for (const QString& text : chooser)
        if (!text.contains(QLatin1String("/Tile"))) chinese << text;
    EXPECT_TRUE(chinese.isEmpty()) << chinese.join(u'\n').toStdString();

    // The about box's lines keep their width: a longer English line would be cut off.
    for (const QLabel* label : app->aboutBox()->findChildren<QLabel*>()) {
        // A label with a tag would have its markup measured as if it were shown, and a wrapped
        // label may take several lines, so neither can be judged by the width of one line.
        if (label->text().contains(u'<') || label->wordWrap()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    }

    EXPECT_EQ(test::named<QAction>(app->mainMenu(), "mExit")->text(), QStringLiteral("Exit"));
    EXPECT_EQ(test::named<QAction>(app->mainMenu(), "LoginStart")->text(), QStringLiteral("Start at login"));
    EXPECT_EQ(app->skinChooser()->windowTitle(), QStringLiteral("Skins"));
}

// The mode shows in English, but the box still holds and acts on the mode as
// on a Chinese desktop, and F1 opens the English help.
TEST_F(EnglishTexts, ModesActAsOnAChineseDesktopAndHelpIsTheEnglishOne) {
    startAfterFirstRun();
    auto* caption = test::named<QLabel>(app->box(), "Label4");
    QTest::keyClick(line(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(caption->text(), QStringLiteral("- Baidu search"));
    QTest::keyClick(line(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(caption->text().isEmpty()) << "the same key leaves the mode again";

    QTest::keyClick(line(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(caption->text(), QStringLiteral("- Run command"));
    line()->setText(QStringLiteral("true"));
    QTest::keyClick(line(), Qt::Key_Return);
    QTest::keyClick(line(), Qt::Key_F1);
    // The whole record is compared, in order, so this also proves that entering and leaving the
    // search mode launched nothing.
    const std::vector<LaunchEffect> expected{
        RunCommandLineEffect{"true", WindowStyle::Normal},
        OpenHelpEffect{(programFolder / "skin" / "other" / "Help.en.txt").lexically_normal().string()}};
    EXPECT_EQ(launcher->runs, expected);
}

}  // namespace
