// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/PowerSaver.h"

#include "player/MediaPlayer.h"

namespace zephyr::tray {

// Connects the desktop's readings to the power-saving rule and the rule's answers to the player.
// Each reading becomes a tick, carryOut() acts on the step it returns, and keepWatches() then
// matches the running watches to the rule's state. The desktop and the player are held by
// reference and must outlive this object. The same unit also holds a plain repeating timer for the
// memory trim.
PowerSaver::PowerSaver(platform::DesktopInput& desktop, player::MediaPlayer& player, std::uint32_t idleLimitMs,
                       QObject* parent)
    : QObject(parent), desktop_(desktop), player_(player), rule_(idleLimitMs) {
    connect(&desktop_, &platform::DesktopInput::inputClockRead, this, [this](platform::InputClock clock) {
        const QPoint at = desktop_.pointer();
        carryOut(rule_.idleTick(clock.nowMs, clock.lastInputMs, player_.playState() == player::PlayState::Playing,
                                {at.x(), at.y()}));
    });
    // A clock that cannot be read ends the tick; the next one tries again.
    connect(&desktop_, &platform::DesktopInput::pointerRead, this, [this](QPoint at) {
        carryOut(rule_.resumeTick({at.x(), at.y()}));
    });
}

void PowerSaver::setOn(bool on) {
    rule_.setOn(on);
    keepWatches();
}

void PowerSaver::carryOut(PowerSaving::Step step) {
    switch (step) {
    case PowerSaving::Step::Pause: player_.pause(); break;
    // Also when the user has started the music again by a key: playing changes nothing then.
    case PowerSaving::Step::Play: player_.play(); break;
    // Returns before keepWatches(), so a tick that asks for nothing leaves the watches alone.
    case PowerSaving::Step::Nothing: return;
    }
    keepWatches();
}

void PowerSaver::keepWatches() {
    desktop_.watchIdle(rule_.idleCheckRunning());
    desktop_.watchPointer(rule_.resumeWatchRunning());
}

TrimSchedule::TrimSchedule(platform::MemoryTrim& memory, int everyMs, QObject* parent)
    : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(everyMs);
    // memory is captured by reference and must live as long as the schedule.
    connect(timer_, &QTimer::timeout, this, [&memory] { memory.trim(); });
}

void TrimSchedule::setOn(bool on) {
    // Starting a running QTimer begins its interval anew, so a repeated setOn(true) would
    // otherwise put off the next trim.
    if (on == timer_->isActive()) return;
    if (on) timer_->start();
    else timer_->stop();
}

bool TrimSchedule::on() const { return timer_->isActive(); }

}  // namespace zephyr::tray
