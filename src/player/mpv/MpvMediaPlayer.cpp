// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpv/MpvMediaPlayer.h"

#include "player/mpv/MpvCommandText.h"

#include "player/MediaAddress.h"
#include "player/PlaylistFile.h"
#include "player/PlayerLog.h"
#include "text/Ascii.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace zephyr::player {

namespace {

enum ObservedProperty : std::uint64_t {
    kIdleActive = 1,
    kPause,
    kDuration,
    kMetadata,
};

// Marks the replies to the commands of a load.
constexpr std::uint64_t kLoadStep = 100;

using text::equalsIgnoringCase;

// ALSA prints its own complaints on stderr when no sound card is there, before
// mpv falls back to the silent output. Those are expected; keep the terminal clean.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&silentAlsaError);
    ::dlclose(alsa);
}

std::string nodeText(const mpv_node& node) {
    return node.format == MPV_FORMAT_STRING && node.u.string ? std::string(node.u.string) : std::string();
}

std::optional<std::int64_t> entryId(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP || !result.u.list) return std::nullopt;
    const mpv_node_list& map = *result.u.list;
    for (int i = 0; i < map.num; ++i)
        if (map.keys[i] && std::string_view(map.keys[i]) == "playlist_entry_id" &&
            map.values[i].format == MPV_FORMAT_INT64)
            return map.values[i].u.int64;
    return std::nullopt;
}

}  // namespace

// The context is a child, so it moves along when the engine, made on a worker
// thread, is handed to the interface thread.
MpvMediaPlayer::MpvMediaPlayer() : context_(std::make_unique<QObject>(this)) {
    // mpv refuses to start under a numeric locale that writes "0,5". Set only
    // when needed: another thread may be reading the locale meanwhile.
    if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr); !numeric || std::strcmp(numeric, "C") != 0)
        std::setlocale(LC_NUMERIC, "C");
    mpv_ = mpv_create();
    if (!mpv_) return;

    const std::pair<const char*, const char*> options[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"msg-level", "all=no"},
        {"idle", "yes"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        // The built-in scripts and profiles of a video player: loading them
        // costs a Lua start for nothing here.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"input-cursor", "no"},
        {"resume-playback", "no"},
        {"save-position-on-quit", "no"},
        {"load-unsafe-playlists", "no"},
        // Play only what it is given: no files found beside the song. By itself
        // the engine would open song.lrc or song.srt as a subtitle track (read
        // whole, past the lyric size limit; a pipe of that name would hold the
        // song back for ever), extra audio tracks, cover pictures and a
        // song.conf of options. The lyrics are Zephyr's own to read.
        {"autoload-files", "no"},
        {"sub-auto", "no"},
        {"audio-file-auto", "no"},
        {"cover-art-auto", "no"},
        {"use-filedir-conf", "no"},
        // Real sound servers first; with no sound device, play on silently and keep time.
        {"ao", "pulse,alsa"},
        {"audio-fallback-to-null", "yes"},
        // A second of sound at the server: the engine then wakes a few times a
        // second instead of ten while a song plays (0.25 % of a core instead of
        // 1.4 %). Pausing and seeking still act at once; a volume change is
        // heard about 0.2 s later than with the default tenth of a second.
        {"pulse-buffer", "1000"},
        // No video window until the player gives one, and then only outputs that
        // draw inside it: the automatic choice may end at one (sdl) that opens a
        // window of its own on the desktop.
        {"vid", "no"},
        {"vo", "gpu,gpu-next,xv,x11"},
        // Only the EGL context on X11: trying every GPU context in turn makes some
        // failing ones close a file descriptor of the process that is not theirs.
        {"gpu-context", "x11egl"},
        {"volume", "50"},
        {"mute", "no"},
        {"loop-playlist", "no"},
    };
    for (const auto& [name, value] : options) mpv_set_option_string(mpv_, name, value);

    if (mpv_initialize(mpv_) < 0) {
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        return;
    }
    quietAlsa();

    mpv_observe_property(mpv_, kIdleActive, "idle-active", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv_, kPause, "pause", MPV_FORMAT_FLAG);
    // The position is read when asked for: watching it would wake the program
    // many times a second for nothing while the player is hidden.
    mpv_observe_property(mpv_, kDuration, "duration", MPV_FORMAT_DOUBLE);
    // Only told that it changed (stream titles); read when told.
    mpv_observe_property(mpv_, kMetadata, "metadata", MPV_FORMAT_NONE);
    mpv_set_wakeup_callback(mpv_, &MpvMediaPlayer::onWakeup, this);
}

