// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricCopier.h"

#include "lyrics/ui/LyricsLog.h"
#include "settings/AtomicFile.h"

namespace zephyr::lyrics::ui {

// Hands file writes to a pool of one thread and brings each result back through a queued signal,
// so logging and finished happen on this object's own thread. copy queues a job, the worker emits
// workerDone, and report closes the round.
LyricCopier::LyricCopier(QObject* parent) : QObject(parent) {
    workers_.setMaxThreadCount(1);
    connect(this, &LyricCopier::workerDone, this, &LyricCopier::report, Qt::QueuedConnection);
}

// The jobs hold a bare this, so the pool must be empty before the members go; jobs still queued
// are run too.
LyricCopier::~LyricCopier() { workers_.waitForDone(); }

void LyricCopier::copy(std::string bytes, std::string target) {
    workers_.start([this, bytes = std::move(bytes), target = std::move(target)] {
        std::string problem;
        const bool copied = settings::replaceFileAtomically(target, bytes, &problem);
        emit workerDone(QString::fromStdString(target), copied, QString::fromStdString(problem), QPrivateSignal());
    });
}

void LyricCopier::report(const QString& target, bool copied, const QString& problem) {
    if (copied) qCDebug(lcLyrics).noquote() << "lyrics copied to" << target;
    else qCWarning(lcLyrics).noquote() << "could not copy the lyrics to" << target << ":" << problem;
    emit finished(target, copied);
}

}  // namespace zephyr::lyrics::ui
