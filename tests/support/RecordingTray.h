// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tray/Tray.h"

#include <string>
#include <vector>

namespace zephyr::test {

// Remembers what was asked of the tray, in order.
class RecordingTray final : public tray::Tray {
public:
    struct Balloon {
        std::string title;
        std::string text;
        tray::BalloonIcon icon;
    };
    // Counts every call, also one made while the icon is already present; only the latest icon and
    // tip are kept.
    void add(const std::string& iconFile, std::string_view tip) override {
        ++adds;
        lastIcon = iconFile;
        lastTip = std::string(tip);
        present = true;
    }
    // Recorded whether or not the icon is present.
    void balloon(std::string_view title, std::string_view text, tray::BalloonIcon icon) override {
        balloons.push_back({std::string(title), std::string(text), icon});
    }
    // The count, last icon, last tip and balloons stay readable after removal.
    void remove() override { present = false; }

    int adds = 0;
    bool present = false;
    std::string lastIcon;
    std::string lastTip;
    std::vector<Balloon> balloons;
};

}  // namespace zephyr::test