MpvMediaPlayer::~MpvMediaPlayer() {
    if (!mpv_) return;
    // After this returns no callback runs any more; calls already queued die
    // with context_.
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
}

// Called on one of mpv's threads: hand over to the UI thread, once per batch.
void MpvMediaPlayer::onWakeup(void* opaque) {
    auto* self = static_cast<MpvMediaPlayer*>(opaque);
    if (self->wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        self->context_.get(), [self] { self->drainEvents(); }, Qt::QueuedConnection);
}

void MpvMediaPlayer::drainEvents() {
    // Cleared first: a wakeup arriving while we drain queues another pass.
    wakePending_ = false;
    while (mpv_) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        handleEvent(*event);
        reportChanges();
    }
}

void MpvMediaPlayer::reportChanges() {
    if (state_ != reportedState_) {
        reportedState_ = state_;
        emit playStateChanged(state_);
    }
    if (MediaInfo now = media(); now != reportedMedia_) {
        reportedMedia_ = std::move(now);
        emit mediaChanged();
    }
}

void MpvMediaPlayer::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_START_FILE: onStartFile(); break;
    case MPV_EVENT_FILE_LOADED: onFileLoaded(); break;
    case MPV_EVENT_END_FILE: {
        const auto& end = *static_cast<const mpv_event_end_file*>(event.data);
        onEndFile(end);
        if (end.playlist_entry_id == startingEntry_) {
            // It could not be opened, or is over already: the rest may follow.
            load_.started();
            sendLoadSteps();
        }
        break;
    }
    case MPV_EVENT_IDLE: onIdle(); break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // The entry that replaced the old list plays: the rest may follow.
        load_.started();
        sendLoadSteps();
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata == kLoadStep) {
            // A loadfile answers with the entry it made: the one whose start
            // or end lets the rest of a list follow.
            if (event.error >= 0 && event.data)
                if (const auto id = entryId(static_cast<const mpv_event_command*>(event.data)->result))
                    startingEntry_ = *id;
            load_.answered();
            sendLoadSteps();
        }
        break;
    case MPV_EVENT_SHUTDOWN:
        // Something ended the core; stay silent from now on.
        mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        fileLoaded_ = false;
        state_ = PlayState::Ready;
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* p = static_cast<const mpv_event_property*>(event.data);
        switch (event.reply_userdata) {
        case kIdleActive:
            if (p->format == MPV_FORMAT_FLAG && *static_cast<int*>(p->data)) onIdle();
            break;
        case kPause:
            if (p->format == MPV_FORMAT_FLAG) {
                paused_ = *static_cast<int*>(p->data) != 0;
                if (fileLoaded_) state_ = paused_ ? PlayState::Paused : PlayState::Playing;
            }
            break;
        case kDuration:
            if (p->format == MPV_FORMAT_DOUBLE) duration_ = *static_cast<double*>(p->data);
            break;
        case kMetadata:
            if (fileLoaded_) readMetadata();
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

void MpvMediaPlayer::forgetItem() {
    path_.clear();
    stem_.clear();
    artist_.clear();
    title_.clear();
    timePos_ = 0;
    duration_ = 0;
    hasVideo_ = false;
}

void MpvMediaPlayer::onStartFile() {
    forgetItem();
    fileLoaded_ = false;
    state_ = PlayState::Transitioning;
    path_ = readText("path");
    stem_ = itemName(path_);
    lastPlaylistPos_ = readInt("playlist-pos", lastPlaylistPos_);
}

void MpvMediaPlayer::onFileLoaded() {
    fileLoaded_ = true;
    playedSinceSet_ = true;
    timePos_ = 0;
    if (const std::string path = readText("path"); !path.empty() && path != path_) {
        path_ = path;
        stem_ = itemName(path_);
    }
    readMetadata();
    readTracks();
    mpv_get_property(mpv_, "duration", MPV_FORMAT_DOUBLE, &duration_);
    state_ = paused_ ? PlayState::Paused : PlayState::Playing;
    if (!playWhenLoaded_.empty() && !load_.loading()) playListEntry(std::exchange(playWhenLoaded_, {}));
}

void MpvMediaPlayer::onEndFile(const mpv_event_end_file& end) {
    fileLoaded_ = false;
    lastEndReason_ = end.reason;
    // Until the next entry starts or the engine goes idle.
    state_ = end.reason == MPV_END_FILE_REASON_EOF ? PlayState::MediaEnded : PlayState::Transitioning;
}

void MpvMediaPlayer::onIdle() {
    // The stop that opens a shuffled load: the list plays once all of it is in.
    if (!load_.idleCounts()) return;
    fileLoaded_ = false;
    timePos_ = 0;
    if (playedSinceSet_) {
        // Ended or stopped: the last item stays the current media, as after a stop.
        state_ = PlayState::Stopped;
    } else {
        // Nothing opened, or nothing could be opened.
        forgetItem();
        state_ = PlayState::Ready;
    }
}

void MpvMediaPlayer::readMetadata() {
    mpv_node node{};
    if (mpv_get_property(mpv_, "metadata", MPV_FORMAT_NODE, &node) < 0) return;
    artist_.clear();
    title_.clear();
    if (node.format == MPV_FORMAT_NODE_MAP && node.u.list) {
        const mpv_node_list& map = *node.u.list;
        for (int i = 0; i < map.num; ++i) {
            const std::string_view key = map.keys[i] ? map.keys[i] : "";
            if (artist_.empty() && equalsIgnoringCase(key, "artist")) artist_ = nodeText(map.values[i]);
            if (title_.empty() && equalsIgnoringCase(key, "title")) title_ = nodeText(map.values[i]);
        }
    }
    mpv_free_node_contents(&node);
}

void MpvMediaPlayer::readTracks() {
    hasVideo_ = false;
    mpv_node node{};
    if (mpv_get_property(mpv_, "track-list", MPV_FORMAT_NODE, &node) < 0) return;
    if (node.format == MPV_FORMAT_NODE_ARRAY && node.u.list) {
        for (int t = 0; t < node.u.list->num && !hasVideo_; ++t) {
            const mpv_node& track = node.u.list->values[t];
            if (track.format != MPV_FORMAT_NODE_MAP || !track.u.list) continue;
            bool video = false, coverArt = false;
            for (int i = 0; i < track.u.list->num; ++i) {
                const std::string_view key = track.u.list->keys[i];
                const mpv_node& value = track.u.list->values[i];
                if (key == "type") video = nodeText(value) == "video";
                if (key == "albumart") coverArt = value.format == MPV_FORMAT_FLAG && value.u.flag;
            }
            hasVideo_ = video && !coverArt;
        }
    }
    mpv_free_node_contents(&node);
}

bool MpvMediaPlayer::hasOpenItem() const {
    return state_ != PlayState::Ready && state_ != PlayState::Stopped && state_ != PlayState::Undefined;
}

// ---- opening ----

void MpvMediaPlayer::setUrl(std::string_view url) {
    url_ = std::string(url);
    if (!mpv_) return;
    playedSinceSet_ = false;
    playWhenLoaded_.clear();
    stepWhenLoaded_ = nullptr;
    lastEndReason_ = -1;
    lastPlaylistPos_ = 0;
    state_ = PlayState::Transitioning;
    // Setting an address always starts playing, even after a pause.
    setFlag("pause", false);
    paused_ = false;

    const bool local = urlScheme(url).empty();
    // Local paths are made absolute: the item's source is then a full path, and
    // a name such as "-" stays a file name instead of meaning standard input.
    std::string target(url);
    if (local && !url.empty()) {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(expandHome(url), ec);
        if (!ec) target = absolute.string();
    }
    if (local && playlistKindOf(target)) {
        // Lists are read here, not by mpv, so they play the same on every build
        // and their entries pass our own checks.
        bool cut = false;
        auto entries = readPlaylistFile(target, &cut);
        if (cut)
            qCWarning(lcPlayer) << "list" << target.c_str() << "holds more than" << kMaxListEntries
                                << "entries; the rest are not played";
        std::vector<std::string> playable;
        if (entries) {
            playable.reserve(entries->size());
            for (auto& e : *entries)
                if (isAllowedListEntry(e)) playable.push_back(std::move(e));
        }
        if (playable.empty()) {
            forgetItem();
            fileLoaded_ = false;
            state_ = PlayState::Ready;
        }
        startLoad(std::move(playable));
    } else {
        startLoad({std::move(target)});
    }
    reportChanges();
}

void MpvMediaPlayer::startLoad(std::vector<std::string> entries) {
    load_.open(std::move(entries));
    startingEntry_ = -1;
    loadStartedMs_ = QDateTime::currentMSecsSinceEpoch();
    sendLoadSteps();
}

void MpvMediaPlayer::sendLoadSteps() {
    while (mpv_) {
        const std::optional<LoadStep> step = load_.next();
        if (!step) return;
        if (step->kind == LoadStep::Kind::Finished) {
            qCDebug(lcPlayer) << load_.size() << "entries handed to the engine in"
                              << QDateTime::currentMSecsSinceEpoch() - loadStartedMs_ << "ms";
            // The engine lets the first entry's start win over a jump asked
            // for while it opens: the jump waits for it.
            if (!playWhenLoaded_.empty() && fileLoaded_) playListEntry(std::exchange(playWhenLoaded_, {}));
            if (const char* listStep = std::exchange(stepWhenLoaded_, nullptr)) command({listStep});
            return;
        }
        // A command mpv refuses outright gets no reply; the load goes on without it.
        if (!sendLoadStep(*step, kLoadStep)) load_.answered();
    }
}

bool MpvMediaPlayer::sendLoadStep(const LoadStep& step, std::uint64_t replyTo) {
    if (!mpv_) return false;
    using Kind = LoadStep::Kind;
    const char* entry = step.entries.empty() ? "" : step.entries.front().c_str();
    const auto send = [&](std::initializer_list<const char*> args) {
        std::vector<const char*> argv(args);
        argv.push_back(nullptr);
        return mpv_command_async(mpv_, replyTo, argv.data()) >= 0;
    };
    switch (step.kind) {
    case Kind::Clear: return send({"stop"});
    case Kind::Replace: return send({"loadfile", entry, "replace"});
    case Kind::Append:
    case Kind::AppendPlay: sendAppends(step); return true;
    case Kind::Shuffle: return send({"playlist-shuffle"});
    case Kind::Unshuffle: return send({"playlist-unshuffle"});
    case Kind::PlayFirst: return send({"playlist-play-index", "0"});
    case Kind::Finished: break;
    }
    return false;
}

// ---- the list that plays ----

std::int64_t MpvMediaPlayer::engineIndexOf(const std::string& path, std::int64_t hint) const {
    const std::int64_t count = readInt("playlist-count", 0);
    const auto at = [this](std::int64_t i) {
        return readText(("playlist/" + std::to_string(i) + "/filename").c_str());
    };
    if (hint >= 0 && hint < count && at(hint) == path) return hint;
    for (std::int64_t i = 0; i < count; ++i)
        if (at(i) == path) return i;
    return -1;
}

void MpvMediaPlayer::playListEntry(const std::string& path) {
    if (!mpv_) return;
    if (load_.loading()) {
        playWhenLoaded_ = path;
        return;
    }
    const std::int64_t index = engineIndexOf(path, -1);
    if (index < 0) return;
    setFlag("pause", false);
    paused_ = false;
    const std::string text = std::to_string(index);
    command({"playlist-play-index", text.c_str()});
}

void MpvMediaPlayer::appendListEntry(const std::string& path) {
    if (!mpv_ || load_.loading() || !isAllowedListEntry(path)) return;
    command({"loadfile", path.c_str(), "append"});
}

void MpvMediaPlayer::removeListEntry(std::size_t index, const std::string& path) {
    if (!mpv_) return;
    // A list still going in is read again from its file when it next opens.
    if (load_.loading()) return;
    const std::int64_t at = engineIndexOf(path, load_.shuffle() ? -1 : static_cast<std::int64_t>(index));
    if (at < 0) return;
    const std::string text = std::to_string(at);
    command({"playlist-remove", text.c_str()});
}

void MpvMediaPlayer::moveListEntry(std::size_t from, std::size_t to) {
    if (!mpv_ || load_.loading() || load_.shuffle()) return;
    const std::string a = std::to_string(from), b = std::to_string(to);
    command({"playlist-move", a.c_str(), b.c_str()});
}

// mpv runs the batch as one command list, in order, and only as a call that
// waits for it. The wait is here, on the interface's thread, and short; it
// keeps every command sent after it (a stop, say) after the whole batch, so
// no entry of it can start playing past a stop. The next batch waits for the
// event loop's next turn, as the reply of an asynchronous command would.
void MpvMediaPlayer::sendAppends(const LoadStep& step) {
    const std::string text =
        mpvLoadCommands(step.entries, step.kind == LoadStep::Kind::AppendPlay ? "append-play" : "append");
    if (mpv_command_string(mpv_, text.c_str()) < 0)
        qCWarning(lcPlayer) << "the engine refused" << step.entries.size() << "list entries";
    QMetaObject::invokeMethod(
        context_.get(), [this] { onAppendsDone(); }, Qt::QueuedConnection);
}

void MpvMediaPlayer::onAppendsDone() {
    load_.answered();
    sendLoadSteps();
}

// ---- controls ----

void MpvMediaPlayer::play() {
    if (!mpv_) return;
    setFlag("pause", false);
    paused_ = false;
    if (fileLoaded_ || state_ == PlayState::Transitioning) return;
    // Stopped or ended: start the list again, where stop left it or from the top.
    if (readInt("playlist-count", 0) <= 0) return;
    const std::int64_t index = lastEndReason_ == MPV_END_FILE_REASON_STOP ? lastPlaylistPos_ : 0;
    const std::string text = std::to_string(std::max<std::int64_t>(index, 0));
    command({"playlist-play-index", text.c_str()});
}

void MpvMediaPlayer::pause() {
    if (!mpv_) return;
    setFlag("pause", true);
    paused_ = true;
    if (fileLoaded_) state_ = PlayState::Paused;
    reportChanges();
}

void MpvMediaPlayer::stop() {
    if (!mpv_) return;
    // The rest of a list still loading joins it without playing; a shuffled
    // list that has not started yet now never does.
    if (load_.stop()) {
        onIdle();
        reportChanges();
    }
    command({"stop", "keep-playlist"});
    // The appends no longer wait for the first entry to play.
    sendLoadSteps();
}

void MpvMediaPlayer::next() { stepInList("playlist-next"); }

void MpvMediaPlayer::previous() { stepInList("playlist-prev"); }

void MpvMediaPlayer::stepInList(const char* step) {
    if (!mpv_) return;
    setFlag("pause", false);
    paused_ = false;
    if (load_.loading()) {
        // The entries after the first may not be in yet: they go now, and the
        // step waits until they are, or it would find no entry to go to.
        stepWhenLoaded_ = step;
        load_.started();
        sendLoadSteps();
        return;
    }
    command({step});
}

double MpvMediaPlayer::livePosition() const {
    double seconds = timePos_;
    if (mpv_ && fileLoaded_) mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds);
    return std::max(seconds, 0.0);
}

