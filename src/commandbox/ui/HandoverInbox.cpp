// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/HandoverInbox.h"

#include "commandbox/HandoverRules.h"
#include "platform/handover/HandoverLog.h"

namespace zephyr::commandbox {

HandoverInbox::HandoverInbox(QObject* parent) : QObject(parent) {
    handoverTimer_.setInterval(20);
    handoverTimer_.setSingleShot(true);
    balloonTimer_.setInterval(1000);
    balloonTimer_.setSingleShot(true);
    connect(&handoverTimer_, &QTimer::timeout, this, &HandoverInbox::actOnNext);
    connect(&balloonTimer_, &QTimer::timeout, this, &HandoverInbox::announceAlreadyRunning);
}

void HandoverInbox::receive(const std::string& executeString) {
    if (auto text = handOverTextOf(executeString); text && !text->empty()) queue(*text);
    handoverTimer_.start();
}

void HandoverInbox::receiveCommandLine(const std::string& commandLine) {
    // A line of nothing but quotes leaves nothing to act on: the timer then
    // finds the queue empty, as after a "Count".
    if (const std::string text = withoutQuotes(commandLine); !text.empty()) queue(text);
    handoverTimer_.start();
}

// Copies started together hand over faster than the timer acts: each text
// waits its turn.
void HandoverInbox::queue(const std::string& text) {
    qCDebug(platform::lcHandover).noquote() << "hand-over queued:" << QString::fromStdString(text);
    pending_.push_back(text);
    handoverTimer_.start();
}

void HandoverInbox::actOnNext() {
    handoverTimer_.stop();
    const std::string next = pendingText();
    if (onHandoverTimer(next) == HandoverTimerOutcome::RunHandover) {
        pending_.pop_front();
        balloonTimer_.stop();
        // The rest get their own rounds, also while this one's action waits in a dialog.
        if (!pending_.empty()) handoverTimer_.start();
        qCDebug(platform::lcHandover).noquote() << "hand-over acted on:" << QString::fromStdString(next);
        emit actOn(next);
    } else {
        balloonTimer_.start();
    }
}

void HandoverInbox::announceAlreadyRunning() {
    balloonTimer_.stop();
    if (pending_.empty()) emit alreadyRunning();
}

}  // namespace zephyr::commandbox
