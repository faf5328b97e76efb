// SPDX-License-Identifier: GPL-3.0-or-later
// The skin chooser window: tiles, their pictures under the mouse, the press
// offset, what a click on the picture or the name applies and says.
#include "skin/ui/SkinChooser.h"
#include "platform/QtTranslations.h"
#include "skin/ShippedSkinTexts.h"
#include "support/Named.h"
#include "support/SkinFolders.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zephyr;

namespace {

// Drives the chooser window with mouse and key events and checks what it shows and what skinChosen
// carries. The fixture builds skin folders in a scratch directory, lists them and hands the
// entries to a chooser; the tests then find its labels by object name, AppImg and AppTitle
// followed by the tile's index. The test after the fixture's uses the shipped skins instead, once
// in each text language. It installs a translator for the whole application, so each pass has to
// take it down again.
class SkinChooser : public ::testing::Test {
protected:
    // Lists everything in the scratch directory, so a second call in one test would return the
    // earlier skins too. The list comes back in name order, so names given in that order make tile
    // i the i-th name.
    std::vector<skin::SkinEntry> skins(std::initializer_list<const char*> names) {
        for (const char* n : names) test::makeSkin(dir, "Zephyr", n, true);
        return skin::listSkins(dir.path() / "Zephyr");
    }
    QImage shown(QLabel* label) { return label->pixmap().toImage(); }
    // A mouse move as the window system delivers it to the widget under the pointer.
    static void hover(QWidget* widget, QPoint at) {
        // The point is in the widget's own coordinates and no button is held, which makes this a
        // hover and not a drag. sendEvent delivers before it returns, so the caller can check the
        // picture on its next line.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    test::ScratchDir dir;
};

TEST_F(SkinChooser, IsAFixedWindowOfTilesAtTheirPlaces) {
    // Seven skins are the fewest that open a second row at six to a row.
    skin::SkinChooser chooser(skins({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("皮肤设置"));
    EXPECT_EQ(chooser.size(), QSize(441, 272));
    EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize());
    EXPECT_EQ(test::named<QLabel>(chooser, "AppImg0")->geometry(), QRect(10, 10, 60, 77));
    EXPECT_EQ(test::named<QLabel>(chooser, "AppTitle0")->geometry(), QRect(14, 66, 53, 17));
    // The places are those of tilePlaces at 15 twips a pixel: 150 gives 10, and the second row's
    // 1450 gives 96.67, rounded to 97.
    EXPECT_EQ(test::named<QLabel>(chooser, "AppImg6")->pos(), QPoint(10, 97)) << "the seventh opens the second row";
    EXPECT_EQ(test::named<QLabel>(chooser, "AppTitle3")->text(), "d");
    EXPECT_EQ(test::named<QLabel>(chooser, "AppImg3")->toolTip(), "tip of d");
}

TEST_F(SkinChooser, PicturesFollowTheMouseAndAPressSinksTheTileUntilRelease) {
    skin::SkinChooser chooser(skins({"a", "b"}));
    chooser.show();
    auto* picture = test::named<QLabel>(chooser, "AppImg1");
    auto* title = test::named<QLabel>(chooser, "AppTitle1");
    const QPoint picturePlace = picture->pos();
    const QPoint titlePlace = title->pos();
    // Taken before the mouse touches the tile, as the value it must return to.
    const QRgb normal = shown(picture).pixel(0, 0);

    hover(picture, QPoint(5, 5));
    EXPECT_EQ(shown(picture).pixel(0, 0), qRgb(0xE0, 0xE0, 0xE0)) << "the hover picture";
    // Goes to the widget inside the scroll area, at a point right of and below both tiles, so no
    // tile is under the mouse.
    hover(test::named<QScrollArea>(chooser, "Picture1")->widget(), QPoint(300, 200));
    EXPECT_EQ(shown(picture).pixel(0, 0), normal) << "back to normal off the tiles";

    // Watches from before the press, so the count of 0 below covers the press as well as the
    // release.
    QSignalSpy chosen(&chooser, &skin::SkinChooser::skinChosen);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(picture->pos(), picturePlace + QPoint(1, 1));
    EXPECT_EQ(title->pos(), titlePlace + QPoint(1, 1));
    // Released far outside: back in place, nothing applied.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(picture->pos(), picturePlace);
    EXPECT_EQ(title->pos(), titlePlace);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(SkinChooser, AClickAppliesTheTilesSkinAndOnlyThePictureNamesItInTheCaption) {
    auto list = skins({"a", "b"});
    list[1].appExe = "a";  // two tiles may apply the same skin
    skin::SkinChooser chooser(std::move(list));
    chooser.show();
    QSignalSpy chosen(&chooser, &skin::SkinChooser::skinChosen);

    QTest::mouseClick(test::named<QLabel>(chooser, "AppTitle0"), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<std::string>(), "a");
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("皮肤设置")) << "a click on the name leaves the caption";

    QTest::mouseClick(test::named<QLabel>(chooser, "AppImg1"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(chosen.count(), 2);
    // Tile 1 is named b but its appExe was set to a: the signal carries appExe, while the caption
    // below shows the tile's own name.
    EXPECT_EQ(chosen.at(1).at(0).value<std::string>(), "a");
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("皮肤设置 - 当前皮肤：b"));

    QTest::mouseClick(test::named<QLabel>(chooser, "AppImg0"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(chosen.count(), 2) << "only the left button applies";
}

TEST_F(SkinChooser, ArrowKeysMoveBetweenTilesEnterAppliesAndEscapeCloses) {
    skin::SkinChooser chooser(skins({"a", "b", "c", "d", "e", "f", "g", "h"}));
    QSignalSpy chosen(&chooser, &skin::SkinChooser::skinChosen);
    auto tile = [&](int i) { return test::named<QLabel>(chooser, ("AppImg" + std::to_string(i)).c_str()); };
    // Taken before the window opens and a tile gets the focus. The same image serves for tile 6
    // further down, since the fixture's skins share their tile pictures.
    const QImage normal = shown(tile(7));
    chooser.show();
    chooser.activateWindow();
    // Focus depends on the window being active, so the test stops here if that fails and does not
    // report every key as wrong.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    EXPECT_EQ(shown(tile(0)), shown(tile(1))) << "opening shows every tile as it is";
    ASSERT_EQ(chooser.focusWidget(), tile(0)) << "the first tile takes the keys";
    EXPECT_EQ(tile(3)->accessibleName(), "d") << "a tile reads as its skin's name";

    // Six tiles a row: the second row holds g and h.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 7},
                                             {Qt::Key_Down, 7}, {Qt::Key_Right, 7}, {Qt::Key_Up, 1},
                                             {Qt::Key_Up, 1},   {Qt::Key_Left, 0},  {Qt::Key_Down, 6}};
    // Each step starts where the last one ended. With eight tiles, Down from 1 reaches 1 + 6 = 7;
    // Down again would be 13, which does not exist, so the focus stays. Left at the first tile,
    // Right at the last and Up in the top row stay put as well.
    for (const auto& [key, focused] : steps) {
        QTest::keyClick(chooser.focusWidget(), key);
        EXPECT_EQ(chooser.focusWidget(), tile(focused)) << "key " << key;
    }
    // The walk ended on tile 6, so this moves to 7. The Left below goes back to 6, which makes g
    // the skin that Return applies.
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Right);
    EXPECT_NE(shown(tile(7)), normal) << "the tile in focus looks as under the mouse";
    EXPECT_EQ(shown(tile(6)), normal) << "the one it left looks normal again";
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Left);
    EXPECT_EQ(chosen.count(), 0) << "moving applies nothing";

    QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<std::string>(), "g");
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("皮肤设置 - 当前皮肤：g"));

