// SPDX-License-Identifier: GPL-3.0-or-later
// Skins in the running program: the start loads the stored skin ("00" when
// none) and stores its name once the box took it; the chooser from the tray
// menu applies a skin to all three windows.
#include "app/AppFixture.h"
#include "lyrics/ui/LyricsWindow.h"
#include "player/ui/PlayerWindow.h"
#include "skin/ui/ImageButton.h"
#include "support/SkinFolders.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace zephyr;
using settings::readSetting;
using settings::writeSetting;

namespace {

class Skins : public test::AppFixture {
protected:
    // Two skins with different colours and layouts, 00 framed and 07 compact, so that one pixel or
    // one button position tells which of them a window wears.
    void SetUp() override {
        AppFixture::SetUp();
        test::makeSkin(scratch, "Zephyr", "00", true);
        test::makeSkin(scratch, "Zephyr", "07", false, {}, {0x112233, 0x445566, 0x707070});
    }
    // Reads the button's own normal picture instead of the screen, so neither hovering nor a
    // hidden window changes the answer.
    QRgb miniColour(QWidget& window) {
        return test::named<skin::ImageButton>(window, "mini")->picture(skin::Face::Normal).toImage().pixel(0, 0);
    }
    // A spot that no control covers in any of the three windows.
    QRgb faceColour(QWidget& window) { return window.grab().toImage().pixel(170, 95); }
    // A window not yet shown may not have been polished, and a style sheet reaches the palette
    // only then. Without ensurePolished() the colour read could be the default one.
    static QRgb textColour(QWidget& window, const char* label) {
        QLabel* l = test::named<QLabel>(window, label);
        l->ensurePolished();
        return l->palette().color(QPalette::WindowText).rgb();
    }
};

TEST_F(Skins, TheStartLoadsSkin00AndStoresItsName) {
    startAfterFirstRun();
    EXPECT_EQ(readSetting("Option", "Skin"), "00");
    EXPECT_EQ(miniColour(app->box()), qRgb(0x50, 0x50, 0x50));
    EXPECT_EQ(faceColour(app->box()), qRgb(0x20, 0x40, 0x80));
    // The framed place of the button; the compact skin puts it at (301, 0).
    EXPECT_EQ(test::named<skin::ImageButton>(app->box(), "close1")->pos(), QPoint(310, 8));
}

// No skin folder has this name. Had the start stored 00 in its place, the user's choice would be
// lost over a folder that may be missing just once.
TEST_F(Skins, ASkinThatDoesNotLoadLeavesTheStoredNameAlone) {
    writeSetting("Option", "Skin", "gone");
    startAfterFirstRun();
    EXPECT_EQ(readSetting("Option", "Skin"), "gone");
    EXPECT_EQ(test::named<skin::ImageButton>(app->box(), "close1")->pos(), QPoint(310, 8)) << "the designed place";
}

TEST_F(Skins, TheChooserAppliesASkinToAllThreeWindowsInOrder) {
    startAfterFirstRun();
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    skin::SkinChooser* chooser = app->skinChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    // The case needs windows that do not exist yet, so that applying the skin has to make them.
    // The way back to 00 below then covers windows that do exist.
    ASSERT_FALSE(app->playerWindowExists());

    QTest::mouseClick(test::named<QLabel>(*chooser, "AppImg1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(readSetting("Option", "Skin"), "07");
    ASSERT_TRUE(app->playerWindowExists()) << "made hidden to take the skin";
    ASSERT_NE(app->lyricsWindows().existing(), nullptr);
    EXPECT_FALSE(app->playerWindow().isVisible());
    QWidget& playerWindow = app->playerWindow();
    QWidget& lyrics = *app->lyricsWindows().existing();
    // The cast gives the list one element type; without it the braces would mix a pointer to the
    // box's class with QWidget pointers and not compile.
    for (QWidget* window : {static_cast<QWidget*>(&app->box()), &playerWindow, &lyrics}) {
        EXPECT_EQ(miniColour(*window), qRgb(0x70, 0x70, 0x70)) << window->objectName().toStdString();
        EXPECT_EQ(faceColour(*window), qRgb(0x44, 0x55, 0x66)) << window->objectName().toStdString();
        EXPECT_EQ(test::named<skin::ImageButton>(*window, "close1")->pos(), QPoint(301, 0)) << "compact places";
    }
    // The player window is hidden here, so isVisible() would be false for every control in it.
    // isVisibleTo() asks whether the button would show if its window did.
    EXPECT_FALSE(test::named<skin::ImageButton>(playerWindow, "Max")->isVisibleTo(&playerWindow))
        << "no full-screen button";
    // The caption stands on the title's baseline.
    const auto* caption = test::named<QLabel>(app->box(), "Label4");
    // Measured once and used for both layouts, so the caption's font is expected to stay the same
    // across the change of skin.
    const int ascent = QFontMetrics(caption->font()).ascent();
    EXPECT_EQ(caption->y(), skin::modeCaptionTop(skin::LayoutKind::Compact, ascent));

    // And back: the framed skin on windows that exist already.
    QTest::mouseClick(test::named<QLabel>(*chooser, "AppImg0"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(readSetting("Option", "Skin"), "00");
    EXPECT_EQ(faceColour(playerWindow), qRgb(0x20, 0x40, 0x80));
    EXPECT_TRUE(test::named<skin::ImageButton>(playerWindow, "Max")->isVisibleTo(&playerWindow));
    EXPECT_EQ(caption->y(), skin::modeCaptionTop(skin::LayoutKind::Framed, ascent));
    EXPECT_EQ(test::named<QLabel>(playerWindow, "Label1")->pos(), QPoint(27, 11));
}

TEST_F(Skins, EachWindowsTextsKeepTheColourOfTheBackgroundItShows) {
    // A light skin without its minimise picture: the box stops before its
    // background and keeps the old one; the player and the lyrics window take
    // theirs before the buttons.
    test::makeSkin(scratch, "Zephyr", "09", true, {"_.bmp"}, {0xE8F0F8, 0xE8F0F8, 0x707070});
    // Written after makeSkin() so that this is the skin.ini in force. The dark #1E2A38 is the text
    // colour expected below on the light 0xE8F0F8 background.
    scratch.write("Zephyr/skin/09/skin.ini", "[Option]\r\nAppTitle=light\r\nAppExe=09\r\nTextColor=#1E2A38\r\n");
    startAfterFirstRun();
    test::named<QAction>(app->mainMenu(), "Skin")->trigger();
    // Tiles follow the skins 00, 07 and 09, so the third one is the incomplete skin.
    QTest::mouseClick(test::named<QLabel>(*app->skinChooser(), "AppImg2"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(app->playerWindowExists());
    ASSERT_NE(app->lyricsWindows().existing(), nullptr);
    QWidget& lyrics = *app->lyricsWindows().existing();

    // The box refuses the skin while the other two windows take it, so text colour has to be kept
    // per window. One shared colour would put dark text on the box's dark background.
    EXPECT_EQ(faceColour(app->box()), qRgb(0x20, 0x40, 0x80)) << "the box keeps skin 00's background";
    EXPECT_EQ(textColour(app->box(), "Label4"), qRgb(0xFF, 0xFF, 0xFF)) << "and the white that reads on it";
    EXPECT_EQ(faceColour(app->playerWindow()), qRgb(0xE8, 0xF0, 0xF8));
    EXPECT_EQ(textColour(app->playerWindow(), "Label1"), qRgb(0x1E, 0x2A, 0x38));
    EXPECT_EQ(faceColour(lyrics), qRgb(0xE8, 0xF0, 0xF8));
    EXPECT_EQ(textColour(lyrics, "Label4"), qRgb(0x1E, 0x2A, 0x38));
    // The stored name follows the box alone, so the next start loads a skin that the box can show.
    EXPECT_EQ(readSetting("Option", "Skin"), "00") << "the box did not take the skin";
}

}  // namespace
