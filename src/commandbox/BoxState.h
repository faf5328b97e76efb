// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command box shows and keeps, as the interpreter sees it. The window
// mirrors these into its controls after each handler.
#include <string>
#include <string_view>

namespace zephyr::commandbox {

class BoxState {
public:
    // The typed line. Setting a different text recomputes the line head and
    // tail; setting the same text again changes nothing (as a text box fires no
    // change for it), so a tail set by the music mode survives.
    const std::string& line() const { return line_; }
    void setLine(std::string_view text);

    // The first two characters of the line.
    const std::string& lineHead() const { return head_; }
    // The last four characters of the line (the whole line when shorter), or
    // what the music mode put there since the line last changed.
    const std::string& lineTail() const { return tail_; }
    void overrideLineTail(std::string_view tail) { tail_ = std::string(tail); }

    std::string modeCaption;   // "" or one of the four mode captions
    std::string lyricLine;     // the box's lyric line
    std::string opacityValue;  // as typed or stored, e.g. "180"
    bool playerOpen = false;   // the player window exists
    bool lyricsOpen = false;   // the lyrics window exists

private:
    std::string line_;
    std::string head_;
    std::string tail_;
};

}  // namespace zephyr::commandbox
