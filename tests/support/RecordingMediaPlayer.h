#pragma once
// A media player that plays nothing: tests set its state and read back what
// the windows and rules driving it asked of it.
#include "player/MediaPlayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zephyr::test {

class RecordingMediaPlayer final : public player::MediaPlayer,
                                   public player::PlayerControls,
                                   public player::PlayerSettings,
                                   public player::CurrentMedia {
public:
    // State the tests set.
    std::string url;
    int state = player::kReady;
    std::string positionText;  // currentPositionString: "mm:ss" or ""
    std::string durationText;  // durationString
    double positionSeconds = 0;
    double lengthSeconds = 0;
    std::map<std::string, std::string, std::less<>> info;  // getItemInfo answers
    bool video = false;
    int volumeValue = 50;
    bool muted = false;
    std::map<std::string, bool, std::less<>> modes;
    bool full = false;
    std::uint64_t videoWindow = 0;

    // What was asked. Every address set, and every call in order ("setURL x",
    // "play", "setVolume 80", "setMode loop 1", "seek 21.0", ...).
    std::vector<std::string> urls;
    std::vector<std::string> calls;
    bool called(std::string_view call) const;

    // MediaPlayer. Setting an address plays it at once, as the engine does.
    void setURL(std::string_view u) override;
    std::string URL() const override { return url; }
    int playState() const override { return state; }
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return full; }
    void setVideoWindow(std::uint64_t id) override;
    player::PlayerControls& controls() override { return *this; }
    player::PlayerSettings& settings() override { return *this; }
    player::CurrentMedia& currentMedia() override { return *this; }

    // PlayerControls
    void play() override;
    void pause() override;
    void stop() override;
    void next() override { calls.push_back("next"); }
    void previous() override { calls.push_back("previous"); }
    std::string currentPositionString() const override { return positionText; }
    double currentPosition() const override { return positionSeconds; }
    void setCurrentPosition(double seconds) override;

    // PlayerSettings
    int volume() const override { return volumeValue; }
    void setVolume(int v) override;
    bool mute() const override { return muted; }
    void setMute(bool on) override;
    void setMode(std::string_view mode, bool on) override;
    bool getMode(std::string_view mode) const override;

    // CurrentMedia
    std::string getItemInfo(std::string_view attribute) const override;
    std::string durationString() const override { return durationText; }
    double duration() const override { return lengthSeconds; }
    bool hasVideo() const override { return video; }
};

}  // namespace zephyr::test
