// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What second copies hand over, waiting its turn. An execute string only
// queues its text and starts the short hand-over timer; the text is acted on
// when the timer fires, after the second copy has had its answer. A hand-over
// with nothing to act on is answered by the already-running balloon a second
// later, unless a text arrives in between.
#include <QObject>
#include <QTimer>
#include <deque>
#include <string>

namespace zephyr::commandbox {

class HandoverInbox : public QObject {
    Q_OBJECT
public:
    explicit HandoverInbox(QObject* parent = nullptr);

    // A second copy's execute string ("Count" or "CommandLine=...").
    void receive(const std::string& executeString);
    // The text on this copy's own command line, quotes removed, then the timer.
    void receiveCommandLine(const std::string& commandLine);

    // The text next in line; "" when none waits.
    std::string pendingText() const { return pending_.empty() ? std::string() : pending_.front(); }
    bool balloonPending() const { return balloonTimer_.isActive(); }

signals:
    // Time to act on a handed-over text.
    void actOn(const std::string& text);
    // A second copy was started with nothing to hand over.
    void alreadyRunning();

private:
    void queue(const std::string& text);
    void actOnNext();
    void announceAlreadyRunning();

    std::deque<std::string> pending_;  // oldest first
    QTimer handoverTimer_;
    QTimer balloonTimer_;
};

}  // namespace zephyr::commandbox
