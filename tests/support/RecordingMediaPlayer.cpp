#include "support/RecordingMediaPlayer.h"

#include <algorithm>
#include <cstdio>

namespace zephyr::test {

void RecordingMediaPlayer::setURL(std::string_view u) {
    url = std::string(u);
    urls.push_back(url);
    calls.push_back("setURL " + url);
    state = url.empty() ? player::kReady : player::kPlaying;
}

void RecordingMediaPlayer::setFullScreen(bool on) {
    full = on;
    calls.push_back(std::string("setFullScreen ") + (on ? "1" : "0"));
}

void RecordingMediaPlayer::setVideoWindow(std::uint64_t id) {
    videoWindow = id;
    calls.push_back(id ? "setVideoWindow" : "setVideoWindow 0");
}

void RecordingMediaPlayer::play() {
    state = player::kPlaying;
    calls.push_back("play");
}

void RecordingMediaPlayer::pause() {
    state = player::kPaused;
    calls.push_back("pause");
}

void RecordingMediaPlayer::stop() {
    state = player::kStopped;
    calls.push_back("stop");
}

void RecordingMediaPlayer::setCurrentPosition(double seconds) {
    positionSeconds = seconds;
    char text[64];
    std::snprintf(text, sizeof text, "seek %.1f", seconds);
    calls.push_back(text);
}

void RecordingMediaPlayer::setVolume(int v) {
    volumeValue = std::clamp(v, 0, 100);
    calls.push_back("setVolume " + std::to_string(volumeValue));
}

void RecordingMediaPlayer::setMute(bool on) {
    muted = on;
    calls.push_back(std::string("setMute ") + (on ? "1" : "0"));
}

void RecordingMediaPlayer::setMode(std::string_view mode, bool on) {
    modes[std::string(mode)] = on;
    calls.push_back("setMode " + std::string(mode) + (on ? " 1" : " 0"));
}

bool RecordingMediaPlayer::getMode(std::string_view mode) const {
    const auto it = modes.find(mode);
    return it != modes.end() && it->second;
}

std::string RecordingMediaPlayer::getItemInfo(std::string_view attribute) const {
    const auto it = info.find(attribute);
    return it == info.end() ? std::string() : it->second;
}

bool RecordingMediaPlayer::called(std::string_view call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace zephyr::test
