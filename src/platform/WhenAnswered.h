// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asynchronous D-Bus calls: the answer handled in the event loop, so the
// windows never wait for a slow or absent service.
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>

namespace zephyr::platform {

// Runs `then` with the reply once the call is answered or has failed; nothing
// runs when `owner` is gone by then.
template <typename Then>
void whenAnswered(QObject* owner, const QDBusPendingCall& call, Then then) {
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, then] {
        watcher->deleteLater();
        then(*watcher);
    });
}

}  // namespace zephyr::platform
