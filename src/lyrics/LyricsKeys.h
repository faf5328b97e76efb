// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lyrics window's key table: the player keys that work while that window
// has the keyboard, judged on the keys held at the moment of the press.
#include <set>
#include <span>

namespace zephyr::lyrics {

enum class LyricsKeyAction {
    None,
    Next,
    PlayPause,
    Previous,
    VolumeUp,
    VolumeDown,
    ShowPlayer,
    ShowBox,
    OpenFiles,
    OpenAddress,
    SaveItemAs,
    Help,
};

// The keys the table looks at, as Qt numbers them (Qt::Key values); the window
// checks these against Qt's own names.
namespace keycode {
inline constexpr int Left = 0x01000012;
inline constexpr int Up = 0x01000013;
inline constexpr int Right = 0x01000014;
inline constexpr int Down = 0x01000015;
inline constexpr int F1 = 0x01000030;
inline constexpr int I = 'I';
inline constexpr int O = 'O';
inline constexpr int P = 'P';
inline constexpr int R = 'R';
inline constexpr int S = 'S';
inline constexpr int U = 'U';
inline constexpr int X = 'X';
}  // namespace keycode

// Every key the table tests, each once: what to ask the live keyboard about.
std::span<const int> lyricsTableKeys();

// The first row of the table whose keys are all held; None when no row is.
LyricsKeyAction lyricsKeyAction(bool ctrl, const std::set<int>& qtKeysDown);

}  // namespace zephyr::lyrics
