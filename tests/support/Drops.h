#pragma once
// Drags and drops delivered as the desktop delivers them: a drag-enter, then
// the drop, both as copy actions with the left button held.
#include <QCoreApplication>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QPointF>
#include <QStringList>
#include <QUrl>

namespace zephyr::test {

// Sends a drag-enter and then the drop of `data` to `receiver` at `at`. The drop
// goes even when the enter is refused, so a test can check that it is ignored.
// Returns whether the enter was accepted.
inline bool sendDrop(QObject* receiver, QPointF at, const QMimeData& data) {
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &drop);
    return enter.isAccepted();
}

// Drops local files (given as paths) on `receiver` at `at`; see sendDrop.
inline bool dropFiles(QObject* receiver, QPointF at, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    QMimeData data;
    data.setUrls(urls);
    return sendDrop(receiver, at, data);
}

}  // namespace zephyr::test
