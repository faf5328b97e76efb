// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ControlLayout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zephyr::skin {

namespace {

using enum LayoutWindow;
using enum Control;

constexpr std::array kDesignedWindows{
    WindowPlan{CommandBox, "Form1", 5100, 1500, 255, 5160},
    WindowPlan{Player, "Form2", 5100, 1500, std::nullopt, std::nullopt},
    WindowPlan{Lyrics, "LrcShow", 5100, 1500, 6615, 5190},
};

constexpr std::array kDesignedControls{
    ControlPlace{BoxLine, CommandBox, "Text5", 300, 840, 3450, 310},
    ControlPlace{BoxOk, CommandBox, "Command1", 3840, 840, 975, 325},
    ControlPlace{BoxIcon, CommandBox, "Image2", 0, 0, 1095, 375},
    // Its top follows the title's baseline for its font (modeCaptionTop).
    ControlPlace{BoxMode, CommandBox, "Label4", 1150, 150, std::nullopt, std::nullopt},
    // One line of its font high, measured at start-up.
    ControlPlace{BoxLyric, CommandBox, "Label5", 240, 480, 4575, std::nullopt},
    ControlPlace{BoxMini, CommandBox, "mini", 4200, 120, std::nullopt, std::nullopt},
    ControlPlace{BoxClose, CommandBox, "close1", 4650, 120, std::nullopt, std::nullopt},
    ControlPlace{PlayerBar, Player, "w1", 150, 645, 4815, 675},
    ControlPlace{PlayerIcon, Player, "Image1", 100, 90, 300, 300},
    ControlPlace{PlayerTitle, Player, "Label1", 405, 160, 3255, 185},
    // Over the right end of the bar, where the bar leaves room for it, on the
    // row of its buttons (the bar's 20-pixel row 20 pixels below its top).
    ControlPlace{PlayerTime, Player, "Label5", 3360, 945, 1455, 300},
    ControlPlace{PlayerMini, Player, "mini", 3800, 120, std::nullopt, std::nullopt},
    ControlPlace{PlayerMax, Player, "Max", 4200, 120, std::nullopt, std::nullopt},
    ControlPlace{PlayerClose, Player, "close1", 4650, 120, std::nullopt, std::nullopt},
    ControlPlace{LyricsTitle, Lyrics, "Label4", 150, 160, 3975, 180},
    ControlPlace{LyricsBefore, Lyrics, "Label1", 120, 650, 4815, 185},
    ControlPlace{LyricsCurrent, Lyrics, "Label2", 120, 880, 4815, 185},
    ControlPlace{LyricsAfter, Lyrics, "Label3", 120, 1150, 4815, 185},
    ControlPlace{LyricsMini, Lyrics, "mini", 4200, 120, std::nullopt, std::nullopt},
    ControlPlace{LyricsClose, Lyrics, "close1", 4650, 120, std::nullopt, std::nullopt},
};

const ControlLayout kDesigned{kDesignedWindows, kDesignedControls};

// The compact arrangement moves what sits in the title band; the rest stays.
constexpr std::array kCompactMoves{
    ControlPlace{BoxMode, CommandBox, "Label4", 1150, 70, std::nullopt, std::nullopt},
    ControlPlace{BoxMini, CommandBox, "mini", 4095, 0, std::nullopt, std::nullopt},
    ControlPlace{BoxClose, CommandBox, "close1", 4515, 0, std::nullopt, std::nullopt},
    // The compact title band is 20 pixels high with a rim and a line below:
    // the icon is smaller to lie inside it, and the title line is centred on
    // it, clear of the icon.
    ControlPlace{PlayerIcon, Player, "Image1", 30, 30, 240, 240},
    ControlPlace{PlayerTitle, Player, "Label1", 315, 30, 3255, 185},
    ControlPlace{PlayerMini, Player, "mini", 4095, 0, std::nullopt, std::nullopt},
    ControlPlace{PlayerClose, Player, "close1", 4515, 0, std::nullopt, std::nullopt},
    ControlPlace{LyricsTitle, Lyrics, "Label4", 120, 30, 3975, 180},
    ControlPlace{LyricsMini, Lyrics, "mini", 4095, 0, std::nullopt, std::nullopt},
    ControlPlace{LyricsClose, Lyrics, "close1", 4515, 0, std::nullopt, std::nullopt},
};

constexpr auto kCompactControls = [] {
    auto controls = kDesignedControls;
    for (auto& place : controls)
        for (const auto& moved : kCompactMoves)
            if (moved.control == place.control) place = moved;
    return controls;
}();

const ControlLayout kCompact{kDesignedWindows, kCompactControls};

}  // namespace

const WindowPlan& ControlLayout::window(LayoutWindow which) const {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.window == which; });
    if (it == windows_.end()) throw std::out_of_range("window missing from the control layout");
    return *it;
}

const ControlPlace& ControlLayout::place(Control which) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.control == which; });
    if (it == controls_.end()) throw std::out_of_range("control missing from the control layout");
    return *it;
}

const ControlLayout& layoutFor(LayoutKind kind) {
    switch (kind) {
    case LayoutKind::Framed: return kDesigned;
    case LayoutKind::Compact: return kCompact;
    }
    return kDesigned;
}

std::optional<OverlayPlace> overlayPlace(LayoutWindow window, LayoutKind kind) {
    switch (window) {
    case CommandBox:
        return kind == LayoutKind::Framed ? OverlayPlace{"title.png", 5, 4} : OverlayPlace{"title.png", 1, 0};
    case Lyrics: return OverlayPlace{"LrcShow.png", 1, 2};
    case Player: break;
    }
    return std::nullopt;
}

int modeCaptionTop(LayoutKind kind, int ascent) {
    const auto title = overlayPlace(CommandBox, kind);
    return (title ? title->y : 0) + kTitleBaseline - ascent;
}

}  // namespace zephyr::skin
