// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerWindowRules.h"

#include "core/PlayState.h"

#include "settings/StoredNumbers.h"

#include <gtest/gtest.h>

using namespace zephyr::player;
namespace player = zephyr::player;

// Checks the rules behind the player window as plain functions: what the time and title lines
// show, how stored volume text becomes a number, when full screen is allowed and which addresses
// are playlists. The first three tests walk a table of inputs and expected results, and the others
// loop over plain values. No window or engine is built and no state is shared, so the tests can
// run in any order. An expected std::nullopt or {} means the rule gives no value at all, which
// differs from an empty string.
TEST(PlayerWindowRules, TimeAndTitleLines) {
    struct Case {
        const char *position, *length, *author, *title;
        TickLines lines;
    };
    // The position alone decides whether something is open: the last row has a length, author and
    // title and still gives no title. The slash stays when the length is unknown ("00:07/"), while
    // " - " appears only with an author.
    const Case cases[] = {
        {"01:02", "04:05", "Author", "Song", {"01:02/04:05", "Author - Song"}},
        {"00:00", "03:10", "", "Song", {"00:00/03:10", "Song"}},
        {"00:07", "", "", "", {"00:07/", ""}},
        // Nothing open: the time line empties, the title line keeps what it shows.
        {"", "", "", "", {"", std::nullopt}},
        {"", "04:05", "Author", "Song", {"", std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tickLines(c.position, c.length, c.author, c.title), c.lines) << c.position << '|' << c.title;
}

TEST(PlayerWindowRules, AnAddressThatDidNotOpenIsNamedNeverABareScheme) {
    using player::PlayState;
    struct Case {
        PlayState state;
        const char *openSource, *addressSet;
        std::optional<std::string> title;
    };
    // The name is the last path segment without query and extension: "live/stream.mp3?id=4" gives
    // "stream". A host alone keeps its dots, so "radio.example" is not cut to "radio".
    const Case cases[] = {
        {PlayState::Ready, "", "/nonexistent/song.mp3", "song"},
        {PlayState::Ready, "", "~/Music/gone.flac", "gone"},
        {PlayState::Ready, "", "/music/party.m3u", "party"},
        {PlayState::Ready, "", "http://radio.example/live/stream.mp3?id=4", "stream"},
        {PlayState::Ready, "", "http://radio.example", "radio.example"},
        {PlayState::Ready, "", "http://", std::nullopt},
        {PlayState::Ready, "", "HTTP://", std::nullopt},
        {PlayState::Ready, "", "", std::nullopt},
        // Something is open, or was played since: the usual lines rule.
        {PlayState::Playing, "/m/a.mp3", "/m/a.mp3", std::nullopt},
        {PlayState::Transitioning, "", "/nonexistent/song.mp3", std::nullopt},
        {PlayState::Stopped, "/m/a.mp3", "/m/list.m3u", std::nullopt},
        {PlayState::Stopped, "", "/m/a.mp3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unopenedTitleLine(c.state, c.openSource, c.addressSet), c.title) << c.addressSet;
}

TEST(PlayerWindowRules, StoredVolume) {
    struct Case {
        const char* text;
        std::optional<int> volume;
    };
    // Values are rounded and then held within 0 to 100. The last text ends in the letter O, so a
    // leading digit is not enough: the whole text must be a number.
    const Case cases[] = {{"80", 80},   {"0", 0}, {"100", 100}, {"150", 100}, {"-5", 0},
                          {"55.6", 56}, {"", {}}, {"abc", {}},  {"8O", {}}};
    for (const auto& c : cases) EXPECT_EQ(zephyr::settings::storedVolume(c.text), c.volume) << '"' << c.text << '"';
}

TEST(PlayerWindowRules, FullScreenOnlyWhilePlayingOrPaused) {
    EXPECT_TRUE(fullScreenAllowed(player::PlayState::Playing));
    EXPECT_TRUE(fullScreenAllowed(player::PlayState::Paused));
    for (int state : {0, 1, 8, 9, 10}) EXPECT_FALSE(fullScreenAllowed(static_cast<player::PlayState>(state))) << state;
}

TEST(PlayerWindowRules, PlaylistAddresses) {
    for (const char* url : {"/music/list.m3u", "/music/LIST.M3U", "/m/x.M3u", "http://h/a.asx", "a.Asx", "a.ASX",
                            "/p/fav.wpl", "/p/fav.Wpl", "/p/fav.WPL", ".m3u"})
        EXPECT_TRUE(isPlaylistAddress(url)) << url;
    // Case is matched by listed spellings, not freely: "M3u" passes above but "m3U" does not. The
    // dot is required, and a trailing blank spoils the match.
    for (const char* url : {"/music/list.m3U", "/music/list.mP3", "/m/song.mp3", "/m/x.m3u8", "/m/x.wPL", "", "m3u",
                            "/p/fav.wpl ", "/music/列表.M3U8"})
        EXPECT_FALSE(isPlaylistAddress(url)) << url;
}
