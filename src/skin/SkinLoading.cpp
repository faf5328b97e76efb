// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinLoading.h"

#include "skin/image/Blend.h"

#include <charconv>

namespace zephyr::skin {

namespace {

// Each step either loads what it names or ends the loading.
class Steps {
public:
    explicit Steps(const SkinFiles& files) : files_(files) {}

    bool picture(std::optional<Image>& into, std::string_view name) {
        auto loaded = files_.picture(name);
        if (!loaded) return false;
        into = std::move(loaded);
        return true;
    }
    // The normal picture, then the pressed one, then the hover one.
    bool button(ButtonLook& into, std::string_view normal, std::string_view pressed, std::string_view hover) {
        return picture(into.normal, normal) && picture(into.pressed, pressed) && picture(into.hover, hover);
    }
    // The layout's background and places: the framed layout takes its
    // background first, the compact one its places first.
    bool backgroundAndPlaces(SkinLook& look) {
        if (look.layout == LayoutKind::Framed) {
            if (!picture(look.background, "bkg.bmp")) return false;
            look.placed = true;
            return true;
        }
        look.placed = true;
        return picture(look.background, "Zephyr.bmp");
    }
    bool miniAndClose(SkinLook& look) {
        return button(look.mini, "_.bmp", "_down.bmp", "_move.bmp") &&
               button(look.close, "x.bmp", "xdown.bmp", "xmove.bmp");
    }
    // An overlay that is missing or does not decode is simply not drawn.
    void overlay(SkinLook& look, LayoutWindow window) {
        const auto place = overlayPlace(window, look.layout);
        if (!look.background || !place) return;
        const auto picture = files_.overlay(place->file);
        if (!picture) return;
        blendOver(*look.background, *picture, place->x, place->y);
    }

private:
    const SkinFiles& files_;
};

void loadBox(SkinLook& look, Steps& steps) {
    if (!steps.miniAndClose(look) || !steps.backgroundAndPlaces(look)) return;
    steps.overlay(look, LayoutWindow::CommandBox);
    look.complete = true;
}

void loadPlayer(SkinLook& look, Steps& steps) {
    // The full-screen button's pictures come between the framed background
    // and the places.
    if (look.layout == LayoutKind::Framed) {
        if (!steps.picture(look.background, "bkg.bmp")) return;
        if (!steps.button(look.max, "=.bmp", "=down.bmp", "=move.bmp")) return;
        look.placed = true;
    } else if (!steps.backgroundAndPlaces(look)) {
        return;
    }
    if (!steps.miniAndClose(look)) return;
    look.complete = true;
}

void loadLyrics(SkinLook& look, Steps& steps) {
    if (!steps.backgroundAndPlaces(look) || !steps.miniAndClose(look)) return;
    steps.overlay(look, LayoutWindow::Lyrics);
    look.complete = true;
}

}  // namespace

std::optional<std::uint32_t> parseTextColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

SkinLook loadSkin(LayoutWindow window, const SkinFiles& files, Doubles doubles) {
    SkinLook look;
    // Only "bkg.bmp" decides the layout, whatever else the folder holds.
    look.layout = files.has("bkg.bmp") ? LayoutKind::Framed : LayoutKind::Compact;
    Steps steps(files);
    switch (window) {
    case LayoutWindow::CommandBox: loadBox(look, steps); break;
    case LayoutWindow::Player: loadPlayer(look, steps); break;
    case LayoutWindow::Lyrics: loadLyrics(look, steps); break;
    }
    // Light text on a light background left from the skin before cannot be read.
    if (look.background) look.textColor = parseTextColor(files.description("TextColor")).value_or(kPlainTextColor);
    if (doubles == Doubles::Load) look.doubles = loadDoubles(window, look, files);
    return look;
}

}  // namespace zephyr::skin
