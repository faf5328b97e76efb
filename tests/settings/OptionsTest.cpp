// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Options.h"

#include "settings/Settings.h"
#include "support/ScratchDir.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zephyr::settings;
using zephyr::test::ScopedWindir;

namespace {

// One setting: how the program writes it, the text that lands under its key,
// and whether reading it back through Options gives what was written.
struct RoundTrip {
    // The key within the "Option" section, where every row of the table is looked up.
    const char* key;
    std::function<void(Options&)> write;
    // The exact text expected in the file, compared before it is read back through Options.
    const char* stored;
    // Returns a finished comparison, because the getters give different types.
    std::function<bool(const Options&)> readsBack;
};

}  // namespace

TEST(Options, EachSettingLivesUnderItsKeyAndReadsBack) {
    // A place has two keys, so it takes two rows with the same write. Top and left differ in each
    // pair, which makes a swap show up, and -15 covers a place beyond the screen edge. Switches
    // with a False row need the stored text for that row: reading back off would also pass if
    // nothing had been written.
    const RoundTrip cases[] = {
        {"wl.top", [](Options& o) { o.setPlace(WindowPlace::CommandBox, 3000, 90); }, "3000",
         [](const Options& o) { return o.place(WindowPlace::CommandBox).top == 3000; }},
        {"wl.left", [](Options& o) { o.setPlace(WindowPlace::CommandBox, 3000, 90); }, "90",
         [](const Options& o) { return o.place(WindowPlace::CommandBox).left == 90; }},
        {"player.top", [](Options& o) { o.setPlace(WindowPlace::Player, -15, 45); }, "-15",
         [](const Options& o) { return o.place(WindowPlace::Player).top == -15; }},
        {"player.left", [](Options& o) { o.setPlace(WindowPlace::Player, -15, 45); }, "45",
         [](const Options& o) { return o.place(WindowPlace::Player).left == 45; }},
        {"LrcShow.top", [](Options& o) { o.setPlace(WindowPlace::Lyrics, 600, 750); }, "600",
         [](const Options& o) { return o.place(WindowPlace::Lyrics).top == 600; }},
        {"LrcShow.left", [](Options& o) { o.setPlace(WindowPlace::Lyrics, 600, 750); }, "750",
         [](const Options& o) { return o.place(WindowPlace::Lyrics).left == 750; }},
        {"ZephyrPath", [](Options& o) { o.setProgramPath("/opt/zephyr"); }, "/opt/zephyr",
         [](const Options& o) { return o.programPath() == "/opt/zephyr"; }},
        {"RPlay", [](Options& o) { o.setPlayMode(zephyr::player::PlayMode::Loop, true); }, "True",
         [](const Options& o) { return o.playMode(zephyr::player::PlayMode::Loop); }},
        {"RndPlay", [](Options& o) { o.setPlayMode(zephyr::player::PlayMode::Shuffle, true); }, "True",
         [](const Options& o) { return o.playMode(zephyr::player::PlayMode::Shuffle); }},
        {"RndPlay", [](Options& o) { o.setPlayMode(zephyr::player::PlayMode::Shuffle, false); }, "False",
         [](const Options& o) { return !o.playMode(zephyr::player::PlayMode::Shuffle); }},
        {"electricity", [](Options& o) { o.setPowerSaving(true); }, "True",
         [](const Options& o) { return o.powerSaving(); }},
        {"bTopMost", [](Options& o) { o.setStayOnTop(true); }, "True", [](const Options& o) { return o.stayOnTop(); }},
        {"bTopMost", [](Options& o) { o.setStayOnTop(false); }, "False",
         [](const Options& o) { return !o.stayOnTop(); }},
        {"UpSpeed", [](Options& o) { o.setMemoryTrim(true); }, "True", [](const Options& o) { return o.memoryTrim(); }},
        {"TM", [](Options& o) { o.setOpacity("150"); }, "150", [](const Options& o) { return o.opacity() == "150"; }},
        {"Skin", [](Options& o) { o.setSkin("03"); }, "03", [](const Options& o) { return o.skin() == "03"; }},
        {"OneRun", [](Options& o) { o.recordStart(); }, "1", [](const Options& o) { return o.startedBefore(); }},
        {"PlayerVolume", [](Options& o) { o.setPlayerVolume(70); }, "70",
         [](const Options& o) { return o.playerVolume() == 70; }},
        {"MusicPath", [](Options& o) { o.setLyricsSong("/music/a"); }, "/music/a",
         [](const Options& o) { return o.lyricsSong() == "/music/a"; }},
        {"MusicPath", [](Options& o) { o.forgetLyricsSong(); }, "Close",
         [](const Options& o) { return o.lyricsSong() == "Close"; }},
    };
    for (const auto& c : cases) {
        // A fresh settings folder for each row, so that no row can pass on what an earlier one
        // wrote under the same key, such as RndPlay or MusicPath. It comes before the options that
        // use it.
        ScopedWindir windir;
        Options options;
        c.write(options);
        // Read with the plain settings function, so a mistake shared by the setter and getter of
        // Options cannot hide.
        EXPECT_EQ(readSetting("Option", c.key), c.stored) << c.key;
        EXPECT_TRUE(c.readsBack(options)) << c.key << " = " << c.stored;
    }
}

