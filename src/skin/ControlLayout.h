// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each window's controls sit, in twips, in one table. The windows take
// their places from it and so do the tests, so a place is written once.
#include <optional>
#include <span>
#include <string_view>

namespace zephyr::skin {

// The two arrangements of a skin: framed (a title band, the designed places)
// when its folder holds "bkg.bmp", compact (buttons flush in the corner, no
// full-screen button) otherwise. The program's own look is framed.
enum class LayoutKind { Framed, Compact };

enum class LayoutWindow { CommandBox, Player, Lyrics };

enum class Control {
    BoxLine,
    BoxOk,
    BoxIcon,
    BoxMode,
    BoxLyric,
    BoxMini,
    BoxClose,
    PlayerBar,
    PlayerIcon,
    PlayerTitle,
    PlayerTime,
    PlayerMini,
    PlayerMax,
    PlayerClose,
    LyricsTitle,
    LyricsBefore,
    LyricsCurrent,
    LyricsAfter,
    LyricsMini,
    LyricsClose,
};

struct WindowPlan {
    LayoutWindow window;
    std::string_view objectName;
    int width;
    int height;
    // Where the window first stands; none when it is placed by the screen.
    std::optional<int> left;
    std::optional<int> top;
};

struct ControlPlace {
    Control control;
    LayoutWindow window;
    std::string_view objectName;
    int left;
    int top;
    // None where the control sizes itself (to its text or picture).
    std::optional<int> width;
    std::optional<int> height;
};

class ControlLayout {
public:
    ControlLayout(std::span<const WindowPlan> windows, std::span<const ControlPlace> controls)
        : windows_(windows), controls_(controls) {}

    const WindowPlan& window(LayoutWindow which) const;
    const ControlPlace& place(Control which) const;
    std::span<const WindowPlan> windows() const { return windows_; }
    std::span<const ControlPlace> controls() const { return controls_; }

private:
    std::span<const WindowPlan> windows_;
    std::span<const ControlPlace> controls_;
};

const ControlLayout& layoutFor(LayoutKind kind);

// Where a window's shared overlay picture is blended into its background, in
// pixels from its top-left corner; none for a window without one (the player).
struct OverlayPlace {
    std::string_view file;  // in skin/other
    int x;
    int y;
};
std::optional<OverlayPlace> overlayPlace(LayoutWindow window, LayoutKind kind);

// The word of the box's title overlay stands on this row, in pixels from the
// overlay's top (the row just below its capitals), as make-skins.py draws it.
inline constexpr int kTitleBaseline = 14;

// The mode caption stands on the title's baseline: its top in pixels for a
// font that rises `ascent` pixels above its baseline (its left is the table's).
int modeCaptionTop(LayoutKind kind, int ascent);

}  // namespace zephyr::skin
