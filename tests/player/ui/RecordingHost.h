/*
 * Turns what the player window tells its host into short strings on one ordered list, so a test
 * can compare both the requests and their sequence. The two const getters answer from public
 * fields the test sets beforehand and leave no entry.
 */
#pragma once
// The command box's side of the player window, recorded.
#include "player/ui/PlayerHost.h"

#include <string>
#include <vector>

namespace zephyr::test {

class RecordingHost : public player::ui::PlayerHost {
public:
    std::string opacity;
    int statusHeight = 0;
    std::string playerOpenFlag = "0";
    // What was asked, in order ("flag 1", "check loop", "skin", "trim", ...).
    std::vector<std::string> calls;

    std::string opacityValue() const override { return opacity; }
    void setPlayerOpenFlag(bool open) override {
        // The field changes first because the log entry is built from it: open gives "1" and then
        // "flag 1".
        playerOpenFlag = open ? "1" : "0";
        calls.push_back("flag " + playerOpenFlag);
    }
    int statusLineHeight() const override { return statusHeight; }
    void clearStatusLine() override { calls.push_back("clear status"); }
    void checkPlayModeItem(std::string_view mode) override { calls.push_back("check " + std::string(mode)); }
    void showNoLyrics() override { calls.push_back("no lyrics"); }
    void closeLyricsWindow() override { calls.push_back("close lyrics"); }
    void redrawCommandBox() override { calls.push_back("redraw"); }
    void trimMemory() override { calls.push_back("trim"); }
    void loadSkin(player::ui::PlayerWindow&) override { calls.push_back("skin"); }
};

}  // namespace zephyr::test
