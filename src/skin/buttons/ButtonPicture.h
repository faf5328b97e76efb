// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The push buttons' built-in picture: 9 x 84 pixels, four strips of 9 x 21, one
// per look, cut into nine parts and stretched to any button size.
#include <array>
#include <cstdint>

namespace zephyr::skin {

// The strip index of each look, top to bottom in the picture.
enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
inline constexpr int kButtonStates = 4;

inline constexpr int kButtonPictureWidth = 9;
inline constexpr int kButtonStripHeight = 21;
inline constexpr int kButtonPictureHeight = kButtonStripHeight * kButtonStates;

// 0xRRGGBB, row by row.
using ButtonPictureTable = std::array<std::uint32_t, kButtonPictureWidth * kButtonPictureHeight>;
const ButtonPictureTable& buttonPicture();
inline std::uint32_t buttonPixel(int x, int y) { return buttonPicture()[y * kButtonPictureWidth + x]; }

struct ButtonSliceRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ButtonSliceRect&, const ButtonSliceRect&) = default;
};
struct ButtonSlice {
    ButtonSliceRect destination;
    ButtonSliceRect source;  // in the whole picture
    friend bool operator==(const ButtonSlice&, const ButtonSlice&) = default;
};

// How a width x height button is drawn from a strip, in drawing order: the
// corners keep their size, edges and face stretch. Pieces of a button too
// small for the corners come out empty or negative; drawing skips those.
std::array<ButtonSlice, 9> sliceButton(int width, int height, ButtonState state);

}  // namespace zephyr::skin
