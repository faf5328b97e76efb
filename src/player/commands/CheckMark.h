// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check mark of a menu item, as the play-mode toggles see it. The tray
// menu holds the real items.
namespace zephyr::player::commands {

class CheckMark {
public:
    virtual ~CheckMark() = default;
    virtual bool checked() const = 0;
    virtual void setChecked(bool on) = 0;
};

}  // namespace zephyr::player::commands
