// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Power saving: after some minutes without keyboard or mouse while music
// plays, the music pauses; the first move of the pointer brings it back.
// Three states: off (nothing watched), watching for idleness, and paused by
// idleness, waiting for the pointer. Keys never end such a pause.
#include <cstdint>

namespace zephyr::tray {

struct PointerSpot {
    int x = 0;
    int y = 0;
    friend bool operator==(const PointerSpot&, const PointerSpot&) = default;
};

// Five minutes, as the menu item promises.
inline constexpr std::uint32_t kIdleLimitMs = 5 * 60 * 1000;

// Milliseconds since the last input on a clock that wraps at 2^32 (about 49.7 days).
constexpr std::uint32_t idleMillis(std::uint32_t nowMs, std::uint32_t lastInputMs) { return nowMs - lastInputMs; }

class PowerSaving {
public:
    // What the player is to do after a tick.
    enum class Step { Nothing, Pause, Play };

    explicit PowerSaving(std::uint32_t idleLimitMs = kIdleLimitMs) : idleLimitMs_(idleLimitMs) {}

    // The menu's switch. Off stops the idle check; a pause already waiting for
    // the pointer keeps waiting and still ends with the music playing.
    void setOn(bool on);
    bool on() const { return on_; }

    // The once-a-second idle check, with the input clock and where the pointer
    // stands (remembered when the music pauses).
    Step idleTick(std::uint32_t nowMs, std::uint32_t lastInputMs, bool playing, PointerSpot pointer);
    // The once-a-second pointer watch during a pause.
    Step resumeTick(PointerSpot pointer);

    bool idleCheckRunning() const { return idleCheck_; }
    bool resumeWatchRunning() const { return resumeWatch_; }

private:
    std::uint32_t idleLimitMs_;
    bool on_ = false;
    bool idleCheck_ = false;
    bool resumeWatch_ = false;
    PointerSpot pausedAt_;
};

}  // namespace zephyr::tray
