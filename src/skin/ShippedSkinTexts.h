// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names and descriptions of the skins that ship with the program, as their
// skin.ini files hold them (AppTitle, AppTip), marked so the translation tools
// collect them. The chooser shows every skin's texts through translated(): a
// shipped skin's read in the user's language, any other skin's as written.
#include "core/UserText.h"

#include <array>
#include <string_view>

namespace zephyr::skin {

inline constexpr std::array<std::string_view, 8> kShippedSkinTexts = {
    ZEPHYR_TEXT("Zephyr", "经典蓝"), ZEPHYR_TEXT("Zephyr", "深蓝渐变，Zephyr 的经典外观。"),
    ZEPHYR_TEXT("Zephyr", "简约"),   ZEPHYR_TEXT("Zephyr", "青绿简洁，按钮收在右上角。"),
    ZEPHYR_TEXT("Zephyr", "夜色"),   ZEPHYR_TEXT("Zephyr", "石墨深色，琥珀点缀，夜里看着不刺眼。"),
    ZEPHYR_TEXT("Zephyr", "晴空"),   ZEPHYR_TEXT("Zephyr", "浅色晴空，明亮清爽。"),
};

}  // namespace zephyr::skin
