/*
 * Loads an engine module from a file and lets tests wait while Qt events keep running. Loading
 * gives null if the library or its factory symbol is missing. Both waits alternate event
 * processing with 5 ms sleeps; the conditional one tests its condition before the deadline, so an
 * already true condition succeeds even with no time.
 */
#include "EngineSupport.h"

#include "player/MediaPlayerModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>

namespace zephyr::test {

std::unique_ptr<player::MediaPlayer> loadEngine(const QString& modulePath) {
    QLibrary module(modulePath);
    if (!module.load()) return nullptr;
    auto create = reinterpret_cast<player::MediaPlayerFactory>(module.resolve(player::kMediaPlayerFactorySymbol));
    return std::unique_ptr<player::MediaPlayer>(create ? create() : nullptr);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
    return true;
}

void runEventsFor(std::chrono::milliseconds duration) {
    QDeadlineTimer deadline(duration);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
}

}  // namespace zephyr::test
