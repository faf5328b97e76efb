// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterpreterFixture.h"

#include "commandbox/Vocabulary.h"

using namespace zephyr;
using namespace zephyr::test;

namespace {
// Drives typed lines through confirm and compares the effects that come back, in order, with the
// expected ones. The start of a line and its last characters decide between playing, registering,
// opening a path, looking up a number and going to the web, and a mode caption can override that
// for one line. The tables hold near misses next to matches, because the spellings are compared as
// listed and not without regard to case. Confirming also empties the line, uses up the mode and,
// when something plays, clears the lyric line.
struct Case {
    std::string line;
    Effects expected;
};
const std::string kQQ = "http://user.qzone.qq.com/";
}  // namespace

TEST_F(InterpreterFixture, TypicalLinesDispatch) {
    const std::vector<Case> cases = {
        {"/music/a.mp3", playEffects("/music/a.mp3")},
        {"~/Music/a b.flac", playEffects("~/Music/a b.flac")},
        {"http://radio.example/live.wma", playEffects("http://radio.example/live.wma")},
        {"radio.example/live.asx", playEffects("http://radio.example/live.asx")},
        {"/opt/x.ocx", registerComponent("/opt/x.ocx")},
        {"/home/docs", openPath("/home/docs")},
        {"~/Docs and more", openPath("~/Docs and more")},
        {"12345678", openWeb(kQQ + "12345678")},
        {"1234", {}},
        {"notepad", openWeb("notepad")},
        // "C:" text is no local path here: it is a word like any other.
        {"C:\\Music\\a.mp3", playEffects("http://C:\\Music\\a.mp3")},
        {"D:\\Docs", openWeb("D:\\Docs")},
        {"~Docs", openWeb("~Docs")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(confirm(c.line), c.expected);
        // The line is emptied even when nothing happens, as for "1234", which has no effects.
        EXPECT_EQ(box.line(), "");
    }
}

TEST_F(InterpreterFixture, EndingsAndPrefixesMatchOnlyTheirListedSpellings) {
    // The ending is looked for in the last four characters, so "songflac" plays without a dot
    // while "mp3" alone is too short to match ".mp3". A missed ending falls through to the next
    // rule: "/m/a.mP3" opens as a path and "a.mP3" goes to the web. Among numbers, "1234.5" and
    // ten digits are passed on as typed, the eleven-digit line comes out as 2745678901, and twelve
    // digits do nothing.
    const std::vector<Case> cases = {
        {"a.mp3", playEffects("http://a.mp3")},
        {"a.Mp3", playEffects("http://a.Mp3")},
        {"a.mP3", openWeb("a.mP3")},
        {"/m/a.mP3", openPath("/m/a.mP3")},
        {"song.flac", playEffects("http://song.flac")},
        {"songflac", playEffects("http://songflac")},
        {"song.FLaC", openWeb("song.FLaC")},
        {"x.WPL", playEffects("http://x.WPL")},
        {"mp3", openWeb("mp3")},
        {"x.Dll", registerComponent("x.Dll")},
        {"x.dLL", openWeb("x.dLL")},
        {"mms://media.example/live.wma", playEffects("mms://media.example/live.wma")},
        {"MMS://media.example/live.wma", playEffects("MMS://media.example/live.wma")},
        {"rtsp://media.example/a.mp3", playEffects("http://rtsp://media.example/a.mp3")},
        {"hTtp://x/a.mp3", playEffects("http://hTtp://x/a.mp3")},
        {"12345", openWeb(kQQ + "12345")},
        {"1234567890", openWeb(kQQ + "1234567890")},
        {"12345678901", openWeb(kQQ + "2745678901")},
        {"123456789012", {}},
        {"1e5", openWeb("1e5")},
        {"0x1F2E3", openWeb("0x1F2E3")},
        {"12,345", openWeb("12,345")},
        {"1234.5", openWeb(kQQ + "1234.5")},
        {"http://www.example.com/a b 中文", openWeb("http://www.example.com/a b 中文")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(confirm(c.line), c.expected);
    }
}

TEST_F(InterpreterFixture, TodaysOpenAudioFormatsPlayInTheirThreeSpellings) {
    // Each ending is accepted in lower case, capitalised and in capitals. Any other mix, such as
    // ".oGG", is not media, and with a leading "/" it opens as a path instead.
    const std::vector<Case> cases = {
        {"/m/a.ogg", playEffects("/m/a.ogg")},
        {"/m/a.Ogg", playEffects("/m/a.Ogg")},
        {"/m/a.OGG", playEffects("/m/a.OGG")},
        {"/m/a.oGG", openPath("/m/a.oGG")},
        {"/m/a.oga", playEffects("/m/a.oga")},
        {"/m/a.OGA", playEffects("/m/a.OGA")},
        {"/m/a.opus", playEffects("/m/a.opus")},
        {"/m/a.Opus", playEffects("/m/a.Opus")},
        {"/m/a.OPUS", playEffects("/m/a.OPUS")},
        {"/m/a.oPus", openPath("/m/a.oPus")},
        {"radio.example/live.opus", playEffects("http://radio.example/live.opus")},
        {"/m/a.m4a", playEffects("/m/a.m4a")},
        {"/m/a.M4A", playEffects("/m/a.M4A")},
        {"/m/a.M4a", playEffects("/m/a.M4a")},
        {"/m/a.aac", playEffects("/m/a.aac")},
        {"/m/a.Aac", playEffects("/m/a.Aac")},
        {"/m/a.AAC", playEffects("/m/a.AAC")},
        {"/m/a.aAC", openPath("/m/a.aAC")},
        // Videos stay with the player's own dialog and drops.
        {"/m/a.mp4", openPath("/m/a.mp4")},
        {"/m/a.mkv", openPath("/m/a.mkv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(confirm(c.line), c.expected);
    }
}

TEST_F(InterpreterFixture, ModesActOnceOnTheNextLine) {
    using namespace zephyr::commandbox;
    const std::string run_(kRunModeCaption), baidu(kBaiduModeCaption), google(kGoogleModeCaption),
        music(kMusicModeCaption);
    struct ModeCase {
        std::string mode;
        std::string line;
        Effects expected;
        std::string captionAfter;
    };
    // The run mode takes precedence over the usual rules, and within it just the listed spellings
    // of ".msc" go to the console file effect. The search modes append the line as typed, with its
    // spaces and "&" unescaped. The music mode makes "abc" play, but numbers are still handled
    // first: "12345678" opens its page and "1234" does nothing, though both use up the mode.
    const std::vector<ModeCase> cases = {
        {run_, "player --x 'a b'", runLine("player --x 'a b'"), ""},
        {run_, "/srv/devmgmt.msc", openConsoleFile("/srv/devmgmt.msc"), ""},
        {run_, "/srv/a.MSC", openConsoleFile("/srv/a.MSC"), ""},
        {run_, "/srv/a.mSc", runLine("/srv/a.mSc"), ""},
        {run_, "TM150", runLine("TM150"), ""},
        {run_, "Lnk", runLine("Lnk"), ""},
        {baidu, "中文 a&b", openWeb("http://www.baidu.com/s?wd=中文 a&b"), ""},
        {google, "x y", openWeb("http://www.google.com/search?hl=zh-CN&source=hp&q=x y"), ""},
        {music, "abc", playEffects("http://abc"), ""},
        {music, "/m/song", playEffects("/m/song"), ""},
        {music, "12345678", openWeb(kQQ + "12345678"), ""},
        {music, "1234", {}, ""},
        // An empty line reaches no step: the mode stays.
        {run_, "", {}, run_},
        {music, "", {}, music},
        // Captions are compared exactly.
        {run_ + " ", "abc", openWeb("abc"), run_ + " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + " | " + c.line);
        EXPECT_EQ(confirm(c.line, c.mode), c.expected);
        // The caption is the mode's only state here, so an emptied caption means the next line is
        // read without a mode.
        EXPECT_EQ(box.modeCaption, c.captionAfter);
        EXPECT_EQ(box.line(), "");
    }
}

TEST_F(InterpreterFixture, PlayingEmptiesTheLyricLine) {
    box.lyricLine = "old lyric";
    confirm("/m/a.mp3");
    EXPECT_EQ(box.lyricLine, "");
    // The second half shows that the clearing belongs to playing and not to confirming: "notepad"
    // goes to the web and leaves the lyric line alone.
    box.lyricLine = "kept";
    confirm("notepad");
    EXPECT_EQ(box.lyricLine, "kept");
}

TEST_F(InterpreterFixture, TheMusicModeTailLastsUntilTheLineChanges) {
    box.modeCaption = std::string(commandbox::kMusicModeCaption);
    box.setLine("abc");
    Effects out;
    // The mode step is run alone because a full confirm would empty the line, and with it the tail
    // under test.
    interpreter.applyMode(box, out);
    EXPECT_EQ(box.lineTail(), ".mp3");
    EXPECT_EQ(box.line(), "abc");
    // Setting the same text again must not recompute the tail, or the ".mp3" put there by the mode
    // would be lost before it is used. A different text does recompute it, and "abcd" is its own
    // four-character tail.
    box.setLine("abc");
    EXPECT_EQ(box.lineTail(), ".mp3");
    box.setLine("abcd");
    EXPECT_EQ(box.lineTail(), "abcd");
}
