// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinDoubles.h"

#include "skin/SkinLoading.h"
#include "skin/image/Blend.h"

namespace zephyr::skin {

namespace {

// The match is exact, with no rounding slack: a 60 x 77 picture needs a 120 x 154 double, and 120
// x 153 fails.
bool twiceTheSize(const Image& doubled, const Image& plain) {
    return doubled.width == 2 * plain.width && doubled.height == 2 * plain.height;
}

// Each look is judged on its own, so one unusable double leaves the other two in place and a
// button can end up with only some of them.
void button(const SkinFiles& files, DoubleButton& into, const ButtonLook& plain, std::string_view normal,
            std::string_view pressed, std::string_view hover, std::vector<std::string>& broken) {
    into.normal = doublePicture(files, plain.normal, normal, broken);
    into.pressed = doublePicture(files, plain.pressed, pressed, broken);
    into.hover = doublePicture(files, plain.hover, hover, broken);
}

}  // namespace

std::optional<Image> doublePicture(const SkinFiles& files, const std::optional<Image>& plain, std::string_view name,
                                   std::vector<std::string>& broken) {
    // The plain picture gives the size to check against. Without it the double is not even looked
    // for, so it never lands in `broken`.
    if (!plain) return std::nullopt;
    const std::string doubled = doubleName(name);
    // A skin without this double is normal, so this returns before anything is reported; past here
    // the file exists and a failure is worth naming.
    if (!files.has(doubled)) return std::nullopt;
    auto picture = files.picture(doubled);
    if (picture && twiceTheSize(*picture, *plain)) return picture;
    broken.push_back(doubled);
    return std::nullopt;
}

std::string doubleName(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(name) + "@2x";
    return std::string(name.substr(0, dot)) + "@2x" + std::string(name.substr(dot));
}

DoubleLook loadDoubles(LayoutWindow window, const SkinLook& look, const SkinFiles& files) {
    DoubleLook doubles;
    auto& broken = doubles.broken;
    button(files, doubles.mini, look.mini, "_.bmp", "_down.bmp", "_move.bmp", broken);
    button(files, doubles.close, look.close, "x.bmp", "xdown.bmp", "xmove.bmp", broken);
    if (look.layout == LayoutKind::Framed)
        button(files, doubles.max, look.max, "=.bmp", "=down.bmp", "=move.bmp", broken);

    const char* backgroundName = look.layout == LayoutKind::Framed ? "bkg.bmp" : "Zephyr.bmp";
    auto doubled = doublePicture(files, look.background, backgroundName, broken);
    // The button doubles gathered above are kept even when the background has none.
    if (!doubled) return doubles;
    if (const auto place = overlayPlace(window, look.layout)) {
        // The plain overlay is read again for its size. If it cannot be had, the double background
        // is used without one.
        if (const auto plainOverlay = files.overlay(place->file)) {
            // An overlay without a usable double leaves the background plain too.
            const std::string name = doubleName(place->file);
            const auto overlay = files.overlay(name);
            if (!overlay || !twiceTheSize(*overlay, *plainOverlay)) {
                if (overlay) broken.push_back(name);
                return doubles;
            }
            // The place is in plain pixels, so it doubles with the pictures: (10, 5) becomes (20,
            // 10).
            blendOver(*doubled, *overlay, 2 * place->x, 2 * place->y);
        }
    }
    doubles.background = std::move(doubled);
    return doubles;
}

}  // namespace zephyr::skin
