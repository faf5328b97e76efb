#include "player/LazyMediaPlayer.h"

#include "player/MediaPlayerModule.h"
#include "text/Ascii.h"

#include <QCoreApplication>
#include <algorithm>

namespace zephyr::player {

using text::equalsIgnoringCase;

LazyMediaPlayer::LazyMediaPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded for the life of the process: nothing of it may be
// left running when it goes, and the engine is deleted here first.
LazyMediaPlayer::~LazyMediaPlayer() = default;

QString LazyMediaPlayer::modulePath() const {
    if (!modulePath_.isEmpty()) return modulePath_;
    return QCoreApplication::applicationDirPath() + "/lib/" + kMediaPlayerModuleFile;
}

MediaPlayer* LazyMediaPlayer::engine() {
    if (engine_ || loadTried_) return engine_.get();
    loadTried_ = true;

    engine_ = loadMediaPlayerModule(modulePath());
    if (!engine_) return nullptr;

    // What callers set so far now reaches the engine, so nothing they read changes.
    engine_->settings().setVolume(volume_);
    engine_->settings().setMute(mute_);
    if (loop_) engine_->settings().setMode("loop", true);
    if (shuffle_) engine_->settings().setMode("shuffle", true);
    engine_->setFullScreen(fullScreen_);
    if (videoWindow_ != 0) engine_->setVideoWindow(videoWindow_);
    return engine_.get();
}

// ---- calls that need the engine ----

void LazyMediaPlayer::setURL(std::string_view url) {
    if (auto* e = engine()) e->setURL(url);
}

void LazyMediaPlayer::play() {
    if (auto* e = engine()) e->controls().play();
}

void LazyMediaPlayer::next() {
    if (auto* e = engine()) e->controls().next();
}

void LazyMediaPlayer::previous() {
    if (auto* e = engine()) e->controls().previous();
}

void LazyMediaPlayer::setVideoWindow(std::uint64_t windowId) {
    if (engine_) return engine_->setVideoWindow(windowId);
    videoWindow_ = windowId;
    if (windowId != 0) engine();
}

// Pausing, stopping or seeking with no engine loaded has nothing to act on.
void LazyMediaPlayer::pause() {
    if (engine_) engine_->controls().pause();
}

void LazyMediaPlayer::stop() {
    if (engine_) engine_->controls().stop();
}

void LazyMediaPlayer::setCurrentPosition(double seconds) {
    if (engine_) engine_->controls().setCurrentPosition(seconds);
}

// ---- settings kept until the engine exists ----

void LazyMediaPlayer::setFullScreen(bool on) {
    if (engine_) return engine_->setFullScreen(on);
    fullScreen_ = on;
}

bool LazyMediaPlayer::fullScreen() const { return engine_ ? engine_->fullScreen() : fullScreen_; }

int LazyMediaPlayer::volume() const { return engine_ ? engine_->settings().volume() : volume_; }

void LazyMediaPlayer::setVolume(int volume) {
    if (engine_) return engine_->settings().setVolume(volume);
    volume_ = std::clamp(volume, 0, 100);
}

bool LazyMediaPlayer::mute() const { return engine_ ? engine_->settings().mute() : mute_; }

void LazyMediaPlayer::setMute(bool on) {
    if (engine_) return engine_->settings().setMute(on);
    mute_ = on;
}

void LazyMediaPlayer::setMode(std::string_view mode, bool on) {
    if (engine_) return engine_->settings().setMode(mode, on);
    if (equalsIgnoringCase(mode, "loop")) loop_ = on;
    else if (equalsIgnoringCase(mode, "shuffle")) shuffle_ = on;
}

bool LazyMediaPlayer::getMode(std::string_view mode) const {
    if (engine_) return engine_->settings().getMode(mode);
    if (equalsIgnoringCase(mode, "loop")) return loop_;
    if (equalsIgnoringCase(mode, "shuffle")) return shuffle_;
    return false;
}

// ---- state: nothing is open until the engine exists ----

std::string LazyMediaPlayer::URL() const { return engine_ ? engine_->URL() : std::string(); }

int LazyMediaPlayer::playState() const { return engine_ ? engine_->playState() : kReady; }

std::string LazyMediaPlayer::currentPositionString() const {
    return engine_ ? engine_->controls().currentPositionString() : std::string();
}

double LazyMediaPlayer::currentPosition() const { return engine_ ? engine_->controls().currentPosition() : 0.0; }

std::string LazyMediaPlayer::getItemInfo(std::string_view attribute) const {
    return engine_ ? engine_->currentMedia().getItemInfo(attribute) : std::string();
}

std::string LazyMediaPlayer::durationString() const {
    return engine_ ? engine_->currentMedia().durationString() : std::string();
}

double LazyMediaPlayer::duration() const { return engine_ ? engine_->currentMedia().duration() : 0.0; }

bool LazyMediaPlayer::hasVideo() const { return engine_ && engine_->currentMedia().hasVideo(); }

}  // namespace zephyr::player
