// SPDX-License-Identifier: GPL-3.0-or-later
// First play of a local MP3 through the player (module loaded on first use,
// engine started, file opened: setUrl -> playState 3), against the mpv player
// itself starting the same file (process start -> its "playing" message), in
// one run. Also the same setUrl once the engine is loaded.
//
// Each first-play sample runs in a fresh child process, so libmpv is really
// loaded each time; the program's own start-up is not counted, as it is
// already running when the user first plays something.
#include "player/LazyMediaPlayer.h"
#include "Median.h"
#include "Quick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zephyr::player;

namespace {

const int kSamples = zephyr::bench::rounds(7);

// Milliseconds from setUrl to playing; -1 when it never played.
double timeToPlaying(QCoreApplication& app, MediaPlayer& player, const QString& file) {
    QElapsedTimer clock;
    clock.start();
    player.setUrl(file.toStdString());
    double ms = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (player.playState() == PlayState::Playing) {
            ms = clock.nsecsElapsed() / 1e6;
            app.exit();
        } else if (clock.elapsed() > 20000) {
            app.exit();
        }
    });
    poll.start(1);
    app.exec();
    return ms;
}

double mpvStart(const QString& file) {
    QProcess mpv;
    QElapsedTimer clock;
    clock.start();
    mpv.start("mpv", {"--no-config", "--ao=null", "--vo=null", "--term-playing-msg=PLAYING", file});
    QByteArray out;
    while (!out.contains("PLAYING\n") && clock.elapsed() < 20000) {
        mpv.waitForReadyRead(20000);
        out += mpv.readAllStandardOutput();
    }
    const double ms = out.contains("PLAYING\n") ? clock.nsecsElapsed() / 1e6 : -1;
    mpv.kill();
    mpv.waitForFinished();
    return ms;
}

using zephyr::bench::median;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString module = ZEPHYR_MPV_MODULE;

    if (args.size() == 3 && args[1] == "--first-play") {
        LazyMediaPlayer player(module);
        std::printf("%.3f\n", timeToPlaying(app, player, args[2]));
        return 0;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("song.mp3");
    if (QProcess::execute("ffmpeg", {"-y", "-v", "error", "-nostdin", "-f", "lavfi", "-i", "sine=duration=30", file}) !=
        0) {
        std::fprintf(stderr, "ffmpeg could not make the test file\n");
        return 1;
    }

    std::vector<double> first, reference, warm;
    for (int i = 0; i < kSamples; ++i) {
        QProcess child;
        child.start(app.applicationFilePath(), {"--first-play", file});
        child.waitForFinished(30000);
        first.push_back(child.readAllStandardOutput().trimmed().toDouble());
        reference.push_back(mpvStart(file));
    }
    {
        LazyMediaPlayer player(module);
        timeToPlaying(app, player, file);  // loads the engine
        for (int i = 0; i < kSamples; ++i) warm.push_back(timeToPlaying(app, player, file));
    }

    const double f = median(first), r = median(reference), w = median(warm);
    std::printf("first play, setUrl -> playing (module load included): %7.1f ms\n", f);
    std::printf("engine loaded,  setUrl -> playing:                    %7.1f ms\n", w);
    std::printf("mpv --no-config --ao=null --vo=null, start -> playing: %7.1f ms\n", r);
    std::printf("ratio first play / mpv: %.2f (target <= 1.2)\n", f / r);
    std::printf("ratio loaded / mpv:     %.2f\n", w / r);
    return 0;
}