std::string MpvMediaPlayer::positionText() const {
    return hasOpenItem() ? formatMinutesSeconds(livePosition()) : std::string();
}

double MpvMediaPlayer::position() const { return hasOpenItem() ? livePosition() : 0.0; }

void MpvMediaPlayer::seek(double seconds) {
    if (!mpv_ || !fileLoaded_) return;
    const std::string text = std::to_string(std::max(seconds, 0.0));
    command({"seek", text.c_str(), "absolute"});
    timePos_ = std::max(seconds, 0.0);
    emit seeked(timePos_);
}

// ---- settings ----

void MpvMediaPlayer::setVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    const bool changed = volume != volume_;
    volume_ = volume;
    if (mpv_) {
        const std::string text = std::to_string(volume_);
        setText("volume", text.c_str());
    }
    if (changed) emit volumeChanged(volume_);
}

void MpvMediaPlayer::setMuted(bool on) {
    const bool changed = on != muted_;
    muted_ = on;
    setFlag("mute", on);
    if (changed) emit mutedChanged(on);
}

void MpvMediaPlayer::setMode(PlayMode mode, bool on) {
    if (mode == PlayMode::Loop) {
        const bool changed = on != loop_;
        loop_ = on;
        setText("loop-playlist", on ? "inf" : "no");
        if (changed) emit modeChanged(mode, on);
        return;
    }
    if (load_.shuffle() == on) return;  // unshuffle can undo only one shuffle
    // A list already in is mixed or put back at once; one still loading, once all of it is in.
    if (const auto now = load_.setShuffle(on)) sendLoadStep(*now, 0);
    emit modeChanged(mode, on);
}