    QTest::keyClick(chooser.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(SkinChooser, ManySkinsScrollAMissingPictureGetsAPlainOneAndNoneSaysSo) {
    // Nineteen skins fill three rows of six and put one in a fourth. That row starts at 4050
    // twips, or 270 pixels, in a window 272 high.
    auto list = skins({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s"});
    // With both pictures gone the chooser has nothing to borrow from the entry, so the pixmap
    // checked below is one it supplies itself, at the tile's full 60 x 77.
    list[0].normal.reset();
    list[0].hover.reset();
    skin::SkinChooser chooser(std::move(list));
    auto* area = test::named<QScrollArea>(chooser, "Picture1");
    EXPECT_GT(area->widget()->height(), chooser.height()) << "the fourth row lies below the window's edge";
    EXPECT_FALSE(test::named<QLabel>(chooser, "AppImg0")->pixmap().isNull());
    EXPECT_EQ(test::named<QLabel>(chooser, "AppImg0")->pixmap().size(), QSize(60, 77));

    skin::SkinChooser empty({});
    EXPECT_FALSE(test::named<QLabel>(empty, "NoSkins")->text().isEmpty());
}

}  // namespace

// The skins that ship read in English on an English desktop, and each name fits its tile.
TEST(ShippedSkins, ReadInTheDesktopsLanguageAndFitTheirTiles) {
    const std::vector<skin::SkinEntry> shipped = skin::listSkins(ZEPHYR_PROGRAM_DIR);
    // Stops on a short list, because the loops below would pass without checking anything if it
    // were empty.
    ASSERT_GE(shipped.size(), 4u);
    for (const skin::SkinEntry& entry : shipped) {
        SCOPED_TRACE(entry.folder);
        // Compares the text read from the skin's folder with the list exactly, so changing a
        // skin's description without changing the list fails here.
        EXPECT_NE(std::find(skin::kShippedSkinTexts.begin(), skin::kShippedSkinTexts.end(), entry.title),
                  skin::kShippedSkinTexts.end())
            << "a shipped skin's name the translation tools do not collect: " << entry.title;
        EXPECT_NE(std::find(skin::kShippedSkinTexts.begin(), skin::kShippedSkinTexts.end(), entry.tip),
                  skin::kShippedSkinTexts.end())
            << "a shipped skin's description the translation tools do not collect: " << entry.tip;
    }
    for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
        // Held by a pointer so that it can be destroyed before the next language. It has to be
        // installed before the chooser is built, whose labels are expected to be translated from
        // the start.
        std::unique_ptr<QTranslator> english(
            platform::installProgramTranslation(*qApp, QStringLiteral(ZEPHYR_ENGLISH_TEXTS), language));
        skin::SkinChooser chooser(shipped);
        for (std::size_t i = 0; i < shipped.size(); ++i) {
            const auto* title =
                test::named<QLabel>(chooser, QStringLiteral("AppTitle%1").arg(i).toLatin1().constData());
            SCOPED_TRACE(title->text().toStdString());
            EXPECT_EQ(title->text().toStdString(),
                      language == TextLanguage::Chinese ? shipped[i].title : translated(shipped[i].title));
            // If translated() handed back its argument for want of a translation, the comparison
            // above would still pass; this one would not.
            if (language == TextLanguage::English) {
                EXPECT_NE(title->text().toStdString(), shipped[i].title);
            }
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        }
        // Destroying a QTranslator also removes it from the application. Together with the reset
        // of the program's own translator, this lets the next pass and any later test start from
        // the untranslated texts.
        english.reset();
        setTextTranslator(nullptr, TextLanguage::Chinese);
    }
}
