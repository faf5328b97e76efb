// SPDX-License-Identifier: GPL-3.0-or-later
// The application style on real widgets: the looks of a push button in each
// state, its fade and fade timer, captions, sunken frames, and the buttons of
// message boxes and file dialogs.
#include "skin/ui/ButtonStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephyr::skin;

namespace {

// Drives real widgets through Qt events and judges the result by the pixels they paint. Helpers
// send enter and mouse events straight to a button, watch the timer that the style keeps as the
// button's direct child, and wait in the event loop until it stops. The fixture installs one
// ButtonStyle for the whole application and gives each test a fresh window and button. Tests that
// look at a settled button wait for the fade first, while those about a running fade look before
// the loop has had time to finish it.
constexpr QRgb kBorder = 0x1B8FD5;
// qRgb sets the alpha byte to 0xFF, as opaque pixels of a grabbed image have it, so this value can
// be compared with ==. kBorder has no alpha byte and has to go through near(), which looks at the
// colour channels alone.
constexpr QRgb kFrameLine = qRgb(84, 165, 213);
constexpr QRgb kDisabledFrameLine = qRgb(204, 204, 204);
// An upper limit for a fade that hangs; the wait returns as soon as the timer stops.
constexpr int kFadeWaitMs = 10000;

// Colours within a step of rounding of each other (fades end a hair short of the target).
::testing::AssertionResult near(QRgb actual, QRgb expected, int tolerance = 2) {
    // A fade whose last opacity is 253 of 255 leaves 2/255 of the old colour: red going from 0xE3
    // to 0x4A, a way of 153, stops about 1.2 short, which the default tolerance of 2 allows.
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QString::number(actual & 0xFFFFFF, 16).toStdString() << " is not "
                                         << QString::number(expected & 0xFFFFFF, 16).toStdString();
}

// Renders the widget anew at each call. Image and widget coordinates agree only at a device pixel
// ratio of 1.
QRgb pixel(QWidget& widget, int x, int y) { return widget.grab().toImage().pixel(x, y); }

bool fading(const QWidget& button) {
    const auto timers = button.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    // Gives false for a button that has no timer yet, so a button that never faded counts as
    // settled.
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

QTimer* fadeTimer(const QWidget& button) {
    const auto timers = button.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    // Takes the first direct child timer as the fade's, which holds as long as the button has no
    // other timer child.
    return timers.isEmpty() ? nullptr : timers.first();
}

bool waitForFadeEnd(const QWidget& button) {
    // Returns true at once if no timer is active, so the input that starts the fade has to be
    // delivered before this call. The wait runs the event loop, without which the timer could not
    // tick.
    return QTest::qWaitFor([&] { return !fading(button); }, kFadeWaitMs);
}

void enter(QWidget& widget) {
    const QPointF at(5, 5);
    QEnterEvent event(at, at, widget.mapToGlobal(at));
    // sendEvent delivers before it returns, so callers can check the fade on the next line. The
    // real pointer is not moved.
    QApplication::sendEvent(&widget, &event);
}

void leftButton(QWidget& widget, QEvent::Type type) {
    const QPointF at(5, 5);
    // The last button argument is the set still held after the event, which is empty on a release,
    // as Qt reports it for a real mouse.
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The style is the application's, as the program installs it: dialogs made
// later get it too.
class ButtonStyleFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once per test suite, also for suites derived from this fixture. The check keeps an
        // installed ButtonStyle in place; QApplication takes ownership of a style given to it.
        if (!qobject_cast<ButtonStyle*>(QApplication::style())) QApplication::setStyle(new ButtonStyle);
    }

    void SetUp() override {
        window.setGeometry(100, 100, 240, 120);
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(10, 10, 80, 24);
        // Keeps focus away from the button, since gaining it would start a fade of its own and
        // draw the dotted frame into the pixels under test.
        button->setFocusPolicy(Qt::NoFocus);
        window.show();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a window
        // that was not shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Owns the button as its child. A test may still delete the button itself, because a child
    // widget takes itself off its parent's list.
    QWidget window;
    QPushButton* button = nullptr;
};

// An 80 x 24 button: y = 12 reads row 10 of the strip, whose colours are fixed;
// x = 20 is face, clear of the short caption.
struct LookCase {
    const char* name;
    // Brings a fresh button to the state by events or calls; the test does the waiting.
    std::function<void(QPushButton&)> reach;
    // Expected at x = 0, 1 and 20, which show columns 0, 1 and 4 of the strip.
    QRgb border, ring, face;
};

// The window fixture is a plain Test, so the parameter comes in through WithParamInterface.
class ButtonLooks : public ButtonStyleFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ButtonLooks, EachStateShowsItsStrip) {
    const LookCase& c = GetParam();
    c.reach(*button);
    ASSERT_TRUE(waitForFadeEnd(*button));
    // y = 12 lies 7 rows into the 14 stretched ones, which is 5.5 of the 11 source rows, so it
    // falls in strip row 5 + 5 = 10. One image serves all five checks.
    const QImage image = button->grab().toImage();
    EXPECT_TRUE(near(image.pixel(0, 12), c.border));
    EXPECT_TRUE(near(image.pixel(79, 12), c.border));
    EXPECT_TRUE(near(image.pixel(40, 0), c.border));
    EXPECT_TRUE(near(image.pixel(1, 12), c.ring));
    EXPECT_TRUE(near(image.pixel(20, 12), c.face));
}

// The ring and face colours are columns 1 and 4 of row 10 in each strip.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonLooks,
    ::testing::Values(LookCase{"Normal", [](QPushButton&) {}, kBorder, 0xE3F0FB, 0xD7EAF9},
                      LookCase{"HoverAfterTheFade", [](QPushButton& b) { enter(b); }, kBorder, 0x4AC2FB, 0xD9EDFB},
                      LookCase{"PressedAfterTheFade", [](QPushButton& b) { leftButton(b, QEvent::MouseButtonPress); },
                               kBorder, 0x3FBDFB, 0xC6E1F6},
                      LookCase{"BackToNormalAfterRelease",
                               [](QPushButton& b) {
                                   // The release follows while the press fade is still running, so
                                   // this look is reached through one fade that changes its target
                                   // on the way.
                                   leftButton(b, QEvent::MouseButtonPress);
                                   leftButton(b, QEvent::MouseButtonRelease);
                               },
                               kBorder, 0xE3F0FB, 0xD7EAF9},
                      LookCase{"Disabled", [](QPushButton& b) { b.setEnabled(false); }, 0xBFBFBF, 0xF3F3F3, 0xEEEEEE}),
    [](const auto& param) { return std::string(param.param.name); });

