// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player the program holds from start-up. The engine module (and with
// it libmpv, ~60 ms and 35 MB) is loaded only when something is first played,
// so the command box starts as fast as a bare window. Until then settings are
// kept here and read back unchanged, with their change signals raised here;
// once loaded they are handed to the engine, whose signals are passed on.
// If the module cannot be loaded, the player stays silent and never fails.
#include "player/MediaPlayer.h"

#include <QString>
#include <future>
#include <memory>

namespace zephyr::player {

class LazyMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // modulePath: the engine module; empty means lib/libzephyr_mpv.so in the
    // program folder.
    explicit LazyMediaPlayer(QString modulePath = {});
    ~LazyMediaPlayer() override;
    LazyMediaPlayer(const LazyMediaPlayer&) = delete;
    LazyMediaPlayer& operator=(const LazyMediaPlayer&) = delete;

    // Starts loading the module and starting the engine on a worker thread, for
    // a start that is to play at once; the first call that needs the engine
    // waits for it there. Call from the thread the player lives in, after the
    // numeric locale is "C". Does nothing when a load was tried already.
    void preload();

    // Whether the engine is loaded and running.
    bool isLoaded() const { return engine_ != nullptr; }
    QString modulePath() const;

    void setUrl(std::string_view url) override;
    std::string url() const override;
    PlayState playState() const override;

    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;

    double position() const override;
    std::string positionText() const override;
    void seek(double seconds) override;

    MediaInfo media() const override;
    std::string durationText() const override;

    int volume() const override;
    void setVolume(int volume) override;
    bool muted() const override;
    void setMuted(bool on) override;
    bool mode(PlayMode mode) const override;
    void setMode(PlayMode mode, bool on) override;

    void playListEntry(const std::string& path) override;
    void appendListEntry(const std::string& path) override;
    void removeListEntry(std::size_t index, const std::string& path) override;
    void moveListEntry(std::size_t from, std::size_t to) override;

    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    void setVideoWindow(std::uint64_t windowId) override;

private:
    // The engine, loading it on the first call; nullptr when it cannot be had.
    MediaPlayer* engine();
    void passOnSignals();

    QString modulePath_;
    std::unique_ptr<MediaPlayer> engine_;
    bool loadTried_ = false;
    // The worker's engine (already living in this object's thread) and why not.
    struct Loaded {
        std::unique_ptr<MediaPlayer> engine;
        QString whyNot;
    };
    std::future<Loaded> preloading_;

    // Kept until the engine exists.
    int volume_ = 50;
    bool muted_ = false;
    bool loop_ = false;
    bool shuffle_ = false;
    bool fullScreen_ = false;
    std::uint64_t videoWindow_ = 0;
};

}  // namespace zephyr::player
