// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Up, Down, Enter and Escape do to the box's list and its history. The
// key table (Ctrl+Up, Ctrl+Down...) goes first; these keys are the plain ones.
namespace zephyr::commandbox {

enum class ListKey { Up, Down, Enter, Escape };

enum class ListKeyAction {
    None,            // the key goes on as before the list existed
    ChooseNext,      // the next row is chosen
    ChoosePrevious,  // the previous row (from the first: none)
    OpenList,
    CloseList,
    StartChosen,   // Enter on a chosen row
    HistoryOlder,  // the line before the one shown
    HistoryNewer,
};

struct ListKeyState {
    bool listOpen = false;
    bool rowChosen = false;
    bool lineEmpty = true;
    bool steppingHistory = false;  // the line shows a line recalled by Up or Down
};

ListKeyAction listKeyAction(ListKey key, const ListKeyState& state);

}  // namespace zephyr::commandbox
