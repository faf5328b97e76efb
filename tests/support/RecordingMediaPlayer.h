// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A media player that plays nothing: tests set its state and read back what
// the windows and rules driving it asked of it. Its setters raise the same
// signals the engine does, so windows following them can be driven.
#include "player/MediaPlayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zephyr::test {

class RecordingMediaPlayer final : public player::MediaPlayer {
public:
    // State the tests read; set it through the setters below to raise the signals.
    std::string urlValue;
    player::PlayState state = player::PlayState::Ready;
    std::string positionString;  // positionText: "mm:ss" or ""
    std::string durationString;  // durationText
    double positionSeconds = 0;
    player::MediaInfo item;
    int volumeValue = 50;
    bool mutedValue = false;
    std::map<player::PlayMode, bool> modes;
    bool full = false;
    std::uint64_t videoWindow = 0;

    void setPlayState(player::PlayState s);
    void setMedia(player::MediaInfo info);

    // What was asked. Every address set, and every call in order ("setUrl x",
    // "play", "setVolume 80", "setMode loop 1", "seek 21.0", ...).
    std::vector<std::string> urls;
    std::vector<std::string> calls;
    bool called(std::string_view call) const;

    // Setting an address plays it at once, as the engine does.
    void setUrl(std::string_view u) override;
    std::string url() const override { return urlValue; }
    player::PlayState playState() const override { return state; }

    void play() override;
    void pause() override;
    void stop() override;
    void next() override { calls.push_back("next"); }
    void previous() override { calls.push_back("previous"); }

    double position() const override { return positionSeconds; }
    std::string positionText() const override { return positionString; }
    void seek(double seconds) override;

    player::MediaInfo media() const override { return item; }
    std::string durationText() const override { return durationString; }

    int volume() const override { return volumeValue; }
    void setVolume(int v) override;
    bool muted() const override { return mutedValue; }
    void setMuted(bool on) override;
    bool mode(player::PlayMode m) const override;
    void setMode(player::PlayMode m, bool on) override;

    // "playListEntry PATH", "appendListEntry PATH", "removeListEntry INDEX PATH", "moveListEntry FROM TO".
    void playListEntry(const std::string& path) override { calls.push_back("playListEntry " + path); }
    void appendListEntry(const std::string& path) override { calls.push_back("appendListEntry " + path); }
    void removeListEntry(std::size_t index, const std::string& path) override {
        calls.push_back("removeListEntry " + std::to_string(index) + " " + path);
    }
    void moveListEntry(std::size_t from, std::size_t to) override {
        calls.push_back("moveListEntry " + std::to_string(from) + " " + std::to_string(to));
    }

    bool fullScreen() const override { return full; }
    void setFullScreen(bool on) override;
    void setVideoWindow(std::uint64_t id) override;
};

}  // namespace zephyr::test
