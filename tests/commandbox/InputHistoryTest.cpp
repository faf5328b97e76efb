// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/InputHistory.h"
#include "commandbox/LauncherKeys.h"

#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace zephyr;
using namespace zephyr::commandbox;

namespace {
// Tests the history of used lines and the keys that walk through it. InputHistory keeps entries
// oldest first and writes the file on each record, so most tests open a second InputHistory on the
// same path to see what was really stored. The file holds one entry per line as kind, time, count
// and text, separated by tabs. HistorySteps moves through such a list and remembers its place
// between calls, and listKeyAction decides from the state of the list and line what a key does.
std::vector<std::string> texts(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.text);
    return out;
}
}  // namespace

TEST(InputHistory, KeepsLinesNewestLastOnceEachWithTheirModes) {
    test::ScratchDir dir;
    const auto file = dir / "state/Zephyr/history";
    {
        InputHistory history(file);
        EXPECT_TRUE(history.record(HistoryKind::Line, "xterm", 100));
        EXPECT_TRUE(history.record(HistoryKind::Baidu, "天气 北京", 200));
        // Repeating a line moves its entry to the end with the new time and a count of 2 instead
        // of adding another. Three entries are left from the four calls.
        EXPECT_TRUE(history.record(HistoryKind::Line, "xterm", 300));
        EXPECT_TRUE(history.record(HistoryKind::Application, "firefox.desktop", 400));
    }
    // Read back by another run.
    InputHistory again(file);
    const auto& entries = again.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (HistoryEntry{HistoryKind::Baidu, "天气 北京", 200, 1}));
    EXPECT_EQ(entries[1], (HistoryEntry{HistoryKind::Line, "xterm", 300, 2}));
    EXPECT_EQ(entries[2], (HistoryEntry{HistoryKind::Application, "firefox.desktop", 400, 1}));
    EXPECT_EQ(modeCaptionOf(entries[0].kind), "- 百度搜索");
    // The folder made for it is the user's alone.
    EXPECT_EQ(std::filesystem::status(dir / "state/Zephyr").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // The key joins the kind and the text, so the same text used in another mode is counted apart.
    EXPECT_EQ(again.uses().at("line:xterm").count, 2);
}

TEST(InputHistory, HoldsAtMostAThousandEntriesDroppingTheOldest) {
    test::ScratchDir dir;
    InputHistory history(dir / "history");
    for (int i = 0; i < 1005; ++i) history.record(HistoryKind::Line, "line " + std::to_string(i), i);
    InputHistory again(dir / "history");
    ASSERT_EQ(again.entries().size(), kMaxHistoryEntries);
    EXPECT_EQ(again.entries().front().text, "line 5");
    EXPECT_EQ(again.entries().back().text, "line 1004");
}

TEST(InputHistory, ATextThatCouldBreakTheFileIsNotKeptAndATabStaysInTheText) {
    test::ScratchDir dir;
    InputHistory history(dir / "history");
    EXPECT_FALSE(history.record(HistoryKind::Line, "two\nlines", 1));
    EXPECT_FALSE(history.record(HistoryKind::Line, "cr\rhere", 1));
    // The length 5 counts the NUL and the "x" after it; a plain literal would stop at "nul" and be
    // accepted.
    EXPECT_FALSE(history.record(HistoryKind::Line, std::string("nul\0x", 5), 1));
    EXPECT_FALSE(history.record(HistoryKind::Line, "", 1));
    // Tabs are allowed because the text is the last field: reading takes three fields off the
    // front and keeps the rest whole. The fake "app" fields therefore stay part of the Google
    // entry's text.
    EXPECT_TRUE(history.record(HistoryKind::Google, "app\t1\t1\tinjected", 7));
    InputHistory again(dir / "history");
    ASSERT_EQ(again.entries().size(), 1u);
    EXPECT_EQ(again.entries()[0], (HistoryEntry{HistoryKind::Google, "app\t1\t1\tinjected", 7, 1}));
}

TEST(InputHistory, ParsingSkipsWhatIsNotAnEntry) {
    // A bad line is skipped without losing those after it. An unknown kind, a negative or
    // unreadable time, a zero count, an empty text and a carriage return each rule a line out. The
    // two "good" lines become one, and the later values stand: time 30 and count 2, not the sum 3.
    const std::string bytes =
        "line\t10\t1\tgood\n"
        "nonsense\n"
        "shell\t10\t1\tunknown kind\n"
        "line\t-5\t1\tnegative time\n"
        "line\t10\t0\tno uses\n"
        "line\tx\t1\tbad time\n"
        "line\t10\t1\t\n"
        "run\t20\t3\tls -l\r\n"
        "line\t30\t2\tgood\n"
        "baidu\t40\t1\tlast without newline";
    const auto entries = parseHistory(bytes);
    EXPECT_EQ(texts(entries), (std::vector<std::string>{"good", "last without newline"}));
    EXPECT_EQ(entries[0].lastUsed, 30);
    // Writing ends every entry with a newline, including the last one, which was read without it.
    EXPECT_EQ(formatHistory(entries), "line\t30\t2\tgood\nbaidu\t40\t1\tlast without newline\n");
}

