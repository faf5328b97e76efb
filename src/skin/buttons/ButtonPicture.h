#pragma once
// The push buttons' built-in picture: 9 x 84 pixels, four strips of 9 x 21, one
// per look, cut into nine parts and stretched to any button size.
#include <array>
#include <cstdint>

namespace zephyr::skin {

// The strip index of each look, top to bottom in the picture.
enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
inline constexpr int kButtonStates = 4;

inline constexpr int kPictureWidth = 9;
inline constexpr int kStripHeight = 21;
inline constexpr int kPictureHeight = kStripHeight * kButtonStates;

// 0xRRGGBB, row by row.
using PictureTable = std::array<std::uint32_t, kPictureWidth * kPictureHeight>;
const PictureTable& buttonPicture();
inline std::uint32_t buttonPixel(int x, int y) { return buttonPicture()[y * kPictureWidth + x]; }

struct SliceRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const SliceRect&, const SliceRect&) = default;
};
struct Slice {
    SliceRect destination;
    SliceRect source;  // in the whole picture
    friend bool operator==(const Slice&, const Slice&) = default;
};

// How a width x height button is drawn from a strip, in drawing order: the
// corners keep their size, edges and face stretch. Pieces of a button too
// small for the corners come out empty or negative; drawing skips those.
std::array<Slice, 9> sliceButton(int width, int height, ButtonState state);

}  // namespace zephyr::skin
