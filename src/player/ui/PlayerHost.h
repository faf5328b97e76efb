#pragma once
// What the player window needs of the rest of the program (the command box
// keeps the shared flags and the status line; the lyrics and skin pieces live
// elsewhere). The command box implements it.
#include <string>
#include <string_view>

namespace zephyr::player::ui {

class PlayerWindow;

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // The command box's opacity value (the text last set from "TM" or the transparency command).
    virtual std::string opacityValue() const = 0;
    // The player-open flag: "1" while the player window exists, "0" after.
    virtual void setPlayerOpenFlag(bool open) = 0;
    // Height in pixels of the command box's status (lyric) line; 0 or less: unknown.
    virtual int statusLineHeight() const = 0;
    // Empties the command box's status line.
    virtual void clearStatusLine() = 0;
    // Check mark on the play-mode menu item of a mode: "loop" (RPlay), "shuffle" (RndPlay).
    virtual void checkPlayModeItem(std::string_view mode) = 0;
    // The parts of the no-lyrics state outside this window: the lyrics window's
    // lines and the command box's controls.
    virtual void showNoLyrics() = 0;
    // Destroys the lyrics window, when it exists.
    virtual void closeLyricsWindow() = 0;
    virtual void redrawCommandBox() = 0;
    // The memory trim.
    virtual void trimMemory() = 0;
    // The skin's pictures and places for this window.
    virtual void loadSkin(PlayerWindow& window) = 0;
};

}  // namespace zephyr::player::ui
