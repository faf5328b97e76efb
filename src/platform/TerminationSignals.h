// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

namespace zephyr::platform {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, `kill`, Ctrl+C) into
// a signal on the event loop, so the program can end as its own exit does.
// The handler only writes one byte to a socket pair: whatever the program was
// doing (a settings write, say) finishes first, and the answer runs on the
// user-interface thread. One object at a time. Once caught, the signals stay
// caught: one that comes after the object is gone (the program is ending) is
// absorbed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);

signals:
    // Once per signal caught; the receiver decides what a repeat means.
    void received(int signalNumber);
};

}  // namespace zephyr::platform
