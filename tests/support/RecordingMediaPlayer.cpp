// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingMediaPlayer.h"

#include <algorithm>
#include <cstdio>

namespace zephyr::test {

using player::PlayState;

// The new state is stored before the signal goes out, so a slot that calls playState() already
// sees it. Setting the same state again is silent.
void RecordingMediaPlayer::setPlayState(PlayState s) {
    if (state == s) return;
    state = s;
    emit playStateChanged(s);
}

void RecordingMediaPlayer::setMedia(player::MediaInfo info) {
    if (item == info) return;
    item = std::move(info);
    emit mediaChanged();
}

// Every address is logged, repeated ones too, but the state signal follows only a change: from
// Ready, "a" and then "b" give two entries in `urls` and one playStateChanged.
void RecordingMediaPlayer::setUrl(std::string_view u) {
    urlValue = std::string(u);
    urls.push_back(urlValue);
    calls.push_back("setUrl " + urlValue);
    setPlayState(urlValue.empty() ? PlayState::Ready : PlayState::Playing);
}

void RecordingMediaPlayer::setFullScreen(bool on) {
    // Logged before the comparison, so a request that changes nothing can still be seen.
    calls.push_back(std::string("setFullScreen ") + (on ? "1" : "0"));
    if (full == on) return;
    full = on;
    emit fullScreenChanged(on);
}

void RecordingMediaPlayer::setVideoWindow(std::uint64_t id) {
    videoWindow = id;
    // The log tells only zero from non-zero; the id itself is kept in `videoWindow`.
    calls.push_back(id ? "setVideoWindow" : "setVideoWindow 0");
}

void RecordingMediaPlayer::play() {
    calls.push_back("play");
    setPlayState(PlayState::Playing);
}

void RecordingMediaPlayer::pause() {
    calls.push_back("pause");
    setPlayState(PlayState::Paused);
}

void RecordingMediaPlayer::stop() {
    calls.push_back("stop");
    setPlayState(PlayState::Stopped);
}

void RecordingMediaPlayer::seek(double seconds) {
    positionSeconds = seconds;
    char text[64];
    // The log rounds to one decimal while `positionSeconds` keeps the full value: 21.04 is logged
    // as "seek 21.0".
    std::snprintf(text, sizeof text, "seek %.1f", seconds);
    calls.push_back(text);
    emit seeked(seconds);
}

void RecordingMediaPlayer::setVolume(int v) {
    // Clamped before logging, so a request for 130 reads "setVolume 100".
    v = std::clamp(v, 0, 100);
    calls.push_back("setVolume " + std::to_string(v));
    if (volumeValue == v) return;
    volumeValue = v;
    emit volumeChanged(v);
}

void RecordingMediaPlayer::setMuted(bool on) {
    calls.push_back(std::string("setMuted ") + (on ? "1" : "0"));
    if (mutedValue == on) return;
    mutedValue = on;
    emit mutedChanged(on);
}

void RecordingMediaPlayer::setMode(player::PlayMode m, bool on) {
    calls.push_back("setMode " + std::string(player::playModeName(m)) + (on ? " 1" : " 0"));
    // Compared before the write below. A mode missing from the map counts as off, so switching it
    // off for the first time emits nothing.
    const bool changed = mode(m) != on;
    modes[m] = on;
    if (changed) emit modeChanged(m, on);
}

bool RecordingMediaPlayer::mode(player::PlayMode m) const {
    const auto it = modes.find(m);
    return it != modes.end() && it->second;
}

// Matches whole entries: "seek" does not find "seek 21.0".
bool RecordingMediaPlayer::called(std::string_view call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace zephyr::test
