// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/LauncherKeys.h"

namespace zephyr::commandbox {

// Picks the action for a plain key from the four state flags alone and changes nothing itself. An
// open list takes the arrows before the history does. With the list closed, Up enters the history
// only from an empty line, so typed text is not replaced by a recalled one.
ListKeyAction listKeyAction(ListKey key, const ListKeyState& state) {
    switch (key) {
    case ListKey::Down:
        if (state.listOpen) return ListKeyAction::ChooseNext;
        if (state.steppingHistory) return ListKeyAction::HistoryNewer;
        return state.lineEmpty ? ListKeyAction::None : ListKeyAction::OpenList;
    case ListKey::Up:
        if (state.listOpen) return ListKeyAction::ChoosePrevious;
        return state.lineEmpty || state.steppingHistory ? ListKeyAction::HistoryOlder : ListKeyAction::None;
    case ListKey::Enter:
        // Without a chosen row the line is confirmed as it always was.
        return state.listOpen && state.rowChosen ? ListKeyAction::StartChosen : ListKeyAction::None;
    case ListKey::Escape: return state.listOpen ? ListKeyAction::CloseList : ListKeyAction::None;
    }
    return ListKeyAction::None;
}

}  // namespace zephyr::commandbox
