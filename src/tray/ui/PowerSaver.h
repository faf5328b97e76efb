// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out power saving: hears the desktop's input clock and pointer, asks
// the rule what to do, pauses or plays, and keeps only the watches running
// that the rule's state needs.
#include "platform/MemoryTrim.h"
#include "platform/desktop/DesktopInput.h"
#include "tray/PowerSaving.h"

#include <QObject>
#include <QTimer>

namespace zephyr::player {
class MediaPlayer;
}

namespace zephyr::tray {

class PowerSaver : public QObject {
    Q_OBJECT
public:
    PowerSaver(platform::DesktopInput& desktop, player::MediaPlayer& player, std::uint32_t idleLimitMs = kIdleLimitMs,
               QObject* parent = nullptr);

    void setOn(bool on);
    bool on() const { return rule_.on(); }
    const PowerSaving& rule() const { return rule_; }

private:
    void carryOut(PowerSaving::Step step);
    void keepWatches();

    platform::DesktopInput& desktop_;
    player::MediaPlayer& player_;
    PowerSaving rule_;
};

// The memory trim every few seconds while the menu's "开启加速" is on.
class TrimSchedule : public QObject {
    Q_OBJECT
public:
    static constexpr int kEveryMs = 3000;
    explicit TrimSchedule(platform::MemoryTrim& memory, int everyMs = kEveryMs, QObject* parent = nullptr);
    void setOn(bool on);
    bool on() const;

private:
    QTimer* timer_;
};

}  // namespace zephyr::tray
