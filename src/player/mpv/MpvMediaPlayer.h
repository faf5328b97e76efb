// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media engine on libmpv. Lives in the module zephyr_mpv, loaded on first use.
// All calls come from the UI thread; mpv's events reach that thread through its
// wakeup callback and a queued call, and the engine keeps what they report and
// raises its signals there.
#include "player/ListLoad.h"
#include "player/MediaPlayer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <mpv/client.h>

class QObject;

namespace zephyr::player {

class MpvMediaPlayer final : public MediaPlayer {
public:
    MpvMediaPlayer();
    ~MpvMediaPlayer() override;
    MpvMediaPlayer(const MpvMediaPlayer&) = delete;
    MpvMediaPlayer& operator=(const MpvMediaPlayer&) = delete;

    // False when mpv could not be started; the engine then stays silent.
    bool isRunning() const { return mpv_ != nullptr; }

    void setUrl(std::string_view url) override;
    std::string url() const override { return url_; }
    PlayState playState() const override { return state_; }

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

    int volume() const override { return volume_; }
    void setVolume(int volume) override;
    bool muted() const override { return muted_; }
    void setMuted(bool on) override;
    bool mode(PlayMode mode) const override;
    void setMode(PlayMode mode, bool on) override;

    void playListEntry(const std::string& path) override;
    void appendListEntry(const std::string& path) override;
    void removeListEntry(std::size_t index, const std::string& path) override;
    void moveListEntry(std::size_t from, std::size_t to) override;

    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;
    void setVideoWindow(std::uint64_t windowId) override;

private:
    static void onWakeup(void* self);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void onStartFile();
    void onFileLoaded();
    void onEndFile(const mpv_event_end_file& end);
    void onIdle();
    void readMetadata();
    void readTracks();
    void forgetItem();
    bool hasOpenItem() const;
    // Raises the signals for what the last event or call changed.
    void reportChanges();

    // The engine's index of the list entry `path`, trying `hint` first; -1 when none.
    std::int64_t engineIndexOf(const std::string& path, std::int64_t hint) const;
    void startLoad(std::vector<std::string> entries);
    // Next or previous: at once, or once the list is wholly in.
    void stepInList(const char* step);
    void sendLoadSteps();
    // False when mpv refused the command outright: no reply will come.
    bool sendLoadStep(const LoadStep& step, std::uint64_t replyTo);
    void sendAppends(const LoadStep& step);
    void onAppendsDone();
    void command(std::initializer_list<const char*> args);
    void setFlag(const char* name, bool on);
    void setText(const char* name, const char* value);
    std::string readText(const char* name) const;
    std::int64_t readInt(const char* name, std::int64_t fallback) const;

    mpv_handle* mpv_ = nullptr;
    std::unique_ptr<QObject> context_;  // receives the queued drain calls
    std::atomic<bool> wakePending_{false};

    std::string url_;
    PlayState state_ = PlayState::Ready;
    // What the signals last told.
    PlayState reportedState_ = PlayState::Ready;
    MediaInfo reportedMedia_;
    bool fileLoaded_ = false;
    bool paused_ = false;
    bool playedSinceSet_ = false;  // an entry opened since the last setUrl
    int lastEndReason_ = -1;
    std::int64_t lastPlaylistPos_ = 0;

    double timePos_ = 0;  // where a seek put it, until the engine says otherwise
    double livePosition() const;
    double duration_ = 0;
    std::string path_;
    std::string stem_;
    std::string artist_;
    std::string title_;
    bool hasVideo_ = false;

    // What setUrl hands to the engine, one step at a time. The first entry goes
    // alone and plays; the rest follow once it plays, in batches, each run by
    // mpv as one call, in order: a 100,000-entry list in 100 calls instead of
    // 100,000 round trips. mpv's core spends microseconds on each entry and
    // does nothing else meanwhile, so a batch holds it up for milliseconds
    // only, well within the sound it has buffered.
    static constexpr std::size_t kAppendBatch = 1000;
    ListLoad load_{kAppendBatch, true};
    // The engine's id of the entry that replaced the old list last.
    std::int64_t startingEntry_ = -1;
    std::string playWhenLoaded_;            // an entry asked for while the list went in
    const char* stepWhenLoaded_ = nullptr;  // a next or previous asked for then
    std::int64_t loadStartedMs_ = 0;

    int volume_ = 50;
    bool muted_ = false;
    bool loop_ = false;
    bool fullScreen_ = false;
    std::uint64_t videoWindow_ = 0;
};

}  // namespace zephyr::player
