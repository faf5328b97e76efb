// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player looks like to desktop media controls (the MPRIS2 D-Bus
// interface), free of D-Bus: status words, the loop and shuffle words, track
// ids, the metadata of the open item, and the unit changes between the
// controls' microseconds and 0..1 volume and the player's seconds and 0..100.
#include "core/PlayState.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::player::mpris {

// The track id of "nothing open", fixed by the interface.
inline constexpr std::string_view kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

// "Playing", "Paused" or "Stopped". A change between items counts as playing,
// so controls do not flicker from one song to the next.
std::string_view playbackStatus(PlayState state);

// The player's repeat plays the whole list again, so it shows as "Playlist".
std::string_view loopStatus(bool loopOn);
// The repeat a written loop status asks for: "None" off, "Playlist" on, and
// "Track", which the player cannot do, the nearest it can: on. nullopt for a
// word that is no loop status.
std::optional<bool> loopWanted(std::string_view status);

// An object path that names the item at `source`: the same source always
// gives the same path, another source another one. kNoTrack for "".
std::string trackId(std::string_view source);

// Seconds to microseconds, rounded; negative and not-a-number give 0.
std::int64_t toMicroseconds(double seconds);
double toSeconds(std::int64_t microseconds);

// 0..100 to 0..1 and back, clamped (a negative volume is 0).
double controlVolume(int volume);
int playerVolume(double controlVolume);

// What a relative seek of the controls does: go to a place (a seek before the
// start goes to the start), go on to the next item (past the end), or nothing
// (the item cannot seek).
struct SeekStep {
    enum class Kind { To, Next, Nothing };
    Kind kind = Kind::Nothing;
    double seconds = 0;
    bool operator==(const SeekStep&) const = default;
};
SeekStep seekBy(double position, double duration, std::int64_t offsetMicroseconds);
// An absolute seek: the place in seconds, or nullopt when it must be ignored
// (another item's id, before the start, past the end, an item that cannot seek).
std::optional<double> positionFor(std::string_view wantedTrack, std::string_view currentTrack,
                                  std::int64_t microseconds, double duration);

// What the transport can do: everything once something is open, seeking only
// in an item of known length.
struct Abilities {
    bool canPlay = false;
    bool canPause = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canSeek = false;
    bool operator==(const Abilities&) const = default;
};
Abilities abilities(bool open, double duration);

// A written playback rate: the player plays at 1.0 only, so any other rate is
// ignored, except 0.0, which the interface says means "pause".
enum class RateStep { Pause, Nothing };
RateStep rateStep(double rate);

// The address of an item as a URL: a local path as a file:// URL (bytes other
// than the unreserved ones and "/" percent-encoded); an address unchanged.
std::string itemUrl(std::string_view source);
// The longest URI the controls may ask the player to open, in UTF-8 bytes: the
// bound a second copy's hand-over has too. No path or address comes near it.
inline constexpr std::size_t kMaxUriBytes = std::size_t{1} << 20;

// What the player is handed for a URI the controls ask it to open: a file://
// URL becomes its local path, another playable scheme stays as it is, an
// absolute path is taken too. nullopt for anything else, a URI over
// kMaxUriBytes included.
std::optional<std::string> addressForUri(std::string_view uri);

// The metadata of the open item; empty fields are left out by the caller.
struct Metadata {
    std::string trackId;
    std::int64_t lengthMicroseconds = 0;  // 0: unknown
    std::string title;
    std::vector<std::string> artists;
    std::string url;
    bool operator==(const Metadata&) const = default;
};
struct ItemFacts {
    std::string_view source;
    std::string_view title;
    std::string_view artist;
    double duration = 0;
};
Metadata metadataFor(const ItemFacts& item);

// The file types the player opens, as MIME types.
std::span<const std::string_view> supportedMimeTypes();

}  // namespace zephyr::player::mpris
