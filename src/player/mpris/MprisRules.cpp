// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris/MprisRules.h"

#include "player/MediaAddress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zephyr::player::mpris {

namespace {
// Where the player's own object paths live (the controls' namespace is theirs).
constexpr std::string_view kTrackPrefix = "/io/github/zephyr_desktop/Zephyr/track/";

// Plain ASCII ranges, so the locale has no say. The argument is unsigned, so the bytes of a UTF-8
// letter lie above every range and get encoded.
bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// -1 marks a character that is no hex digit; the caller tests for a negative value before it uses
// the result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The percent-decoded text; nullopt for a broken escape or a NUL byte, which no path holds.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must be there: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3,
            // so the text is refused; "%41" passes, since 2 is below 3.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so an escaped "%00" is caught as well as a raw NUL.
        if (c == '\0') return std::nullopt;
        out += c;
    }
    return out;
}
}  // namespace

std::string_view playbackStatus(PlayState state) {
    switch (state) {
    case PlayState::Playing:
    case PlayState::Transitioning: return "Playing";
    case PlayState::Paused: return "Paused";
    // MediaEnded and Ready land here too, not only a real stop.
    default: return "Stopped";
    }
}

std::string_view loopStatus(bool loopOn) { return loopOn ? "Playlist" : "None"; }

std::optional<bool> loopWanted(std::string_view status) {
    // The words are compared exactly, case included; "playlist" gives nullopt.
    if (status == "None") return false;
    if (status == "Playlist" || status == "Track") return true;
    return std::nullopt;
}

std::string trackId(std::string_view source) {
    if (source.empty()) return std::string(kNoTrack);
    // FNV-1a: stable across runs, unlike std::hash.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : source) {
        // Where char is signed, a byte from 0x80 up would otherwise be sign-extended and change
        // the high bits too, so the id would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing NUL. Zero padding keeps the ids one length, and hex
    // digits are allowed in an object path whatever bytes the source holds.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string(kTrackPrefix) + hex;
}

std::int64_t toMicroseconds(double seconds) {
    // Written as a negation so that not-a-number is caught too; "seconds <= 0" would let it
    // through to the cast.
    if (!(seconds > 0)) return 0;
    const double us = std::round(seconds * 1e6);
    // The largest int64 becomes 2^63 as a double, one more than fits, so equality must be caught
    // as well. Casting a double out of range is undefined; infinity ends here too.
    if (us >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(us);
}

double toSeconds(std::int64_t microseconds) { return static_cast<double>(microseconds) / 1e6; }

double controlVolume(int volume) { return std::clamp(volume, 0, 100) / 100.0; }

int playerVolume(double value) {
    // Not-a-number fails the comparison and gives 0; the next test takes large values and infinity
    // before they reach lround.
    if (!(value > 0)) return 0;
    if (value >= 1) return 100;
    // Rounded, not cut: 0.29 * 100 is slightly below 29 as a double, and cutting would give 28.
    return static_cast<int>(std::lround(value * 100));
}

SeekStep seekBy(double position, double duration, std::int64_t offsetMicroseconds) {
    // An unknown length (0) gives the default step, Nothing.
    if (!(duration > 0)) return {};
    // With a length of 180 s, +15000000 at 170 s gives 185, so Next; -10000000 at 5 s gives -5, so
    // To 0. Landing exactly on 180 is still a seek.
    const double target = position + toSeconds(offsetMicroseconds);
    if (target > duration) return {SeekStep::Kind::Next, 0};
    return {SeekStep::Kind::To, std::max(0.0, target)};
}

std::optional<double> positionFor(std::string_view wantedTrack, std::string_view currentTrack,
                                  std::int64_t microseconds, double duration) {
    // With nothing open the current id is kNoTrack, and a control may send that very id back;
    // matching ids alone are therefore not enough.
    if (wantedTrack != currentTrack || currentTrack == kNoTrack || !(duration > 0)) return std::nullopt;
    // Compared in microseconds, through the conversion that also fills the metadata's length, so a
    // control may ask for exactly the length it was told.
    if (microseconds < 0 || microseconds > toMicroseconds(duration)) return std::nullopt;
    return toSeconds(microseconds);
}

// The values are given by position and must keep the order of the fields in Abilities; canSeek is
// the last.
Abilities abilities(bool open, double duration) { return {open, open, open, open, open && duration > 0}; }

std::string itemUrl(std::string_view source) {
    if (source.empty() || !urlScheme(source).empty() || source.front() != '/') return std::string(source);
    std::string url = "file://";
    for (const char ch : source) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) || c == '/') {
            url += ch;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            url += '%';
            // The high half of the byte first: 0xC3 gives "%C3". The byte is unsigned, so the
            // shift stays within 0..15.
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

std::optional<std::string> addressForUri(std::string_view uri) {
    // No path or address holds a NUL byte; the engine would cut it there.
    if (uri.empty() || uri.size() > kMaxUriBytes || uri.find('\0') != std::string_view::npos) return std::nullopt;
    if (uri.front() == '/') return std::string(uri);
    const std::string scheme = urlScheme(uri);
    if (scheme.empty()) return std::nullopt;
    if (scheme == "file") {
        std::string_view rest = uri.substr(uri.find("://") + 3);
        // Only this machine's files: no host or "localhost".
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest = rest.substr(slash);
        // Cut before decoding, so a "?" or "#" that belongs to the file name, written as %3F or
        // %23, stays in the path.
        if (const auto end = rest.find_first_of("?#"); end != std::string_view::npos) rest = rest.substr(0, end);
        return percentDecoded(rest);
    }
    for (const auto s : playableSchemes())
        if (scheme == s) return std::string(uri);
    return std::nullopt;
}

// An exact comparison: a very small rate is not a pause.
RateStep rateStep(double rate) { return rate == 0.0 ? RateStep::Pause : RateStep::Nothing; }

Metadata metadataFor(const ItemFacts& item) {
    Metadata m;
    m.trackId = trackId(item.source);
    // Without a source only the NoTrack id is given, even if the other facts are filled in.
    if (item.source.empty()) return m;
    m.lengthMicroseconds = toMicroseconds(item.duration);
    m.title = std::string(item.title);
    if (!item.artist.empty()) m.artists.emplace_back(item.artist);
    m.url = itemUrl(item.source);
    return m;
}

// The span points into a static array, so it stays valid after the call. The array's size must
// match the number of entries: a larger one would leave empty types at the end.
std::span<const std::string_view> supportedMimeTypes() {
    // What the open dialog offers: the song formats and the three list formats.
    static constexpr std::array<std::string_view, 22> types{
        "audio/mpeg",      "audio/x-ms-wma",   "audio/wav",
        "audio/x-wav",     "audio/midi",       "audio/x-midi",
        "audio/x-ape",     "audio/ape",        "audio/flac",
        "audio/x-flac",    "audio/ogg",        "audio/x-vorbis+ogg",
        "audio/opus",      "audio/x-opus+ogg", "audio/mp4",
        "audio/x-m4a",     "audio/aac",        "audio/x-aac",
        "audio/x-mpegurl", "audio/mpegurl",    "application/vnd.ms-wpl",
        "video/x-ms-asf"};
    return types;
}

}  // namespace zephyr::player::mpris
