// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/KeyTable.h"

#include "commandbox/Vocabulary.h"
#include "core/PlayState.h"

#include <array>
#include <utility>

namespace zephyr::commandbox {

namespace {
// Turns a keyboard snapshot into an action, an action into a mode change, and a typed character
// code into what the text box does with it. Nothing is remembered between calls: keyTableAction
// reads a KeyboardState, and applyModeKey changes only the caption of the box it is given. The
// rows are tried from top to bottom, so with Ctrl and several listed keys down the upper row wins:
// Right and P together give NextItem.
constexpr std::array<std::pair<BoxKey, BoxKeyAction>, 13> kCtrlRows = {{
    {BoxKey::Right, BoxKeyAction::NextItem},
    {BoxKey::P, BoxKeyAction::PlayPause},
    {BoxKey::Left, BoxKeyAction::PreviousItem},
    {BoxKey::Up, BoxKeyAction::VolumeUp},
    {BoxKey::Down, BoxKeyAction::VolumeDown},
    {BoxKey::I, BoxKeyAction::ShowPlayer},
    {BoxKey::N, BoxKeyAction::ToggleMusicMode},
    {BoxKey::L, BoxKeyAction::ShowLyrics},
    {BoxKey::O, BoxKeyAction::OpenDialog},
    {BoxKey::R, BoxKeyAction::ToggleRunMode},
    {BoxKey::B, BoxKeyAction::ToggleBaiduMode},
    {BoxKey::G, BoxKeyAction::ToggleGoogleMode},
    {BoxKey::S, BoxKeyAction::ToggleMute},
}};
}  // namespace

BoxKeyAction keyTableAction(const KeyboardState& keyboard) {
    // Ours, before the row of Ctrl+L, which it would otherwise take.
    if (keyboard.ctrl && keyboard.shift && keyboard.isDown(BoxKey::L)) return BoxKeyAction::ShowPlaylist;
    if (keyboard.ctrl)
        for (const auto& [key, action] : kCtrlRows)
            if (keyboard.isDown(key)) return action;
    // Ctrl+F1 gets here because the table has no F1 row; with P down as well, PlayPause has
    // already been returned.
    if (keyboard.isDown(BoxKey::F1)) return BoxKeyAction::Help;
    return BoxKeyAction::None;
}

bool applyModeKey(BoxKeyAction action, BoxState& box) {
    std::string_view caption;
    switch (action) {
    case BoxKeyAction::ToggleMusicMode: caption = kMusicModeCaption; break;
    case BoxKeyAction::ToggleRunMode: caption = kRunModeCaption; break;
    case BoxKeyAction::ToggleBaiduMode: caption = kBaiduModeCaption; break;
    case BoxKeyAction::ToggleGoogleMode: caption = kGoogleModeCaption; break;
    default: return false;
    }
    box.modeCaption = box.modeCaption == caption ? std::string() : std::string(caption);
    return true;
}

// Ctrl with a letter types the letter's place in the alphabet, so 12 is Ctrl+L and 18 is Ctrl+R. A
// code not listed, such as 8 for backspace, stays with the text box.
CharacterHandling characterHandling(int code) {
    switch (code) {
    case 13: return CharacterHandling::Confirm;
    case 1: return CharacterHandling::SelectAll;
    case 2:
    case 4:
    case 6:
    case 7:
    case 9:
    case 12:
    case 14:
    case 15:
    case 16:
    case 18:
    case 19: return CharacterHandling::Swallow;
    default: return CharacterHandling::Edit;
    }
}

CharacterHandling characterHandling(int code, bool altOrSuperDown) {
    const CharacterHandling handling = characterHandling(code);
    // With Alt held, "a" (97) is swallowed while backspace (8) still edits.
    const bool printable = code >= 32 && code != 127;
    return altOrSuperDown && printable && handling == CharacterHandling::Edit ? CharacterHandling::Swallow : handling;
}

}  // namespace zephyr::commandbox
