// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QWidget>
#include <QWindow>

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

// The drag data of local files (given as paths).
inline void setLocalFiles(QMimeData& data, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
}

// Drops local files (given as paths) on `receiver` at `at`; see sendDrop.
inline bool dropFiles(QObject* receiver, QPointF at, const QStringList& paths) {
    QMimeData data;
    setLocalFiles(data, paths);
    return sendDrop(receiver, at, data);
}

// Drags `data` over the middle of `target`, a part of a shown window, and drops
// it there: both go to the window's native window the way the desktop delivers
// them, so the window itself finds which widget takes them. Returns whether the
// enter was accepted (false too when the window has no native window yet).
inline bool sendDropOver(QWidget* target, const QMimeData& data) {
    QWidget* window = target->window();
    QWindow* native = window->windowHandle();
    if (!native) return false;
    return sendDrop(native, QPointF(target->mapTo(window, target->rect().center())), data);
}

// Drops local files (given as paths) over `target`; see sendDropOver.
inline bool dropFilesOver(QWidget* target, const QStringList& paths) {
    QMimeData data;
    setLocalFiles(data, paths);
    return sendDropOver(target, data);
}

// Drags and drops that carry no local file: plain text, and a link as a browser
// gives it (the address as a URL and as text).
struct FilelessDrops {
    FilelessDrops() {
        text.setText("http://example.com/dropped");
        link.setUrls({QUrl("http://example.com/dropped")});
        link.setText("http://example.com/dropped");
    }
    QMimeData text, link;
};

}  // namespace zephyr::test
