#pragma once
#include <QObject>

namespace zephyr::platform {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so the
// shutdown steps (tray icon, working playlist, volume) run as on a normal exit.
void quitOnTerminationSignals(QObject* parent);

}  // namespace zephyr::platform
