#pragma once
// A media player that plays nothing and remembers what it was told; for tests of
// windows and rules that drive the player.
#include "player/MediaPlayer.h"

#include <map>
#include <string>
#include <vector>

namespace zephyr::test {

class RecordingMediaPlayer final : public player::MediaPlayer,
                                   private player::PlayerControls,
                                   private player::PlayerSettings,
                                   private player::CurrentMedia {
public:
    // MediaPlayer
    void setURL(std::string_view url) override {
        url_ = std::string(url);
        urls.push_back(url_);
        state = url_.empty() ? player::kReady : player::kPlaying;
    }
    std::string URL() const override { return url_; }
    int playState() const override { return state; }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    void setVideoWindow(std::uint64_t id) override { videoWindow = id; }
    player::PlayerControls& controls() override { return *this; }
    player::PlayerSettings& settings() override { return *this; }
    player::CurrentMedia& currentMedia() override { return *this; }

    // What a test sets up or reads back.
    int state = player::kReady;
    std::vector<std::string> urls;
    std::vector<std::string> calls;  // "play", "pause", "next", ...
    std::map<std::string, std::string> info;  // getItemInfo answers
    std::string positionText;  // currentPositionString
    std::string durationText;  // durationString
    bool video = false;
    std::uint64_t videoWindow = 0;
    int volumeValue = 50;
    bool muted = false;
    std::map<std::string, bool> modes;

private:
    // PlayerControls
    void play() override { calls.push_back("play"); state = player::kPlaying; }
    void pause() override { calls.push_back("pause"); state = player::kPaused; }
    void stop() override { calls.push_back("stop"); state = player::kStopped; }
    void next() override { calls.push_back("next"); }
    void previous() override { calls.push_back("previous"); }
    std::string currentPositionString() const override { return positionText; }
    double currentPosition() const override { return 0; }
    void setCurrentPosition(double) override { calls.push_back("seek"); }
    // PlayerSettings
    int volume() const override { return volumeValue; }
    void setVolume(int v) override { volumeValue = v < 0 ? 0 : (v > 100 ? 100 : v); }
    bool mute() const override { return muted; }
    void setMute(bool on) override { muted = on; }
    void setMode(std::string_view mode, bool on) override { modes[std::string(mode)] = on; }
    bool getMode(std::string_view mode) const override {
        auto it = modes.find(std::string(mode));
        return it != modes.end() && it->second;
    }
    // CurrentMedia
    std::string getItemInfo(std::string_view attribute) const override {
        auto it = info.find(std::string(attribute));
        return it == info.end() ? std::string() : it->second;
    }
    std::string durationString() const override { return durationText; }
    double duration() const override { return 0; }
    bool hasVideo() const override { return video; }

    std::string url_;
    bool fullScreen_ = false;
};

}  // namespace zephyr::test
