// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One installed application as the box's list shows and finds it.
#include <string>

namespace zephyr::platform {

struct ApplicationEntry {
    std::string desktopId;    // "org.example.App.desktop": the entry's name among the data folders
    std::string desktopFile;  // the file it was read from
    std::string name;         // in the user's language
    std::string genericName;  // "" when none
    std::string keywords;     // ';'-separated, in the user's language
    std::string iconName;     // a theme icon name or an absolute path; "" when none
    // The Chinese name when the user's language shows another one ("" when none):
    // the box's users look for 微信 whatever the locale says.
    std::string chineseName;
    // Pinyin of the name (or of the Chinese name), one syllable a word, no tone
    // marks; "" for a name with no Han characters.
    std::string pinyin;
    bool operator==(const ApplicationEntry&) const = default;
};

}  // namespace zephyr::platform
