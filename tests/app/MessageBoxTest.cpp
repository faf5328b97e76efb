// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own message boxes, real widgets under the offscreen platform.
#include "platform/dialogs/ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts the message boxes shown and closes each one that is still open
// a little after it shows.
class MessageBoxWatch : public QObject {
public:
    // A filter on the application sees the events of every widget, so the boxes need not be known
    // in advance. QtDialogs makes them itself and gives out no pointer to them.
    MessageBoxWatch() { qApp->installEventFilter(this); }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    // Returns false throughout, so the events it looks at still reach their box.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "ZephyrMessage") {
            ++shown;
            // The box may be gone before the 300 ms are over; the QPointer is then null and
            // nothing is called. With the watch as its context, the timer is also dropped if the
            // watch goes first.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(o);
            QTimer::singleShot(300, this, [box] {
                if (box) box->accept();
            });
        }
        return false;
    }
};

TEST(MessageBox, TheSameMessageIsNeverStackedOnItself) {
    struct Case {
        const char* what;
        const char* secondTitle;
        const char* secondText;
        int expectedShown;
    };
    const Case cases[] = {
        {"same title and text", "提示：", "先播放音乐", 1},
        {"another text", "提示：", "另一条", 2},
        {"another title", "Zephyr", "先播放音乐", 2},
    };
    for (const Case& c : cases) {
        zephyr::platform::QtDialogs dialogs;
        MessageBoxWatch watch;
        bool secondReturned = false;
        int shownWhenSecondReturned = 0;
        // information() blocks in its own event loop, and this timer fires inside it. The second
        // call therefore comes at about 50 ms, while the first box stays open until about 300 ms.
        QTimer::singleShot(50, [&] {
            dialogs.information(c.secondTitle, c.secondText);
            secondReturned = true;
            shownWhenSecondReturned = watch.shown;
        });
        dialogs.information("提示：", "先播放音乐");
        // The lambda holds references to locals of this round, so the wait also keeps them alive
        // until it has run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return secondReturned; }, 5000)) << c.what;
        EXPECT_EQ(watch.shown, c.expectedShown) << c.what;
        EXPECT_EQ(shownWhenSecondReturned, c.expectedShown) << c.what;
    }
    // Once closed, the same message shows again.
    zephyr::platform::QtDialogs dialogs;
    MessageBoxWatch watch;
    dialogs.information("提示：", "先播放音乐");
    // Comes after the first call has returned, so no box is open and a second one must show.
    dialogs.information("提示：", "先播放音乐");
    EXPECT_EQ(watch.shown, 2);
}

}  // namespace
