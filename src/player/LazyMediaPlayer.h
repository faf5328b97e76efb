#pragma once
// The media player the program holds from start-up. The engine module (and with
// it libmpv, ~60 ms and 35 MB) is loaded only when something is first played,
// so the command box starts as fast as a bare window. Until then settings are
// kept here and read back unchanged; once loaded they are handed to the engine.
// If the module cannot be loaded, the player stays silent and never fails.
#include "player/MediaPlayer.h"

#include <QString>
#include <memory>

namespace zephyr::player {

class LazyMediaPlayer final : public MediaPlayer, PlayerControls, PlayerSettings, CurrentMedia {
public:
    // modulePath: the engine module; empty means lib/libzephyr_mpv.so in the
    // program folder.
    explicit LazyMediaPlayer(QString modulePath = {});
    ~LazyMediaPlayer() override;
    LazyMediaPlayer(const LazyMediaPlayer&) = delete;
    LazyMediaPlayer& operator=(const LazyMediaPlayer&) = delete;

    // Whether the engine is loaded and running.
    bool isLoaded() const { return engine_ != nullptr; }
    QString modulePath() const;

    // MediaPlayer
    void setURL(std::string_view url) override;
    std::string URL() const override;
    int playState() const override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setVideoWindow(std::uint64_t windowId) override;
    PlayerControls& controls() override { return *this; }
    PlayerSettings& settings() override { return *this; }
    CurrentMedia& currentMedia() override { return *this; }

    // PlayerControls
    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;
    std::string currentPositionString() const override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;

    // PlayerSettings
    int volume() const override;
    void setVolume(int volume) override;
    bool mute() const override;
    void setMute(bool on) override;
    void setMode(std::string_view mode, bool on) override;
    bool getMode(std::string_view mode) const override;

    // CurrentMedia
    std::string getItemInfo(std::string_view attribute) const override;
    std::string durationString() const override;
    double duration() const override;
    bool hasVideo() const override;

private:
    // The engine, loading it on the first call; nullptr when it cannot be had.
    MediaPlayer* engine();

    QString modulePath_;
    std::unique_ptr<MediaPlayer> engine_;
    bool loadTried_ = false;

    // Kept until the engine exists.
    int volume_ = 50;
    bool mute_ = false;
    bool loop_ = false;
    bool shuffle_ = false;
    bool fullScreen_ = false;
    std::uint64_t videoWindow_ = 0;
};

}  // namespace zephyr::player