// Disabling shows the grey look at once, even in the middle of a fade.
TEST_F(ButtonStyleFixture, DisablingShowsTheGreyLookWithoutAFade) {
    enter(*button);
    ASSERT_TRUE(fading(*button));
    button->setEnabled(false);
    EXPECT_FALSE(fading(*button));
    const QImage image = button->grab().toImage();
    // Tolerance 0, because a look shown at once has no remainder of a blend in it.
    EXPECT_TRUE(near(image.pixel(0, 12), 0xBFBFBF, 0));
    EXPECT_TRUE(near(image.pixel(20, 12), 0xEEEEEE, 0));
    button->setEnabled(true);
    EXPECT_FALSE(fading(*button));
    // The button was entered earlier, yet enabling it shows the normal face and not the hover one.
    EXPECT_TRUE(near(pixel(*button, 20, 12), 0xD7EAF9, 0));
}

// Half-way the hover fade shows neither look: the fade really blends.
TEST_F(ButtonStyleFixture, TheLookMovesTowardTheTargetDuringTheFade) {
    enter(*button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fadeTimer(*button) != nullptr; }, 1000));
    QTest::qWait(60);
    ASSERT_TRUE(fading(*button));
    // The ring is read because it changes most, from 0xE3F0FB to 0x4AC2FB. The face moves only
    // from 0xD7EAF9 to 0xD9EDFB, at most 3 per channel, which a tolerance of 4 could not tell
    // apart.
    const QRgb between = pixel(*button, 1, 12);
    EXPECT_FALSE(near(between, 0xE3F0FB, 4));
    EXPECT_FALSE(near(between, 0x4AC2FB, 4));
}

