/*
 * Serves as the player and as its controls, settings and current media all at once: the three
 * accessors return this same object, so requests made through any of them share one set of fields
 * and one ordered call list. Tests fill the public fields, and the const getters shown here hand
 * them straight back. The list is not mutable, so const getters cannot add to it; asking for the
 * volume or the position leaves the record as it was.
 */
#pragma once
// A media player that plays nothing: tests set its state and read what the
// window asked of it.
#include "player/MediaPlayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zephyr::test {

class RecordingPlayer : public player::MediaPlayer,
                        public player::PlayerControls,
                        public player::PlayerSettings,
                        public player::CurrentMedia {
public:
    // State the tests set.
    std::string url;
    int state = player::kReady;
    // Text and seconds are separate fields and nothing here derives one from the other. A test
    // that needs both to agree sets both, for example "01:05" here and 65 in positionSeconds.
    std::string position;  // "mm:ss" or ""
    std::string length;
    double positionSeconds = 0;
    double lengthSeconds = 0;
    // The transparent comparator lets the map be searched with a string_view without building a
    // std::string first.
    std::map<std::string, std::string, std::less<>> info;
    bool video = false;
    int volumeValue = 50;
    bool muted = false;
    std::map<std::string, bool, std::less<>> modes;
    bool full = false;
    std::uint64_t videoWindow = 0;
    // What was asked, in order ("play", "setVolume 80", "setMode loop 1", ...).
    std::vector<std::string> calls;

    // MediaPlayer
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
    // Only the request is recorded; url, state and position stay as the test left them.
    void next() override { calls.push_back("next"); }
    void previous() override { calls.push_back("previous"); }
    std::string currentPositionString() const override { return position; }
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
    std::string durationString() const override { return length; }
    double duration() const override { return lengthSeconds; }
    bool hasVideo() const override { return video; }

    bool called(std::string_view call) const;
};

}  // namespace zephyr::test
