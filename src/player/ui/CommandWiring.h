// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joins the player commands to the windows and menu items that trigger them.
#include "player/commands/CheckMark.h"
#include "player/commands/PlayerCommands.h"

#include <QPointer>

class QAction;

namespace zephyr::player::ui {

class MusicMenu;
class PlayerWindow;
using commands::CheckMark;
using commands::PlayerCommands;

// The Music menu's open and save items and the window's drops (on the window
// and its title line) run the commands. The connections last as long as the
// window, so a window created again is connected once more without doubling
// the menu's. `commands` must outlive the window.
void connectPlayerCommands(MusicMenu& musicMenu, PlayerWindow& window, PlayerCommands& commands);

// The check mark of a menu item.
class ActionCheckMark final : public CheckMark {
public:
    explicit ActionCheckMark(QAction& action);
    bool checked() const override;
    void setChecked(bool on) override;

private:
    QPointer<QAction> action_;
};

}  // namespace zephyr::player::ui
