#include "player/MediaPlayer.h"

#include <cmath>
#include <cstdio>

namespace zephyr::player {

std::string formatMinutesSeconds(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also catches NaN
    const long total = static_cast<long>(std::floor(seconds));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

}  // namespace zephyr::player
