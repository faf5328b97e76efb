// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joins the player commands to the windows and menu items that trigger them.
#include "player/commands/CheckMark.h"
#include "player/commands/PlayerCommands.h"

#include <QPointer>
#include <functional>
#include <string_view>

class QAction;
class QObject;

namespace zephyr::player::ui {
class MusicMenu;
class PlayerWindow;
}  // namespace zephyr::player::ui

namespace zephyr::player::commands {

// The Music menu's open and save items and the window's drops (on the window
// and its title line) run the commands. The connections last as long as the
// window, so a window created again is connected once more without doubling
// the menu's. `commands` must outlive the window.
void connectPlayerCommands(ui::MusicMenu& musicMenu, ui::PlayerWindow& window, PlayerCommands& commands);

// A play-mode item of the tray menu ("loop" for RPlay, "shuffle" for RndPlay):
// a click toggles the mode by the item's check mark as it was before the click.
// The connection lasts as long as `context` (the item itself when null).
void connectPlayModeItem(QAction& item, std::string_view mode, PlayerCommands& commands,
                         QObject* context = nullptr);

// The check mark of a menu item.
class ActionCheckMark final : public CheckMark {
public:
    explicit ActionCheckMark(QAction& action);
    bool checked() const override;
    void setChecked(bool on) override;

private:
    QPointer<QAction> action_;
};

}  // namespace zephyr::player::commands