TEST(Options, EachWindowKeepsItsPlaceUnderItsOwnKeys) {
    // The key names are spelled out here because existing settings files hold them; a renamed key
    // would lose the stored place.
    EXPECT_EQ(Options::placeKeys(WindowPlace::CommandBox).top, "wl.top");
    EXPECT_EQ(Options::placeKeys(WindowPlace::CommandBox).left, "wl.left");
    EXPECT_EQ(Options::placeKeys(WindowPlace::Player).top, "player.top");
    EXPECT_EQ(Options::placeKeys(WindowPlace::Player).left, "player.left");
    EXPECT_EQ(Options::placeKeys(WindowPlace::Lyrics).top, "LrcShow.top");
    EXPECT_EQ(Options::placeKeys(WindowPlace::Lyrics).left, "LrcShow.left");
    EXPECT_EQ(Options::playModeKey(zephyr::player::PlayMode::Loop), "RPlay");
    EXPECT_EQ(Options::playModeKey(zephyr::player::PlayMode::Shuffle), "RndPlay");
}

TEST(Options, APlaceIsWrittenTopThenLeftAndTouchesNoOtherWindow) {
    ScopedWindir windir;
    Options options;
    options.setPlace(WindowPlace::Player, 1500, -45);
    // Compares the whole file: one section line, top before left, and CR LF at each line end. An
    // extra key would fail here too.
    EXPECT_EQ(windir.dir().read("Zephyr.dat"), "[Option]\r\nplayer.top=1500\r\nplayer.left=-45\r\n");
    const auto place = options.place(WindowPlace::Player);
    EXPECT_EQ(place.top, 1500);
    EXPECT_EQ(place.left, -45);
    // A place never stored reads as missing and not as 0, which would be a real position.
    EXPECT_FALSE(options.place(WindowPlace::CommandBox).top.has_value());
}

TEST(Options, NumbersThatDoNotParseReadAsMissing) {
    ScopedWindir windir;
    // One const object for the whole test. It is made before the values are written and still sees
    // them, so the getters must read the settings anew on each call.
    const Options options;
    EXPECT_FALSE(options.place(WindowPlace::Lyrics).top.has_value());
    EXPECT_FALSE(options.playerVolume().has_value());

    writeSetting("Option", "wl.top", "3000");
    writeSetting("Option", "wl.left", "left");
    const auto place = options.place(WindowPlace::CommandBox);
    EXPECT_EQ(place.top, 3000);
    // Top and left are parsed separately: a bad left does not cost the good top.
    EXPECT_FALSE(place.left.has_value());

    // The whole text must be a plain decimal number: a word, nothing at all, a hex form and two
    // numbers with a space are each refused, not read in part.
    for (const char* text : {"loud", "", "0x10", "5 5"}) {
        writeSetting("Option", "PlayerVolume", text);
        EXPECT_FALSE(options.playerVolume().has_value()) << '"' << text << '"';
    }
    // A number beyond the range is brought into it, as the player window always did.
    writeSetting("Option", "PlayerVolume", "250");
    // Out of range differs from unreadable: 250 becomes 100, while "loud" gives no value.
    EXPECT_EQ(options.playerVolume(), 100);
}

TEST(Options, OnlyTheExactWordTrueIsOn) {
    struct Switch {
        const char* key;
        std::function<bool(const Options&)> read;
    };
    // The play modes need a lambda to supply their argument; the plain getters fit as member
    // pointers.
    const Switch switches[] = {
        {"RPlay", [](const Options& o) { return o.playMode(zephyr::player::PlayMode::Loop); }},
        {"RndPlay", [](const Options& o) { return o.playMode(zephyr::player::PlayMode::Shuffle); }},
        {"electricity", &Options::powerSaving},
        {"bTopMost", &Options::stayOnTop},
        {"UpSpeed", &Options::memoryTrim},
    };
    // One folder serves all switches, since each has its own key and is checked as missing before
    // its first write.
    ScopedWindir windir;
    const Options options;
    for (const auto& s : switches) {
        // Asks the options again on each call, so every check sees the text just written.
        const auto isOnNow = [&] { return s.read(options); };
        EXPECT_FALSE(isOnNow()) << s.key << " missing";
        // Other spellings of true, a 1 and a yes all read as off. The comparison is exact,
        // including letter case.
        for (const char* text : {"true", "TRUE", "1", "False", "yes"}) {
            writeSetting("Option", s.key, text);
            EXPECT_FALSE(isOnNow()) << s.key << " = " << text;
        }
        writeSetting("Option", s.key, "True");
        EXPECT_TRUE(isOnNow()) << s.key;
    }
}

TEST(Options, AnEmptyStartRecordIsAFirstStart) {
    ScopedWindir windir;
    Options options;
    EXPECT_FALSE(options.startedBefore());
    // The key now exists with an empty value, which must count the same as a missing key.
    writeSetting("Option", "OneRun", "");
    EXPECT_FALSE(options.startedBefore());
    // Recording the start replaces the empty value, and from then on the program counts as started
    // before.
    options.recordStart();
    EXPECT_TRUE(options.startedBefore());
}
