// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/BoxState.h"

#include "text/Utf8.h"

namespace zephyr::commandbox {

// Keeps head and tail in step with the line: "play song.mp3" gives "pl" and ".mp3".
void BoxState::setLine(std::string_view text) {
    if (text == line_) return;
    line_ = std::string(text);
    head_ = text::firstChars(line_, 2);
    tail_ = text::lastChars(line_, 4);
}

}  // namespace zephyr::commandbox
