#pragma once
// The media player as the rest of the program sees it. Its members mirror the
// classic media-control object the program was designed around:
//   w1.setURL(...), w1.URL(), w1.playState(), w1.setFullScreen(...)
//   w1.controls().play() / pause() / stop() / next() / previous() / currentPositionString()
//   w1.settings().volume() / setVolume() / mute() / setMute() / setMode("loop"|"shuffle", on)
//   w1.currentMedia().getItemInfo("sourceURL"|"Author"|"title") / durationString()
#include <cstdint>
#include <string>
#include <string_view>

namespace zephyr::player {

// playState values callers compare against.
enum PlayState : int {
    kUndefined = 0,
    kStopped = 1,
    kPaused = 2,
    kPlaying = 3,
    kMediaEnded = 8,
    kTransitioning = 9,
    kReady = 10,
};

class PlayerControls {
public:
    virtual ~PlayerControls() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // "mm:ss"; "" when nothing is open.
    virtual std::string currentPositionString() const = 0;
    // Seconds; 0 when nothing is open.
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
};

class PlayerSettings {
public:
    virtual ~PlayerSettings() = default;
    virtual int volume() const = 0;           // 0..100
    virtual void setVolume(int volume) = 0;   // clamped to 0..100
    virtual bool mute() const = 0;
    virtual void setMute(bool on) = 0;
    virtual void setMode(std::string_view mode, bool on) = 0;  // "loop" or "shuffle"
    virtual bool getMode(std::string_view mode) const = 0;
};

class CurrentMedia {
public:
    virtual ~CurrentMedia() = default;
    // "sourceURL", "Author", "title"; "" when absent.
    virtual std::string getItemInfo(std::string_view attribute) const = 0;
    // "mm:ss"; "" when nothing is open.
    virtual std::string durationString() const = 0;
    virtual double duration() const = 0;
    virtual bool hasVideo() const = 0;
};

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Opens a file, a stream or a playlist (.m3u, .m3u8, .wpl, .asx) and starts playing.
    virtual void setURL(std::string_view url) = 0;
    // What was last set.
    virtual std::string URL() const = 0;
    virtual int playState() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    // Native window that shows video; 0 for none (audio only, video not shown).
    virtual void setVideoWindow(std::uint64_t windowId) = 0;

    virtual PlayerControls& controls() = 0;
    virtual PlayerSettings& settings() = 0;
    virtual CurrentMedia& currentMedia() = 0;
    const PlayerControls& controls() const { return const_cast<MediaPlayer*>(this)->controls(); }
    const PlayerSettings& settings() const { return const_cast<MediaPlayer*>(this)->settings(); }
    const CurrentMedia& currentMedia() const { return const_cast<MediaPlayer*>(this)->currentMedia(); }
};

// "mm:ss" for a time in seconds (minutes keep counting past 59).
std::string formatMinutesSeconds(double seconds);

}  // namespace zephyr::player
