// SPDX-License-Identifier: GPL-3.0-or-later
// The media controls' view of the player: status and loop words, track ids,
// metadata, unit changes, seeks and the addresses the controls may open.
#include "player/mpris/MprisRules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <regex>

using namespace zephyr::player;
using namespace zephyr::player::mpris;

namespace {

TEST(MprisRules, EveryPlayStateHasAStatus) {
    const std::pair<PlayState, std::string_view> rows[] = {
        {PlayState::Playing, "Playing"},   {PlayState::Transitioning, "Playing"}, {PlayState::Paused, "Paused"},
        {PlayState::Stopped, "Stopped"},   {PlayState::MediaEnded, "Stopped"},    {PlayState::Ready, "Stopped"},
        {PlayState::Undefined, "Stopped"},
    };
    for (const auto& [state, status] : rows) EXPECT_EQ(playbackStatus(state), status) << static_cast<int>(state);
}

// The words match exactly, by case and without trimming. No value means the word asks for nothing,
// which differs from false, the request to turn repeat off.
TEST(MprisRules, LoopStatusFollowsTheListRepeatBothWays) {
    EXPECT_EQ(loopStatus(true), "Playlist");
    EXPECT_EQ(loopStatus(false), "None");
    const std::pair<std::string_view, std::optional<bool>> rows[] = {
        {"None", false},
        {"Playlist", true},
        {"Track", true},  // no single-song repeat: the nearest is the list's
        {"none", std::nullopt},
        {"", std::nullopt},
        {"Playlist ", std::nullopt},
    };
    for (const auto& [word, wanted] : rows) EXPECT_EQ(loopWanted(word), wanted) << "'" << word << "'";
}

TEST(MprisRules, TrackIdsAreValidPathsThatFollowTheItem) {
    // An object path: "/" then elements of [A-Za-z0-9_] joined by "/", no empty element.
    const std::regex objectPath("(/[A-Za-z0-9_]+)+");
    const std::string sources[] = {"/music/a.mp3", "/music/b.mp3", "http://radio.example/stream?x=1&y=2",
                                   "/音乐/歌 曲.flac", std::string(5000, 'x')};
    for (const auto& s : sources) {
        const std::string id = trackId(s);
        EXPECT_TRUE(std::regex_match(id, objectPath)) << id;
        // rfind with a start of 0 can match only at index 0, so this asks whether the id begins
        // with the prefix.
        EXPECT_NE(id.rfind("/org/mpris", 0), 0u) << "the interface's own namespace: " << id;
        EXPECT_EQ(id, trackId(s)) << "stable for one item";
    }
    // Seeks to a position name the item by this id, so two sources sharing one would let a stale
    // request move the wrong song.
    EXPECT_NE(trackId("/music/a.mp3"), trackId("/music/b.mp3"));
    EXPECT_EQ(trackId(""), kNoTrack);
}

TEST(MprisRules, MicrosecondsAndVolumesConvertAndClamp) {
    EXPECT_EQ(toMicroseconds(1.5), 1'500'000);
    // Rounds to the nearest microsecond: 0.4 gives 0 and 0.6 gives 1, where plain truncation would
    // give 0 for both.
    EXPECT_EQ(toMicroseconds(0.0000004), 0);
    EXPECT_EQ(toMicroseconds(0.0000006), 1);
    EXPECT_EQ(toMicroseconds(-3), 0);
    // NaN compares false with every number, so it slips past an ordinary range check, and casting
    // it or infinity to an integer is undefined in C++. Both need answers of their own.
    EXPECT_EQ(toMicroseconds(std::nan("")), 0);
    EXPECT_EQ(toMicroseconds(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
    EXPECT_DOUBLE_EQ(toSeconds(2'250'000), 2.25);

    // Percent rounded to nearest: 0.304 is 30.4 and gives 30, 0.305 is 30.5 and gives 31. Values
    // outside 0 to 1 clamp, and NaN counts as silence.
    const std::pair<double, int> in[] = {{0.0, 0},   {0.5, 50},  {0.304, 30}, {0.305, 31},
                                         {1.0, 100}, {1.7, 100}, {-0.2, 0},   {std::nan(""), 0}};
    for (const auto& [value, volume] : in) EXPECT_EQ(playerVolume(value), volume) << value;
    // A volume read by a control and written back unchanged must not move the player's, so the two
    // conversions have to undo each other.
    for (int v : {0, 1, 37, 100}) EXPECT_EQ(playerVolume(controlVolume(v)), v) << v;
    EXPECT_DOUBLE_EQ(controlVolume(-5), 0.0);
    EXPECT_DOUBLE_EQ(controlVolume(140), 1.0);
}

TEST(MprisRules, RelativeSeeks) {
    using K = SeekStep::Kind;
    struct Row {
        double position, duration;
        std::int64_t offset;
        SeekStep step;
    };
    // Positions are in seconds, offsets in microseconds. From 10 in an item of 60, +50 s lands on
    // 60 and is still a seek, while +51 s gives 61 and becomes Next.
    const Row rows[] = {
        {10, 60, 5'000'000, {K::To, 15}},    {10, 60, -4'000'000, {K::To, 6}},
        {10, 60, -30'000'000, {K::To, 0}},    // before the start: the start
        {10, 60, 50'000'000, {K::To, 60}},    // exactly the end is still this item
        {10, 60, 51'000'000, {K::Next, 0}},   // past the end: the next item
        {10, 0, 5'000'000, {K::Nothing, 0}},  // a stream of unknown length does not seek
    };
    for (const auto& r : rows)
        EXPECT_EQ(seekBy(r.position, r.duration, r.offset), r.step)
            << r.position << "+" << r.offset << " of " << r.duration;
}

TEST(MprisRules, AbsoluteSeeksOnlyInTheCurrentItem) {
    const std::string a = trackId("/a.mp3");
    const std::string b = trackId("/b.mp3");
    struct Row {
        std::string wanted, current;
        std::int64_t us;
        double duration;
        std::optional<double> to;
    };
    // Unlike a relative seek, a target outside the item is dropped, not clamped or turned into the
    // next song. Both ends are inclusive. The last row matches its own id and lies in range, yet
    // is refused, because the no-track id names no item.
    const Row rows[] = {
        {a, a, 12'000'000, 60, 12.0},
        {a, a, 0, 60, 0.0},
        {a, a, 60'000'000, 60, 60.0},
        {b, a, 12'000'000, 60, std::nullopt},  // an item no longer playing
        {a, a, -1, 60, std::nullopt},          // before the start
        {a, a, 60'000'001, 60, std::nullopt},  // past the end
        {a, a, 1'000'000, 0, std::nullopt},    // unknown length
        {std::string(kNoTrack), std::string(kNoTrack), 0, 60, std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(positionFor(r.wanted, r.current, r.us, r.duration), r.to) << r.wanted << " " << r.us;
}

TEST(MprisRules, TransportNeedsAnOpenItem) {
    EXPECT_EQ(abilities(false, 60), (Abilities{}));
    EXPECT_EQ(abilities(true, 60), (Abilities{true, true, true, true, true}));
    // A length of 0 takes away the last ability, seeking; the others depend on an item being open.
    EXPECT_EQ(abilities(true, 0), (Abilities{true, true, true, true, false}));
}

TEST(MprisRules, ItemUrlsAndOpenedAddresses) {
    // Escaping works on UTF-8 bytes, so 歌 becomes %E6%AD%8C, and slashes stay as separators. A
    // literal percent sign becomes %25, or decoding would take it for the start of an escape.
    const std::pair<std::string_view, std::string_view> urls[] = {
        {"/music/a.mp3", "file:///music/a.mp3"},
        {"/music/My Song #1 (live).mp3", "file:///music/My%20Song%20%231%20%28live%29.mp3"},
        {"/音乐/歌.mp3", "file:///%E9%9F%B3%E4%B9%90/%E6%AD%8C.mp3"},
        {"/100%.mp3", "file:///100%25.mp3"},
        {"http://radio.example/live?a=1", "http://radio.example/live?a=1"},
        {"", ""},
    };
    for (const auto& [source, url] : urls) {
        EXPECT_EQ(itemUrl(source), url) << source;
        // What the controls get back opens the same item.
        if (!source.empty()) {
            // An empty source is left out because addressForUri answers it with no value, not with
            // an empty string.
            EXPECT_EQ(addressForUri(itemUrl(source)), std::string(source)) << source;
        }
    }

    // Rows with an embedded null give their length, since a view built from the bare literal would
    // end at the null and the case would go untested: 8 characters before it, 1 for it and 5 after
    // make 14.
    const std::pair<std::string_view, std::optional<std::string>> opened[] = {
        {"file:///music/a%20b.mp3", "/music/a b.mp3"},
        {"file://localhost/music/a.mp3", "/music/a.mp3"},
        {"FILE:///music/a.mp3", "/music/a.mp3"},
        {"file:///music/a.mp3?x#y", "/music/a.mp3"},
        {"/music/a.mp3", "/music/a.mp3"},
        {"https://radio.example/x.m3u", "https://radio.example/x.m3u"},
        {"rtsp://cam.example/live", "rtsp://cam.example/live"},
        {"file://otherhost/music/a.mp3", std::nullopt},  // another machine's file
        {"file:///music/%00.mp3", std::nullopt},
        {std::string_view("/music/a\0b.mp3", 14), std::nullopt},
        {std::string_view("http://x/\0", 10), std::nullopt},
        {"file:///music/%zz.mp3", std::nullopt},
        {"file:///music/a%2", std::nullopt},
        {"fd://0", std::nullopt},
        {"lavfi://sine", std::nullopt},
        {"music/a.mp3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [uri, address] : opened) EXPECT_EQ(addressForUri(uri), address) << uri;
}

TEST(MprisRules, MetadataOfTheOpenItem) {
    // The fields here run source, title, artist, length, whereas the setMedia calls of the service
    // test put the artist before the title. 200.5 s becomes 200'500'000 microseconds.
    const Metadata m = metadataFor({"/music/a b.mp3", "A Song", "Some One", 200.5});
    EXPECT_EQ(m, (Metadata{trackId("/music/a b.mp3"), 200'500'000, "A Song", {"Some One"}, "file:///music/a%20b.mp3"}));

    // Untagged stream of unknown length: no artist, no length.
    const Metadata stream = metadataFor({"http://radio.example/live", "live", "", 0});
    EXPECT_EQ(stream, (Metadata{trackId("http://radio.example/live"), 0, "live", {}, "http://radio.example/live"}));

    // Nothing open: only the "no track" id.
    EXPECT_EQ(metadataFor({"", "", "", 0}), (Metadata{std::string(kNoTrack), 0, "", {}, ""}));
}

}  // namespace
