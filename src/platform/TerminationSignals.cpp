// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zephyr::platform {

namespace {
// Made once and kept for the life of the process: a signal that comes while
// the program is already ending lands here and is never read.
int signalPipe[2] = {-1, -1};

void onSignal(int signalNumber) {
    // The interrupted code may be about to read errno; a full pipe must not block.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] auto n = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

bool catchSignals() {
    if (signalPipe[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return false;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    return true;
}

// The signal numbers waiting in the pipe, handed to `each`.
template <typename F>
void drain(F each) {
    char bytes[16];
    ssize_t n;
    while ((n = ::read(signalPipe[1], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i) each(static_cast<unsigned char>(bytes[i]));
}
}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (!catchSignals()) return;
    drain([](int) {});  // caught while nobody was there to answer
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { drain([this](int s) { emit received(s); }); });
}

}  // namespace zephyr::platform
