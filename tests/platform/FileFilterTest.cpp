// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/FileFilter.h"

#include <gtest/gtest.h>

using zephyr::platform::toQtFilter;

// Checks that toQtFilter turns "description|patterns" pairs into Qt filters joined by ";;", with
// spaces between patterns, and drops a description without patterns.
TEST(FileFilter, PairsBecomeQtFilters) {
    EXPECT_EQ(toQtFilter("All File(ALL Type)| *.*"), "All File(ALL Type) (*.*)");
    EXPECT_EQ(toQtFilter("MP3 File| *.mp3|MIDI File| *.mid;*.midi"), "MP3 File (*.mp3);;MIDI File (*.mid *.midi)");
    EXPECT_EQ(toQtFilter(""), "");
    EXPECT_EQ(toQtFilter("dangling description"), "");
}
