// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the bytes of a loaded lyric file beside the playing song, away from
// the interface thread. Each copy replaces the file of its name in one step (a
// temporary file in the same folder, flushed, then renamed over it), so a
// crash or a full disk leaves the old file whole. Copies run one at a time in
// the order they were asked for: the last one asked for is the one that stays.
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <string>

namespace zephyr::lyrics::ui {

class LyricCopier : public QObject {
    Q_OBJECT
public:
    explicit LyricCopier(QObject* parent = nullptr);
    // Waits for the copy under way: a copy once started is finished.
    ~LyricCopier() override;

    void copy(std::string bytes, std::string target);

signals:
    // On the interface thread, once the copy to `target` is in place (`copied`)
    // or has failed (then logged under zephyr.lyrics).
    void finished(const QString& target, bool copied);
    // From the worker to the interface thread.
    void workerDone(const QString& target, bool copied, const QString& problem, QPrivateSignal);

private:
    void report(const QString& target, bool copied, const QString& problem);

    QThreadPool workers_;
};

}  // namespace zephyr::lyrics::ui