TEST(InputHistory, IsWrittenByReplacingTheFileWhole) {
    test::ScratchDir dir;
    const auto file = dir / "history";
    InputHistory history(file);
    history.record(HistoryKind::Line, "one", 1);
    const auto inodeBefore = std::filesystem::status(file).type();
    history.record(HistoryKind::Line, "two", 2);
    EXPECT_EQ(std::filesystem::status(file).type(), inodeBefore);
    // No temporary file is left beside it.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"history"});
    EXPECT_EQ(dir.read("history"), "line\t1\t1\tone\nline\t2\t1\ttwo\n");
    // A history folder that cannot be made fails the write, not the program.
    dir.write("blocked", "a file where a folder should be");
    // "blocked" is a regular file, so no folder can be created below it and the write has to fail.
    InputHistory blocked(dir / "blocked/Zephyr/history");
    EXPECT_FALSE(blocked.record(HistoryKind::Line, "x", 1));
    // The entry is still held in memory, so the history works for this run even when it cannot be
    // saved.
    EXPECT_EQ(blocked.entries().size(), 1u);
}

TEST(InputHistory, ClearingForgetsTheEntriesAndTheFile) {
    test::ScratchDir dir;
    InputHistory history(dir / "history");
    history.record(HistoryKind::Line, "one", 1);
    EXPECT_TRUE(history.clear());
    EXPECT_TRUE(history.entries().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "history"));
    // A missing file reads as an empty history and not as an error.
    EXPECT_TRUE(InputHistory(dir / "history").entries().empty());
}

TEST(InputHistory, TheFileIsUnderTheStateFolder) {
    {
        test::ScopedEnv state("XDG_STATE_HOME", "/tmp/state-home");
        EXPECT_EQ(historyFile(), std::filesystem::path("/tmp/state-home/Zephyr/history"));
    }
    test::ScopedEnv home("HOME", "/home/someone");
    // An empty or relative XDG_STATE_HOME is treated like an unset one, and the path falls back to
    // .local/state under HOME.
    for (const char* unset : {"", "relative/state"}) {
        test::ScopedEnv state("XDG_STATE_HOME", std::string(unset));
        EXPECT_EQ(historyFile(), std::filesystem::path("/home/someone/.local/state/Zephyr/history"));
    }
}

TEST(HistorySteps, UpGoesBackAndDownForwardToTheEmptyLine) {
    const std::vector<HistoryEntry> lines = {{HistoryKind::Line, "first", 1, 1},
                                             {HistoryKind::Application, "app.desktop", 2, 1},
                                             {HistoryKind::Baidu, "second", 3, 1}};
    // One object is used throughout because each call continues from the place the last one
    // reached. Going up gives "second", then "first", and stays there; going down gives "second"
    // again and then nothing, which ends the stepping.
    HistorySteps steps;
    EXPECT_FALSE(steps.step(lines, false));  // Down before any Up: nothing
    EXPECT_EQ(steps.step(lines, true)->text, "second");
    EXPECT_EQ(steps.step(lines, true)->text, "first");  // the chosen application is stepped over
    EXPECT_EQ(steps.step(lines, true)->text, "first");  // nothing older: stays
    EXPECT_EQ(steps.step(lines, false)->text, "second");
    EXPECT_FALSE(steps.step(lines, false));  // past the newest: the empty line
    EXPECT_FALSE(steps.stepping());
    // With an empty history even the first Up finds nothing.
    EXPECT_FALSE(HistorySteps().step({}, true));
}

TEST(LauncherKeys, PlainKeysMoveInTheListOrThroughTheHistory) {
    using K = ListKey;
    using A = ListKeyAction;
    struct Case {
        K key;
        ListKeyState state;
        A expected;
    };
    // {listOpen, rowChosen, lineEmpty, steppingHistory}
    const std::vector<Case> cases = {
        {K::Down, {true, false, false, false}, A::ChooseNext},
        {K::Down, {true, true, false, false}, A::ChooseNext},
        {K::Up, {true, true, false, false}, A::ChoosePrevious},
        {K::Down, {false, false, false, false}, A::OpenList},
        {K::Up, {false, false, false, false}, A::None},  // a typed line: Up is the line's own
        {K::Up, {false, false, true, false}, A::HistoryOlder},
        {K::Down, {false, false, true, false}, A::None},
        {K::Up, {false, false, false, true}, A::HistoryOlder},
        {K::Down, {false, false, false, true}, A::HistoryNewer},
        {K::Enter, {true, true, false, false}, A::StartChosen},
        {K::Enter, {true, false, false, false}, A::None},  // confirmed as typed
        {K::Enter, {false, false, false, false}, A::None},
        {K::Escape, {true, false, false, false}, A::CloseList},
        {K::Escape, {false, false, false, false}, A::None},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The cases have no names, so the index tells which one failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(listKeyAction(cases[i].key, cases[i].state), cases[i].expected);
    }
}