// Timer ticks from the input to the end of the fade; afterwards no timer runs.
TEST_F(ButtonStyleFixture, FadeStepCountsAndNoTimerAfterwards) {
    const struct {
        const char* name;
        std::function<void(QPushButton&)> settle, trigger;
        int steps;
    } cases[] = {
        {"hover from 70", [](QPushButton&) {}, [](QPushButton& b) { enter(b); }, 62},
        {"release from 0", [](QPushButton& b) { leftButton(b, QEvent::MouseButtonPress); },
         [](QPushButton& b) { leftButton(b, QEvent::MouseButtonRelease); }, 86},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.settle(*button);
        // The settling fade has to end first; a trigger during it would continue that fade and
        // give another count.
        ASSERT_TRUE(waitForFadeEnd(*button));
        c.trigger(*button);
        QTimer* timer = fadeTimer(*button);
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->isActive());
        // The spy is attached before the event loop runs again, so it sees the first tick too. The
        // count equals the fade's steps, one per tick.
        QSignalSpy ticks(timer, &QTimer::timeout);
        ASSERT_TRUE(waitForFadeEnd(*button));
        EXPECT_EQ(ticks.count(), c.steps);
        // Keeps the loop running after the end, so a timer that went on ticking would raise the
        // count.
        QTest::qWait(4 * 15);
        EXPECT_EQ(ticks.count(), c.steps);
        EXPECT_FALSE(fading(*button));
    }
}

TEST_F(ButtonStyleFixture, FocusFadesInTheDottedFrame) {
    button->setFocusPolicy(Qt::StrongFocus);
    // A widget gets keyboard focus only in the active window, so hasFocus() below depends on this.
    window.activateWindow();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    ASSERT_TRUE(waitForFadeEnd(*button));
    const QImage image = button->grab().toImage();
    int dark = 0;
    // Scans 76 pixels. A dotted line gives about 38 dark ones, a solid line would give 76 and a
    // missing one 0, so the bounds of 20 and 60 separate the three.
    for (int x = 2; x < 78; ++x) dark += qGray(image.pixel(x, 2)) < 60;
    EXPECT_GT(dark, 20);  // every other pixel of the top line
    EXPECT_LT(dark, 60);
}

TEST_F(ButtonStyleFixture, DestroyingAButtonMidFadeIsSafe) {
    enter(*button);
    ASSERT_TRUE(fading(*button));
    delete button;
    // Lets the event loop run with the button gone, so a tick still meant for it would show up
    // here.
    QTest::qWait(60);
    auto* other = new QPushButton(QStringLiteral("Again"), &window);
    other->setGeometry(10, 40, 80, 24);
    other->show();
    // A second button has to fade normally afterwards, even if it was given the memory address of
    // the deleted one.
    enter(*other);
    ASSERT_TRUE(waitForFadeEnd(*other));
    EXPECT_TRUE(near(pixel(*other, 1, 12), 0x4AC2FB));
}

// The limit lies below the blue border, whose green is 143, and below the disabled caption's 128,
// so neither counts as dark.
bool isDark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

