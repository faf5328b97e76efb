// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one notification-area icon and its balloon messages.
#include "core/ProgramTitle.h"

#include <functional>
#include <string>
#include <string_view>

namespace zephyr::tray {

inline constexpr std::string_view kTip = kProgramTitle;
inline constexpr std::string_view kBalloonTitle = kProgramTitle;

// The notification record's text fields hold at most these many bytes.
inline constexpr std::size_t kTipBytes = 127;
inline constexpr std::size_t kBalloonTextBytes = 255;
inline constexpr std::size_t kBalloonTitleBytes = 63;

enum class BalloonIcon { None, Information, Warning, Error };

class Tray {
public:
    virtual ~Tray() = default;
    // Adds the icon, or refreshes it when it is already there (a lost icon comes back).
    virtual void add(const std::string& iconFile, std::string_view tip) = 0;
    virtual void balloon(std::string_view title, std::string_view text, BalloonIcon icon) = 0;
    virtual void remove() = 0;

    // Presses on the icon: left brings up the box, right opens the main menu.
    std::function<void()> onLeftPress;
    std::function<void()> onRightPress;
};

}  // namespace zephyr::tray
