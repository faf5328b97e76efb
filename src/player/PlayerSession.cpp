// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerSession.h"

#include "player/ControlRules.h"
#include "player/MediaPlayer.h"
#include "player/PlayerWindowRules.h"
#include "settings/Options.h"

namespace zephyr::player {

namespace {
// Passes commands from the program's controls to the media engine, and turns the engine's signals
// into a title line and volume news for listeners. The engine holds the state of volume, mute and
// modes, which is read from it afresh at each use; the session itself keeps only the title line
// and the working playlist's path. Volume and modes are written to the options, and restore()
// brings them back into the engine.
const QString kFirstTitle = QStringLiteral("Music Player");

void carryOut(MediaPlayer& engine, PlayPauseChoice choice) {
    switch (choice) {
    case PlayPauseChoice::Play: engine.play(); break;
    case PlayPauseChoice::Pause: engine.pause(); break;
    case PlayPauseChoice::Nothing: break;
    }
}
}  // namespace

// Engine and options are held by reference, so both must outlive the session.
PlayerSession::PlayerSession(MediaPlayer& engine, settings::Options& options, QObject* parent)
    : QObject(parent), engine_(engine), options_(options), titleLine_(kFirstTitle) {
    connect(&engine_, &MediaPlayer::volumeChanged, this, &PlayerSession::volumeChanged);
    connect(&engine_, &MediaPlayer::mediaChanged, this, &PlayerSession::followMedia);
    // Whether an item is open at all comes with the state.
    connect(&engine_, &MediaPlayer::playStateChanged, this, &PlayerSession::followMedia);
}

// Each step stands on its own: a missing or unreadable value leaves the engine as it is.
void PlayerSession::restore() {
    if (const auto volume = options_.playerVolume()) engine_.setVolume(*volume);
    // Only modes stored as on are applied; one stored as off is not switched off in the engine.
    // Nothing is written back to the options here.
    for (const PlayMode m : {PlayMode::Loop, PlayMode::Shuffle}) {
        if (!options_.playMode(m)) continue;
        engine_.setMode(m, true);
        emit modeChanged(m, true);
    }
}

void PlayerSession::storeVolume() { options_.setPlayerVolume(engine_.volume()); }

void PlayerSession::playerWindowGone() {
    storeVolume();
    engine_.stop();
    setTitleLine(kFirstTitle);
}

bool PlayerSession::mode(PlayMode m) const { return engine_.mode(m); }

// The new value is the opposite of the engine's, not of the stored one. The signal goes last, when
// engine and options have both been given the value.
void PlayerSession::toggleMode(PlayMode m) {
    const bool on = !engine_.mode(m);
    engine_.setMode(m, on);
    options_.setPlayMode(m, on);
    emit modeChanged(m, on);
}

void PlayerSession::setMode(PlayMode m, bool on) {
    // Going through toggleMode stores and announces a real change; a request for the present value
    // does neither.
    if (engine_.mode(m) != on) toggleMode(m);
}

void PlayerSession::open(std::string_view address) {
    // Sent before the engine gets the address, so directly connected slots have run by the time it
    // starts opening.
    emit aboutToOpen();
    engine_.setUrl(address);
}

// Without the empty test, an unset playlist path would equal the empty address of an engine that
// was given none.
bool PlayerSession::playsWorkingList() const { return !workingPlaylist_.empty() && engine_.url() == workingPlaylist_; }

void PlayerSession::playWorkingEntry(const std::string& path) {
    if (workingPlaylist_.empty()) return;
    if (!playsWorkingList()) open(workingPlaylist_);
    // May follow open() at once: the engine's contract is to play the entry once the list is all
    // in.
    engine_.playListEntry(path);
}

void PlayerSession::workingEntryAppended(const std::string& path) {
    if (playsWorkingList()) engine_.appendListEntry(path);
}

void PlayerSession::workingEntryRemoved(std::size_t index, const std::string& path) {
    if (playsWorkingList()) engine_.removeListEntry(index, path);
}

void PlayerSession::workingEntryMoved(std::size_t from, std::size_t to) {
    if (playsWorkingList()) engine_.moveListEntry(from, to);
}

void PlayerSession::followMedia() {
    const MediaInfo media = engine_.media();
    // An empty position text means nothing is open and yields no title, which leads to the
    // fallback below. With an item open, artist "A" and title "B" give "A - B".
    auto title = tickLines(engine_.positionText(), engine_.durationText(), media.artist, media.title).titleLine;
    if (!title) title = unopenedTitleLine(engine_.playState(), media.source, engine_.url());
    // Nothing open: the line keeps what it shows.
    if (title) setTitleLine(QString::fromStdString(*title));
}

void PlayerSession::setTitleLine(const QString& title) {
    // followMedia runs on each state or media change, often with the same result; this keeps
    // listeners from hearing of a title that did not change.
    if (title == titleLine_) return;
    titleLine_ = title;
    emit titleLineChanged(titleLine_);
}

// Goes by the address last set, not by the play state, so a stopped item still counts as open.
bool PlayerSession::isOpen() const { return !engine_.url().empty(); }

// The `player::` prefix is needed: inside the class the bare name would find this member instead
// of the free rule function.
void PlayerSession::keyPlayPause() { carryOut(engine_, player::keyPlayPause(engine_.playState())); }

void PlayerSession::buttonPlayPause() { carryOut(engine_, player::buttonPlayPause(engine_.playState())); }

void PlayerSession::busPlayPause() { carryOut(engine_, player::busPlayPause(engine_.playState(), isOpen())); }

void PlayerSession::busPlay() {
    if (isOpen()) engine_.play();
}

void PlayerSession::busPause() {
    if (isOpen()) engine_.pause();
}

void PlayerSession::busStop() {
    if (isOpen()) engine_.stop();
}

void PlayerSession::busNext() {
    if (isOpen()) engine_.next();
}

void PlayerSession::busPrevious() {
    if (isOpen()) engine_.previous();
}

// Unlike the bus versions, these reach the engine whether or not an address is set.
void PlayerSession::stop() { engine_.stop(); }
void PlayerSession::next() { engine_.next(); }
void PlayerSession::previous() { engine_.previous(); }

// No limit is applied here; the engine's setVolume clamps, so a step of ten up from 95 ends at
// 100.
void PlayerSession::volumeUp() { engine_.setVolume(engine_.volume() + kVolumeStep); }
void PlayerSession::volumeDown() { engine_.setVolume(engine_.volume() - kVolumeStep); }
void PlayerSession::setVolume(int volume) { engine_.setVolume(volume); }
// Mute goes to the engine alone and is not stored in the options.
void PlayerSession::toggleMute() { engine_.setMuted(!engine_.muted()); }
void PlayerSession::setMuted(bool on) { engine_.setMuted(on); }

}  // namespace zephyr::player
