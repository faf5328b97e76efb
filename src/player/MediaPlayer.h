// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player as the rest of the program sees it: typed calls, and a
// signal for each kind of change so windows follow it instead of polling.
//
// The engine module implements this too, so this header's meta-object code is
// built into that module as well (a private copy there, hidden from the
// program). Connections across the two copies work because both describe the
// same signals in the same order; do not qobject_cast an engine in the program.
#include "core/PlayState.h"
#include "player/FormatTime.h"

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zephyr::player {

// The current item; all empty or zero when nothing is open.
struct MediaInfo {
    std::string source{};  // the full path or address of the item
    std::string artist{};
    std::string title{};  // the tagged title, else the item's name
    double duration = 0;  // seconds
    bool hasVideo = false;
    bool operator==(const MediaInfo&) const = default;
};

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens a file, a stream or a playlist (.m3u, .m3u8, .wpl, .asx) and starts playing.
    virtual void setUrl(std::string_view url) = 0;
    // What was last set.
    virtual std::string url() const = 0;
    virtual PlayState playState() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;

    // Seconds; 0 when nothing is open.
    virtual double position() const = 0;
    // "mm:ss"; "" when nothing is open.
    virtual std::string positionText() const = 0;
    virtual void seek(double seconds) = 0;

    virtual MediaInfo media() const = 0;
    // The length as "mm:ss"; "" when nothing is open.
    virtual std::string durationText() const = 0;

    virtual int volume() const = 0;          // 0..100
    virtual void setVolume(int volume) = 0;  // clamped to 0..100
    virtual bool muted() const = 0;
    virtual void setMuted(bool on) = 0;
    virtual bool mode(PlayMode mode) const = 0;
    virtual void setMode(PlayMode mode, bool on) = 0;

    // ---- the list that plays, changed while it plays ----
    // Plays the entry `path` of the list (once the list is all in, when it is
    // still going in). Nothing when no entry has that path.
    virtual void playListEntry(const std::string& path) = 0;
    // Adds an entry at the end of the list; nothing starts playing.
    virtual void appendListEntry(const std::string& path) = 0;
    // Removes the entry at `index` of the list as given (not shuffled), which
    // must be `path`; whatever else plays goes on playing.
    virtual void removeListEntry(std::size_t index, const std::string& path) = 0;
    // Moves the entry at `from` to stand before the one at `to` (the list's
    // size: to the end), as the list was given; the playing entry goes on.
    // Nothing while the list is shuffled or still going in.
    virtual void moveListEntry(std::size_t from, std::size_t to) = 0;

    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // Native window that shows video; 0 for none (audio only, video not shown).
    virtual void setVideoWindow(std::uint64_t windowId) = 0;

signals:
    void playStateChanged(zephyr::player::PlayState state);
    // The current item changed, or what is known of it (tags, length, tracks).
    void mediaChanged();
    void volumeChanged(int volume);
    void mutedChanged(bool on);
    void modeChanged(zephyr::player::PlayMode mode, bool on);
    void fullScreenChanged(bool on);
    // The place in the open item jumped to `seconds`: a seek, whoever asked for it.
    void seeked(double seconds);
};

}  // namespace zephyr::player
