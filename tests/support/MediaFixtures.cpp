// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MediaFixtures.h"

#include <QProcess>
#include <QStringList>

namespace zephyr::test {

namespace {
// Makes media files by running ffmpeg on its synthetic lavfi sources. Both makers build an
// argument list and hand it to runFfmpeg, which blocks until ffmpeg ends and reports success only
// for a normal exit with code 0.
bool runFfmpeg(const QStringList& args) {
    QProcess p;
    p.start("ffmpeg", QStringList{"-y", "-v", "error", "-nostdin"} + args);
    // Also false when ffmpeg could not be started. On a timeout the QProcess destructor kills the
    // process.
    if (!p.waitForFinished(60000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
}  // namespace

bool makeTone(const std::filesystem::path& file, const Tone& tone) {
    QStringList args{"-f", "lavfi", "-i",
                     QString("sine=frequency=%1:duration=%2").arg(tone.frequency).arg(tone.seconds)};
    if (!tone.title.empty()) args << "-metadata" << QString("title=%1").arg(QString::fromStdString(tone.title));
    if (!tone.artist.empty()) args << "-metadata" << QString("artist=%1").arg(QString::fromStdString(tone.artist));
    // The output file goes last, after the options that apply to it.
    args << QString::fromStdString(file.string());
    return runFfmpeg(args);
}

bool makeVideo(const std::filesystem::path& file, double seconds) {
    return runFfmpeg({"-f", "lavfi", "-i", QString("testsrc=size=160x120:rate=10:duration=%1").arg(seconds), "-f",
                      "lavfi", "-i", QString("sine=frequency=440:duration=%1").arg(seconds), "-shortest",
                      QString::fromStdString(file.string())});
}

}  // namespace zephyr::test