// A caption too long for the button ends in "…" and stays inside it.
TEST_F(ButtonStyleFixture, LongCaptionIsCutWithAnEllipsisAtTheEnd) {
    const QString text = QStringLiteral("A caption far too long for this button");
    button->setText(text);
    const QImage shown = button->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 3; y < shown.height() - 3; ++y)
            if (isDark(shown.pixel(x, y))) {
                // Columns are the outer loop, so the first hit is the leftmost dark column and the
                // latest hit the rightmost.
                if (first < 0) first = x;
                last = x;
            }
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 2);
    EXPECT_LE(last, shown.width() - 3);
    // A caption that was dropped or cut to a few letters would also stay inside the button, so it
    // must span more than half the width.
    EXPECT_GT(last - first, shown.width() / 2);

    // The caption has 76 of the 80 pixels, 2 free on each side, matching the bounds checked above.
    // Setting the text already cut must paint the same image, which shows that the style cuts at
    // the same place.
    const QString cut = button->fontMetrics().elidedText(text, Qt::ElideRight, 80 - 4);
    ASSERT_TRUE(cut.endsWith(QChar(0x2026)));
    button->setText(cut);
    EXPECT_EQ(button->grab().toImage(), shown);
}

// Grey caption on the disabled look.
TEST_F(ButtonStyleFixture, DisabledCaptionIsGrey) {
    // Wide letters give many strokes, which makes a pixel of the full text colour likely despite
    // smoothing at the edges.
    button->setText(QStringLiteral("WWWWWW"));
    button->setEnabled(false);
    const QImage image = button->grab().toImage();
    bool grey = false;
    // The area leaves out the border, and the disabled face is far lighter than 128. The loops
    // stop at the first match.
    for (int x = 4; x < 76 && !grey; ++x)
        for (int y = 4; y < 20 && !grey; ++y) grey = image.pixel(x, y) == qRgb(128, 128, 128);
    EXPECT_TRUE(grey);
    for (int x = 4; x < 76; ++x)
        for (int y = 4; y < 20; ++y) ASSERT_FALSE(isDark(image.pixel(x, y))) << x << "," << y;
}

// Sunken frames become one flat line; frameless controls keep their look.
TEST_F(ButtonStyleFixture, SunkenFramesAreOneFlatLine) {
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        bool enabled;
        // The colour the edge must have if flattened is true, and must not have if it is false.
        QRgb line;
        bool flattened;
    } cases[] = {
        {"line edit", [](QWidget* p) { return new QLineEdit(p); }, true, kFrameLine, true},
        {"disabled line edit", [](QWidget* p) { return new QLineEdit(p); }, false, kDisabledFrameLine, true},
        {"list", [](QWidget* p) { return new QListView(p); }, true, kFrameLine, true},
        {"sunken panel",
         [](QWidget* p) {
             auto* f = new QFrame(p);
             f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
             return f;
         },
         true, kFrameLine, true},
        {"frameless line edit",
         [](QWidget* p) {
             auto* e = new QLineEdit(p);
             e->setFrame(false);
             return e;
         },
         true, kFrameLine, false},
        {"raised panel",
         [](QWidget* p) {
             auto* f = new QFrame(p);
             f->setFrameStyle(QFrame::Panel | QFrame::Raised);
             f->setLineWidth(2);
             return f;
         },
         true, kFrameLine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The widget is also a child of the window, but it is deleted at the end of each round,
        // before the window could delete it, and leaves the place free for the next.
        std::unique_ptr<QWidget> widget(c.make(&window));
        widget->setGeometry(10, 50, 120, 40);
        widget->setEnabled(c.enabled);
        widget->show();
        const QImage image = widget->grab().toImage();
        // The middle of the left, top, right and bottom edge of a 120 x 40 widget.
        for (const QPoint at : {QPoint(0, 20), QPoint(60, 0), QPoint(119, 20), QPoint(60, 39)}) {
            if (c.flattened) EXPECT_EQ(image.pixel(at), c.line) << at.x() << "," << at.y();
            else EXPECT_NE(image.pixel(at), c.line) << at.x() << "," << at.y();
        }
    }
}

