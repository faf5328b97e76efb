#pragma once
// A widget's place and size given in twips, as the window layouts are written.
#include "core/Twips.h"

#include <QRect>

namespace zephyr::skin {

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace zephyr::skin
