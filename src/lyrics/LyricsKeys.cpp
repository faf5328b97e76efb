// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/LyricsKeys.h"

#include <array>

namespace zephyr::lyrics {

namespace {

// Turns the keys held down into one player action by trying the rows of a fixed table from top to
// bottom. kKeys is built from the same rows at compile time, so the keys a caller asks the
// keyboard about are the very ones lyricsKeyAction tests.
struct KeyRow {
    bool needsCtrl;
    int key;
    LyricsKeyAction action;
};

// In the order the rows are tried: the first one held wins.
constexpr std::array kRows{
    KeyRow{true, keycode::Right, LyricsKeyAction::Next},      KeyRow{true, keycode::P, LyricsKeyAction::PlayPause},
    KeyRow{true, keycode::Left, LyricsKeyAction::Previous},   KeyRow{true, keycode::Up, LyricsKeyAction::VolumeUp},
    KeyRow{true, keycode::Down, LyricsKeyAction::VolumeDown}, KeyRow{true, keycode::I, LyricsKeyAction::ShowPlayer},
    KeyRow{true, keycode::R, LyricsKeyAction::ShowBox},       KeyRow{true, keycode::X, LyricsKeyAction::ShowBox},
    KeyRow{true, keycode::O, LyricsKeyAction::OpenFiles},     KeyRow{true, keycode::U, LyricsKeyAction::OpenAddress},
    KeyRow{true, keycode::S, LyricsKeyAction::SaveItemAs},    KeyRow{false, keycode::F1, LyricsKeyAction::Help},
};

constexpr std::array<int, kRows.size()> kKeys = [] {
    std::array<int, kRows.size()> keys{};
    for (std::size_t i = 0; i < kRows.size(); ++i) keys[i] = kRows[i].key;
    return keys;
}();

}  // namespace

std::span<const int> lyricsTableKeys() { return kKeys; }

LyricsKeyAction lyricsKeyAction(bool ctrl, const std::set<int>& qtKeysDown) {
    for (const KeyRow& row : kRows) {
        // Ctrl is required by some rows but forbidden by none: Ctrl with F1 still gives Help. With
        // Ctrl, P and Right all held, Next wins over PlayPause because its row stands first.
        if (row.needsCtrl && !ctrl) continue;
        if (qtKeysDown.contains(row.key)) return row.action;
    }
    return LyricsKeyAction::None;
}

}  // namespace zephyr::lyrics
