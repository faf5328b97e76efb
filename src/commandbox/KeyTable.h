// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box's control keys: which action a key-down event takes, judged by the
// live keyboard state, and what happens to each typed character.
#include "commandbox/BoxState.h"
#include "core/PlayState.h"

#include <initializer_list>
#include <set>
#include <string>

namespace zephyr::commandbox {

enum class BoxKey { Right, Left, Up, Down, P, I, N, L, O, R, B, G, S, F1 };

// The keyboard at the moment of the event.
struct KeyboardState {
    bool ctrl = false;
    bool shift = false;
    std::set<BoxKey> down;
    KeyboardState() = default;
    KeyboardState(bool ctrlDown, std::initializer_list<BoxKey> keys) : ctrl(ctrlDown), down(keys) {}
    bool isDown(BoxKey key) const { return down.count(key) != 0; }
};

enum class BoxKeyAction {
    None,
    NextItem,          // Ctrl+Right
    PlayPause,         // Ctrl+P
    PreviousItem,      // Ctrl+Left
    VolumeUp,          // Ctrl+Up: volume + 10
    VolumeDown,        // Ctrl+Down: volume - 10
    ShowPlayer,        // Ctrl+I
    ToggleMusicMode,   // Ctrl+N
    ShowLyrics,        // Ctrl+L
    OpenDialog,        // Ctrl+O
    ToggleRunMode,     // Ctrl+R
    ToggleBaiduMode,   // Ctrl+B
    ToggleGoogleMode,  // Ctrl+G
    ToggleMute,        // Ctrl+S
    Help,              // F1, with or without Ctrl
    ShowPlaylist,      // Ctrl+Shift+L (ours)
};

// The first row of the key table that matches. The focus goes back into the
// text box afterwards whatever this returns.
BoxKeyAction keyTableAction(const KeyboardState& keyboard);

// For the four mode actions: switches the mode caption (its own mode off when
// on, otherwise straight to it). True when the action was a mode action.
bool applyModeKey(BoxKeyAction action, BoxState& box);

// What a typed character does in the text box.
enum class CharacterHandling {
    Edit,       // the text box's own editing
    Confirm,    // Enter: confirm the line, then swallow the character
    SelectAll,  // Ctrl+A: select the whole line, keep the focus, swallow
    Swallow,    // no character, no beep
};
CharacterHandling characterHandling(int code);

// The same with the chord's modifiers: a character typed with Alt or Super
// held is a command chord (the hot key, the desktop's own keys), never text,
// so it is swallowed; control characters keep their handling.
CharacterHandling characterHandling(int code, bool altOrSuperDown);

}  // namespace zephyr::commandbox
