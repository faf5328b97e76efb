// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist window with long lists. Filtering 100,000 entries (the model's
// own filter, one keystroke's worth) against Qt's QStringList::filter over the
// same names, with the 20 ms a keystroke may take; and opening the window on a
// 10,000-entry working playlist until it is on screen against a bare list view
// of the same 10,000 names. Medians of alternating runs; ratios to the reference.
#include "Median.h"
#include "player/PlayerSession.h"
#include "player/PlaylistFile.h"
#include "player/LazyMediaPlayer.h"
#include "player/ui/PlaylistModel.h"
#include "player/ui/PlaylistWindow.h"
#include "settings/Options.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace zephyr;
using zephyr::bench::median;

namespace {

std::vector<std::string> paths(int count) {
    std::vector<std::string> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.push_back("/home/user/Music/Artist " + std::to_string(i % 997) + "/Album " + std::to_string(i % 31) + "/" +
                      std::to_string(i) + " Song title number " + std::to_string(i) + ".ogg");
    return out;
}

QStringList names(const std::vector<std::string>& paths) {
    QStringList out;
    for (const auto& p : paths) out << QString::fromStdString(p.substr(p.rfind('/') + 1));
    return out;
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void filtering() {
    const auto entries = paths(100'000);
    const QStringList all = names(entries);
    player::ui::PlaylistModel model;
    model.setEntries(entries);
    std::vector<double> ours, reference;
    const QStringList needles{"title number 4242", "song", "ALBUM 7", "zzz", "9 s"};
    for (int round = 0; round < 10; ++round) {
        for (int side = 0; side < 2; ++side) {
            const QString& needle = needles[round % needles.size()];
            QElapsedTimer t;
            if ((round + side) % 2 == 0) {
                t.start();
                model.setFilter(needle);
                ours.push_back(ms(t));
                model.setFilter({});
            } else {
                t.start();
                const QStringList hit = all.filter(needle, Qt::CaseInsensitive);
                reference.push_back(ms(t));
                if (hit.size() < 0) std::abort();
            }
        }
    }
    std::printf(
        "filter 100000 entries: %.2f ms (QStringList::filter %.2f ms, ratio %.2f; a keystroke may take 20 ms)\n",
        median(ours), median(reference), median(ours) / median(reference));
}

void opening(const std::filesystem::path& folder) {
    const auto entries = paths(10'000);
    const auto list = folder / "playlist.m3u";
    player::writeWorkingPlaylist(list, entries);
    player::LazyMediaPlayer engine;  // never plays here, so the engine never loads
    settings::Options options;
    player::PlayerSession session(engine, options);
    const QStringList shown = names(entries);
    std::vector<double> ours, reference;
    for (int round = 0; round < 8; ++round) {
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer t;
            if ((round + side) % 2 == 0) {
                t.start();
                player::ui::PlaylistWindow window(session, options, list);
                window.showWindow();
                if (!QTest::qWaitForWindowExposed(&window)) std::abort();
                QCoreApplication::processEvents();
                ours.push_back(ms(t));
            } else {
                t.start();
                QStringListModel model(shown);
                QListView view;
                view.setUniformItemSizes(true);
                view.setModel(&model);
                view.resize(360, 420);
                view.show();
                if (!QTest::qWaitForWindowExposed(&view)) std::abort();
                QCoreApplication::processEvents();
                reference.push_back(ms(t));
            }
        }
    }
    std::printf("open the window on 10000 entries: %.2f ms (bare list view %.2f ms, ratio %.2f)\n", median(ours),
                median(reference), median(ours) / median(reference));
}

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zephyr-bench-playlist.XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    // The window stores its place: in a settings file of this run, never the user's.
    ::setenv("windir", folder.c_str(), 1);
    QApplication app(argc, argv);
    filtering();
    opening(folder);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
