// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/LazyMediaPlayer.h"

#include "player/MediaPlayerModule.h"
#include "player/PlayerLog.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace zephyr::player {

LazyMediaPlayer::LazyMediaPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded for the life of the process: nothing of it may be
// left running when it goes, and the engine is deleted here first.
LazyMediaPlayer::~LazyMediaPlayer() {
    // An engine still being made is waited for, so it is deleted with the rest.
    if (preloading_.valid()) preloading_.wait();
}

QString LazyMediaPlayer::modulePath() const {
    if (!modulePath_.isEmpty()) return modulePath_;
    return QCoreApplication::applicationDirPath() + "/lib/" + kMediaPlayerModuleFile;
}

void LazyMediaPlayer::preload() {
    if (engine_ || loadTried_ || preloading_.valid()) return;
    QThread* home = thread();
    preloading_ = std::async(std::launch::async, [path = modulePath(), home] {
        Loaded loaded;
        loaded.engine = loadMediaPlayerModule(path, &loaded.whyNot);
        // Its queued calls and signals are to reach the interface thread.
        if (loaded.engine) loaded.engine->moveToThread(home);
        return loaded;
    });
}

MediaPlayer* LazyMediaPlayer::engine() {
    if (engine_ || loadTried_) return engine_.get();
    loadTried_ = true;

    QString whyNot;
    if (preloading_.valid()) {
        Loaded loaded = preloading_.get();
        engine_ = std::move(loaded.engine);
        whyNot = loaded.whyNot;
    } else engine_ = loadMediaPlayerModule(modulePath(), &whyNot);
    if (!engine_) {
        // The user asked to play; nothing plays and nothing says why, so say it here.
        qCWarning(lcPlayer) << "media engine" << modulePath() << "not loaded:" << whyNot << "- the player stays silent";
        return nullptr;
    }

    // What callers set so far now reaches the engine, so nothing they read
    // changes; its signals are passed on only after, as nothing changed.
    engine_->setVolume(volume_);
    engine_->setMuted(muted_);
    if (loop_) engine_->setMode(PlayMode::Loop, true);
    if (shuffle_) engine_->setMode(PlayMode::Shuffle, true);
    engine_->setFullScreen(fullScreen_);
    if (videoWindow_ != 0) engine_->setVideoWindow(videoWindow_);
    passOnSignals();
    return engine_.get();
}

void LazyMediaPlayer::passOnSignals() {
    MediaPlayer* e = engine_.get();
    connect(e, &MediaPlayer::playStateChanged, this, &MediaPlayer::playStateChanged);
    connect(e, &MediaPlayer::mediaChanged, this, &MediaPlayer::mediaChanged);
    connect(e, &MediaPlayer::volumeChanged, this, &MediaPlayer::volumeChanged);
    connect(e, &MediaPlayer::mutedChanged, this, &MediaPlayer::mutedChanged);
    connect(e, &MediaPlayer::modeChanged, this, &MediaPlayer::modeChanged);
    connect(e, &MediaPlayer::fullScreenChanged, this, &MediaPlayer::fullScreenChanged);
    connect(e, &MediaPlayer::seeked, this, &MediaPlayer::seeked);
}

// ---- calls that need the engine ----

void LazyMediaPlayer::setUrl(std::string_view url) {
    if (auto* e = engine()) e->setUrl(url);
}

void LazyMediaPlayer::play() {
    if (auto* e = engine()) e->play();
}

void LazyMediaPlayer::next() {
    if (auto* e = engine()) e->next();
}

void LazyMediaPlayer::previous() {
    if (auto* e = engine()) e->previous();
}

void LazyMediaPlayer::setVideoWindow(std::uint64_t windowId) {
    if (engine_) return engine_->setVideoWindow(windowId);
    videoWindow_ = windowId;
    if (windowId != 0) engine();
}

// Pausing, stopping or seeking with no engine loaded has nothing to act on.
void LazyMediaPlayer::pause() {
    if (engine_) engine_->pause();
}

void LazyMediaPlayer::stop() {
    if (engine_) engine_->stop();
}

// Only a loaded engine has a list to change.
void LazyMediaPlayer::playListEntry(const std::string& path) {
    if (engine_) engine_->playListEntry(path);
}

void LazyMediaPlayer::appendListEntry(const std::string& path) {
    if (engine_) engine_->appendListEntry(path);
}

void LazyMediaPlayer::removeListEntry(std::size_t index, const std::string& path) {
    if (engine_) engine_->removeListEntry(index, path);
}

void LazyMediaPlayer::moveListEntry(std::size_t from, std::size_t to) {
    if (engine_) engine_->moveListEntry(from, to);
}

void LazyMediaPlayer::seek(double seconds) {
    if (engine_) engine_->seek(seconds);
}

// ---- settings kept until the engine exists ----

void LazyMediaPlayer::setFullScreen(bool on) {
    if (engine_) return engine_->setFullScreen(on);
    if (fullScreen_ == on) return;
    fullScreen_ = on;
    emit fullScreenChanged(on);
}

bool LazyMediaPlayer::fullScreen() const { return engine_ ? engine_->fullScreen() : fullScreen_; }

int LazyMediaPlayer::volume() const { return engine_ ? engine_->volume() : volume_; }

void LazyMediaPlayer::setVolume(int volume) {
    if (engine_) return engine_->setVolume(volume);
    volume = std::clamp(volume, 0, 100);
    if (volume_ == volume) return;
    volume_ = volume;
    emit volumeChanged(volume);
}

bool LazyMediaPlayer::muted() const { return engine_ ? engine_->muted() : muted_; }

void LazyMediaPlayer::setMuted(bool on) {
    if (engine_) return engine_->setMuted(on);
    if (muted_ == on) return;
    muted_ = on;
    emit mutedChanged(on);
}

void LazyMediaPlayer::setMode(PlayMode mode, bool on) {
    if (engine_) return engine_->setMode(mode, on);
    bool& kept = mode == PlayMode::Loop ? loop_ : shuffle_;
    if (kept == on) return;
    kept = on;
    emit modeChanged(mode, on);
}

bool LazyMediaPlayer::mode(PlayMode mode) const {
    if (engine_) return engine_->mode(mode);
    return mode == PlayMode::Loop ? loop_ : shuffle_;
}

// ---- state: nothing is open until the engine exists ----

std::string LazyMediaPlayer::url() const { return engine_ ? engine_->url() : std::string(); }

PlayState LazyMediaPlayer::playState() const { return engine_ ? engine_->playState() : PlayState::Ready; }

std::string LazyMediaPlayer::positionText() const { return engine_ ? engine_->positionText() : std::string(); }

double LazyMediaPlayer::position() const { return engine_ ? engine_->position() : 0.0; }

MediaInfo LazyMediaPlayer::media() const { return engine_ ? engine_->media() : MediaInfo{}; }

std::string LazyMediaPlayer::durationText() const { return engine_ ? engine_->durationText() : std::string(); }

}  // namespace zephyr::player
