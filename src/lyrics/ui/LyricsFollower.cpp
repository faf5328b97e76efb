// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsFollower.h"

#include "core/BoxLayouts.h"
#include "lyrics/LyricFile.h"
#include "lyrics/LyricLookup.h"
#include "lyrics/LyricOffset.h"
#include "lyrics/ui/LyricsLog.h"
#include "lyrics/ui/LyricsWindow.h"
#include "player/MediaPlayer.h"
#include "settings/Options.h"

namespace zephyr::lyrics::ui {

// Holds the loaded lyric lines in sheet_ and shows those that fit the player's position. startTick
// and playingCheck lead to lookUp, which keeps, clears or loads lyrics; load and loadFile both end
// in take, which fills sheet_ and starts matcher_. From then on matchTick and seeked pass lines
// through show to the box and the window. Whether matcher_ runs is also state: showNoLyrics stops
// it, and seeked does nothing while it is stopped.
LyricsFollower::LyricsFollower(player::MediaPlayer& player, settings::Options& options, LyricsWindowHolder& windows,
                               const LyricFileProbe& files, std::string home, EffectRunner runEffects, QObject* parent)
    : QObject(parent),
      player_(player),
      options_(options),
      windows_(windows),
      files_(files),
      home_(std::move(home)),
      runEffects_(std::move(runEffects)) {
    // A window made while no lyrics are loaded (none found yet, nothing
    // played) is in the no-lyrics state from the start, and says so.
    connect(&windows_, &LyricsWindowHolder::made, this, [this] {
        if (sheet_.empty()) windows_.window().showNoLyrics();
    });
    matcher_.setInterval(200);
    startClock_.setInterval(500);
    playingClock_.setInterval(10000);
    connect(&matcher_, &QTimer::timeout, this, &LyricsFollower::matchTick);
    connect(&startClock_, &QTimer::timeout, this, &LyricsFollower::startTick);
    connect(&playingClock_, &QTimer::timeout, this, &LyricsFollower::playingCheck);
    // Whoever asked for it: the seek bar, the desktop's media keys, anything else.
    connect(&player_, &player::MediaPlayer::seeked, this, &LyricsFollower::seeked);
}

void LyricsFollower::setPlayerWindowOpen(bool open) {
    if (open) {
        matcher_.start();
        startClock_.start();
        playingClock_.start();
        return;
    }
    matcher_.stop();
    startClock_.stop();
    playingClock_.stop();
    sheet_ = LyricSheet();
}

void LyricsFollower::startTick() {
    if (startTickLooksUp(player_.positionText())) lookUp();
}

void LyricsFollower::playingCheck() {
    if (playingCheckLooksUp(player_.playState())) lookUp();
}

// When match gives nothing, nothing is shown anew, so the last line stays up until another one
// matches.
void LyricsFollower::matchTick() {
    // The position is read once a tick: every line is matched against the same second.
    if (const auto shown = sheet_.match(player_.positionText())) show(*shown);
}

void LyricsFollower::seeked(double seconds) {
    // Without lyrics the display says so, and keeps saying it.
    if (!matcher_.isActive() || sheet_.empty()) return;
    show(sheet_.atOrBefore(seconds));
}

void LyricsFollower::show(const ShownLines& shown) {
    // The comparison only spares the log: the box and the window are written on every call, even
    // with the same line.
    if (shown.current != lastShown_)
        qCDebug(lcLyrics).noquote() << "lyric line shown:" << QString::fromStdString(shown.current);
    lastShown_ = shown.current;
    emit boxLyricLine(shown.current);
    windows_.window().showLines(shown.before, shown.current, shown.after);
}

void LyricsFollower::lookUp() {
    const std::string stored = options_.lyricsSong();
    const player::MediaInfo media = player_.media();
    const LyricLookup found =
        lookUpLyrics(media.source, stored, home_, files_, {userFolders_, media.artist, media.title});
    // Stored before the switch because clear(true) writes the same option: for NotLocal and
    // NoLyrics, kMusicPathAfterClearing must be the value that stays.
    if (const auto after = musicPathAfter(found, stored)) options_.setLyricsSong(*after);
    switch (found.outcome) {
    case LookupOutcome::AlreadyLoaded: return;
    case LookupOutcome::NotLocal:
    case LookupOutcome::NoLyrics: clear(true); return;
    case LookupOutcome::Load:
        // The old song's lines leave the sheet, the box and the window before the new file is
        // read, so they do not linger when that file yields no lines.
        sheet_ = LyricSheet();
        emit boxLyricLine({});
        windows_.window().showLines({}, {}, {});
        runEffects_({kBoxControlsWithLyrics});
        load(found.lyricFile);
        return;
    }
}

// With false, the matcher keeps running on an empty sheet and the stored song is left alone.
void LyricsFollower::clear(bool noLyricsState) {
    sheet_ = LyricSheet();
    emit boxLyricLine({});
    if (!noLyricsState) return;
    // Another item was opened: the song named last may come back, and its
    // lines must then load again.
    options_.setLyricsSong(kMusicPathAfterClearing);
    showNoLyrics();
}

void LyricsFollower::showNoLyrics() {
    windows_.window().showNoLyrics();
    runEffects_({kBoxControlsWithoutLyrics});
    // The sheet may still hold lines here; without this stop, the next tick could write one of
    // them over the no-lyrics text.
    matcher_.stop();
}

void LyricsFollower::loadFile(const std::string& path, const std::string& copyTo) {
    sheet_ = LyricSheet();
    LoadedLyricFile loaded = loadLyricFile(path);
    if (!copyTo.empty()) {
        // The bytes are moved out to the copier, which works on another thread. The lines are a
        // separate member and remain for take below.
        if (loaded.whole() && !loaded.lines.empty()) copier_.copy(std::move(*loaded.bytes), copyTo);
        else
            qCInfo(lcLyrics).noquote() << "not copied to" << QString::fromStdString(copyTo) << ":"
                                       << QString::fromStdString(path) << "did not load as lyrics";
    }
    take(std::move(loaded.lines), path);
}

void LyricsFollower::load(const std::string& path) { take(readLyricFile(path), path); }

void LyricsFollower::take(std::vector<std::string> lines, const std::string& path) {
    if (lines.empty()) qCInfo(lcLyrics).noquote() << "no lyric lines read from" << QString::fromStdString(path);
    // The offset is worked into the tags before the sheet is built, so matching and seeking both
    // see moved times. The matcher starts even when there are no lines, which is why seeked also
    // tests for an empty sheet.
    sheet_ = LyricSheet(applyLyricOffset(std::move(lines)));
    matcher_.start();
}

}  // namespace zephyr::lyrics::ui
