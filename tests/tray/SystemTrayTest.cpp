// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/SystemTray.h"

#include "support/LogCapture.h"
#include "support/ScratchDir.h"

#include <QPixmap>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

using zephyr::test::LogCapture;
using zephyr::test::ScratchDir;

namespace {
// Looks for a part of the line, as the message may say more than the path. With no lines at all
// the answer is false.
bool mentions(const std::vector<LogCapture::Line>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(SystemTray, AnIconThatCannotBeShownIsLoggedUnderTheTrayCategory) {
    ScratchDir dir;
    const std::string missing = (dir.path() / "missing.ico").string();
    const std::string present = (dir.path() / "run.png").string();
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(present)));

    // Declared before the tray, so it exists before the tray is built and outlives it.
    const LogCapture log;
    zephyr::tray::SystemTray tray;
    tray.add(missing, "tip");
    EXPECT_TRUE(mentions(log.in("zephyr.tray"), missing));
    tray.add(present, "tip");
    // Asks for this picture's path and not for an empty log, because the warning for the missing
    // icon was logged under the same category.
    EXPECT_FALSE(mentions(log.in("zephyr.tray"), present)) << "a picture that loads is not logged";
    // Headless there is no tray to dock in: that is logged too.
    EXPECT_EQ(mentions(log.in("zephyr.tray"), "no system tray"), !QSystemTrayIcon::isSystemTrayAvailable());
    // Holds for whichever lines were logged, with or without a tray to dock in.
    for (const auto& line : log.in("zephyr.tray")) EXPECT_EQ(line.type, QtWarningMsg);
}