bool MpvMediaPlayer::mode(PlayMode mode) const { return mode == PlayMode::Loop ? loop_ : load_.shuffle(); }

void MpvMediaPlayer::setFullScreen(bool on) {
    if (fullScreen_ == on) return;
    fullScreen_ = on;
    emit fullScreenChanged(on);
}

void MpvMediaPlayer::setVideoWindow(std::uint64_t windowId) {
    if (windowId == videoWindow_) return;
    videoWindow_ = windowId;
    if (!mpv_) return;
    // The video output lets go of the old window before this returns: the
    // caller may destroy that window next.
    mpv_set_property_string(mpv_, "vid", "no");
    if (windowId == 0) {
        mpv_set_property_string(mpv_, "wid", "-1");
        return;
    }
    const std::string text = std::to_string(windowId);
    setText("wid", text.c_str());
    setText("vid", "auto");
}

// ---- current media ----

MediaInfo MpvMediaPlayer::media() const {
    MediaInfo info;
    if (!path_.empty()) {
        info.source = path_;
        info.artist = artist_;
        info.title = title_.empty() ? stem_ : title_;
    }
    info.duration = hasOpenItem() ? std::max(duration_, 0.0) : 0.0;
    info.hasVideo = hasVideo_;
    return info;
}

std::string MpvMediaPlayer::durationText() const {
    return hasOpenItem() ? formatMinutesSeconds(duration_) : std::string();
}

// ---- talking to mpv ----

void MpvMediaPlayer::command(std::initializer_list<const char*> args) {
    if (!mpv_) return;
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    mpv_command_async(mpv_, 0, argv.data());
}

void MpvMediaPlayer::setFlag(const char* name, bool on) {
    if (!mpv_) return;
    int flag = on ? 1 : 0;
    mpv_set_property_async(mpv_, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvMediaPlayer::setText(const char* name, const char* value) {
    if (!mpv_) return;
    mpv_set_property_async(mpv_, 0, name, MPV_FORMAT_STRING, &value);
}

std::string MpvMediaPlayer::readText(const char* name) const {
    if (!mpv_) return {};
    char* value = mpv_get_property_string(mpv_, name);
    if (!value) return {};
    std::string text(value);
    mpv_free(value);
    return text;
}

std::int64_t MpvMediaPlayer::readInt(const char* name, std::int64_t fallback) const {
    std::int64_t value = fallback;
    if (!mpv_ || mpv_get_property(mpv_, name, MPV_FORMAT_INT64, &value) < 0) return fallback;
    return value;
}

}  // namespace zephyr::player
