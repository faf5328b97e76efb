// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricsKeys.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace zephyr::lyrics;
namespace key = zephyr::lyrics::keycode;

namespace {

// The held keys are a set, so the order in which a row lists them says nothing about which was
// pressed first. Ctrl is kept apart from them, as lyricsKeyAction takes it.
struct KeyCase {
    std::string name;
    bool ctrl;
    std::set<int> down;
    LyricsKeyAction expected;
};

constexpr int kKeyA = 'A';
// Function key codes follow one another, so one more than F1 is F2, a neighbour that must not open
// the help.
constexpr int kKeyF2 = key::F1 + 1;

// With several keys held, the action comes from the table's order: P and Right together give Next,
// because the row for Right stands before the one for P. Without Ctrl, Right is passed over and a
// held F1 still gives Help.
const KeyCase kCases[] = {
    // Each row on its own.
    {"ctrl right", true, {key::Right}, LyricsKeyAction::Next},
    {"ctrl p", true, {key::P}, LyricsKeyAction::PlayPause},
    {"ctrl left", true, {key::Left}, LyricsKeyAction::Previous},
    {"ctrl up", true, {key::Up}, LyricsKeyAction::VolumeUp},
    {"ctrl down", true, {key::Down}, LyricsKeyAction::VolumeDown},
    {"ctrl i", true, {key::I}, LyricsKeyAction::ShowPlayer},
    {"ctrl r", true, {key::R}, LyricsKeyAction::ShowBox},
    {"ctrl x", true, {key::X}, LyricsKeyAction::ShowBox},
    {"ctrl o", true, {key::O}, LyricsKeyAction::OpenFiles},
    {"ctrl u", true, {key::U}, LyricsKeyAction::OpenAddress},
    {"ctrl s", true, {key::S}, LyricsKeyAction::SaveItemAs},
    {"f1", false, {key::F1}, LyricsKeyAction::Help},
    {"ctrl f1", true, {key::F1}, LyricsKeyAction::Help},
    // Several held: the earlier row wins.
    {"right before p", true, {key::P, key::Right}, LyricsKeyAction::Next},
    {"p before left", true, {key::Left, key::P}, LyricsKeyAction::PlayPause},
    {"up before down", true, {key::Down, key::Up}, LyricsKeyAction::VolumeUp},
    {"i before r", true, {key::R, key::I}, LyricsKeyAction::ShowPlayer},
    {"o before u and s", true, {key::S, key::U, key::O}, LyricsKeyAction::OpenFiles},
    {"ctrl s before f1", true, {key::F1, key::S}, LyricsKeyAction::SaveItemAs},
    {"f1 without ctrl passes the ctrl rows", false, {key::Right, key::F1}, LyricsKeyAction::Help},
    // Nothing to do.
    {"no keys", false, {}, LyricsKeyAction::None},
    {"ctrl alone", true, {}, LyricsKeyAction::None},
    {"right without ctrl", false, {key::Right}, LyricsKeyAction::None},
    {"letters without ctrl", false, {key::P, key::R, key::X, key::S}, LyricsKeyAction::None},
    {"ctrl with a key of no row", true, {kKeyA}, LyricsKeyAction::None},
    {"another function key", false, {kKeyF2}, LyricsKeyAction::None},
};

}  // namespace

// The name is traced because the enum values alone would not tell which row failed.
TEST(LyricsKeys, FirstHeldRowOfTheTableWins) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lyricsKeyAction(c.ctrl, c.down), c.expected);
    }
}

// Whoever polls the keyboard has to ask about exactly these keys: one left out could never act,
// and one listed twice would be asked twice.
TEST(LyricsKeys, TheKeysAskedAboutAreThoseOfTheTableEachOnce) {
    const auto keys = lyricsTableKeys();
    const std::set<int> asked(keys.begin(), keys.end());
    // A set drops repeats, so equal sizes prove that the list has none. Comparing the sets alone
    // would not notice a key listed twice.
    EXPECT_EQ(asked.size(), keys.size());
    // Twelve keys, F1 among them. Ctrl is not one, since it is passed separately. A key added to
    // the table has to be added here as well.
    EXPECT_EQ(asked, (std::set<int>{key::Right, key::P, key::Left, key::Up, key::Down, key::I, key::R, key::X, key::O,
                                    key::U, key::S, key::F1}));
}