// What the platform draws stays the platform's: check boxes, radio buttons and
// a push button's size.
TEST_F(ButtonStyleFixture, OtherControlsAndSizesStayThePlatforms) {
    const auto* installed = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    // A second instance of the style that ButtonStyle wraps, so both sides of the comparison come
    // from the same platform style. It must outlive the widgets below, since setStyle() on a
    // widget does not take ownership.
    std::unique_ptr<QStyle> platform(QStyleFactory::create(installed->baseStyle()->name()));
    ASSERT_NE(platform, nullptr);
    ASSERT_FALSE(qobject_cast<ButtonStyle*>(platform.get()));
    const std::function<QWidget*()> makers[] = {
        [] { return new QCheckBox(QStringLiteral("Check")); },
        [] { return new QRadioButton(QStringLiteral("Radio")); },
    };
    for (const auto& make : makers) {
        // Calls the maker twice for two equal widgets that differ only in their style.
        std::unique_ptr<QWidget> ours(make()), theirs(make());
        theirs->setStyle(platform.get());
        ours->resize(100, 24);
        theirs->resize(100, 24);
        EXPECT_EQ(ours->grab().toImage(), theirs->grab().toImage()) << ours->metaObject()->className();
    }
    QPushButton ours(QStringLiteral("Open")), theirs(QStringLiteral("Open"));
    theirs.setStyle(platform.get());
    EXPECT_EQ(ours.sizeHint(), theirs.sizeHint());
}

// Buttons of dialogs Qt makes itself, and of a window with a style sheet.
TEST_F(ButtonStyleFixture, DialogButtonsAreDrawnByTheStyle) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        // A lower limit, as the number of visible buttons may depend on the platform and the
        // dialog's state.
        int buttons;  // at least
    } cases[] = {
        {"message box",
         [] {
             return std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Zephyr"),
                                                  QStringLiteral("Done."), QMessageBox::Ok);
         },
         1},
        {"file dialog",
         [] {
             auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open"), QDir::tempPath());
             // A native dialog would have no Qt buttons to find and grab.
             dialog->setOption(QFileDialog::DontUseNativeDialog);
             return dialog;
         },
         2},
        {"window with a style sheet",
         [] {
             auto w = std::make_unique<QWidget>();
             // A style sheet makes Qt put a style of its own in front of the application's. The
             // rules leave push buttons alone, so these must still reach ButtonStyle.
             w->setStyleSheet(QStringLiteral("QToolButton { border: none; } QLabel { color: white; }"));
             auto* layout = new QVBoxLayout(w.get());
             layout->addWidget(new QPushButton(QStringLiteral("Play")));
             return w;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        int drawn = 0;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            // A hidden button is no part of what the user sees and must not count toward the
            // minimum.
            if (!b->isVisible()) continue;
            const QImage image = b->grab().toImage();
            const int middle = image.height() / 2;
            // Normal, hover and pressed share one border colour, so a fade or focus on a default
            // button does not disturb this check. The middle of an edge avoids the blended
            // corners.
            EXPECT_TRUE(near(image.pixel(0, middle), b->isEnabled() ? kBorder : 0xBFBFBF)) << b->text().toStdString();
            EXPECT_TRUE(near(image.pixel(image.width() / 2, 0), b->isEnabled() ? kBorder : 0xBFBFBF));
            ++drawn;
        }
        // Without this a dialog with no visible push button would pass, since the loop would check
        // nothing.
        EXPECT_GE(drawn, c.buttons);
    }
}

TEST_F(ButtonStyleFixture, FileDialogListHasTheFlatFrame) {
    QFileDialog dialog(nullptr, QStringLiteral("Open"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The list or the detail view, whichever the dialog shows.
    QAbstractItemView* list = nullptr;
    // The search goes through all levels of the dialog and tells the two file views from its other
    // item views by their object names.
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) list = view;
    ASSERT_NE(list, nullptr);
    const QImage image = list->grab().toImage();
    // Exact comparison, as the frame line is a plain colour that does not take part in a fade.
    EXPECT_EQ(image.pixel(0, image.height() / 2), kFrameLine);
}

}  // namespace
