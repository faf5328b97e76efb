// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt+R alternates the command box between shown and hidden, as far as the
// box's shown flag tells: any way of showing the box sets the flag, its own
// close and minimise buttons clear it.
namespace zephyr::tray {

enum class BoxToggle { Hide, Show };

constexpr BoxToggle hotKeyToggle(bool boxShown) { return boxShown ? BoxToggle::Hide : BoxToggle::Show; }

}  // namespace zephyr::tray
