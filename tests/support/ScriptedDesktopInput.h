// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop whose hot key, input clock and pointer the test drives: it records
// what was grabbed and which watches run, and a test emits the readings.
#include "platform/desktop/DesktopInput.h"
#include "platform/MemoryTrim.h"

namespace zephyr::test {

class ScriptedDesktopInput final : public platform::DesktopInput {
public:
    bool grabHotKey() override {
        ++grabs;
        grabbed = grabWorks;
        return grabWorks;
    }
    void releaseHotKey() override { grabbed = false; }
    void watchIdle(bool on) override { watchingIdle = on; }
    void watchPointer(bool on) override { watchingPointer = on; }
    QPoint pointer() const override { return at; }

    // The readings as the real desktop would send them, each only while its watch runs.
    void idleFor(std::uint32_t ms, std::uint32_t nowMs = 1'000'000) {
        if (watchingIdle) emit inputClockRead({nowMs, nowMs - ms});
    }
    void movePointer(QPoint to) {
        at = to;
        if (watchingPointer) emit pointerRead(at);
    }
    void stayPointer() {
        if (watchingPointer) emit pointerRead(at);
    }
    void pressHotKey() {
        if (grabbed) emit hotKeyPressed();
    }

    bool grabWorks = true;
    bool grabbed = false;
    int grabs = 0;
    bool watchingIdle = false;
    bool watchingPointer = false;
    QPoint at{100, 100};
};

class CountingMemoryTrim final : public platform::MemoryTrim {
public:
    void trim() override { ++trims; }
    int trims = 0;
};

}  // namespace zephyr::test
