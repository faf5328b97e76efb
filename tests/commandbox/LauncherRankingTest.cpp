// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/LauncherRanking.h"
#include "commandbox/LauncherRows.h"

#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace zephyr;
using namespace zephyr::commandbox;

namespace {

// Checks how launcher rows are built and in which order a query returns them. Application entries,
// a data folder and history go into boxRows, or programs and history into runModeRows; rankRows
// then picks and sorts the rows, and titles() reduces the result to names. The result holds
// pointers to rows, so the row vector has to stay alive while it is read. The present time is
// passed in as kNow, which keeps ages independent of the real clock.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 24 * 3600;

// Everything but the name defaults to empty, so an entry spells out just the fields a query should
// match on.
platform::ApplicationEntry app(std::string name, std::string generic = {}, std::string keywords = {},
                               std::string pinyin = {}, std::string chinese = {}) {
    platform::ApplicationEntry e;
    // The id and the path are built before the name is moved away below. The id is also part of
    // the use key, as in "app:Chrome.desktop".
    e.desktopId = name + ".desktop";
    e.desktopFile = "/usr/share/applications/" + e.desktopId;
    e.name = std::move(name);
    e.genericName = std::move(generic);
    e.keywords = std::move(keywords);
    e.pinyin = std::move(pinyin);
    e.chineseName = std::move(chinese);
    return e;
}

const std::vector<platform::ApplicationEntry>& installed() {
    // Built on the first call and then shared by reference; the tests only read it.
    static const std::vector<platform::ApplicationEntry> apps = {
        app("Firefox", "Web Browser", "internet;www"),
        app("Files", "File Manager"),
        app("xterm", "Terminal emulator"),
        app("Terminal"),
        app("LibreOffice Writer", "Word Processor"),
        app("微信", "", "", "wei xin"),
        app("网易云音乐", "", "", "wang yi yun yin le"),
        app("QQ浏览器", "", "", "QQ liu lan qi"),
        app("Chrome"),
        app("Chromium"),
    };
    return apps;
}

std::vector<std::string> titles(const std::vector<const LauncherRow*>& rows) {
    std::vector<std::string> out;
    for (const LauncherRow* row : rows) out.push_back(row->title);
    return out;
}

// The data folder does not exist, so no shortcuts or playlists join the rows, and they come from
// the applications and the history given.
std::vector<LauncherRow> rowsOf(const std::vector<platform::ApplicationEntry>& apps,
                                const std::vector<HistoryEntry>& history = {}) {
    return boxRows(apps, "/nonexistent-data-folder", history);
}

}  // namespace

TEST(LauncherRanking, TheBestMatchComesFirst) {
    struct Case {
        std::string query;
        std::string first;
    };
    // Two of these traced: "ffx" takes F, the second f and the x of Firefox in order, and "wyyyl"
    // takes the first letters of "wang yi yun yin le".
    const std::vector<Case> cases = {
        {"fire", "Firefox"},               // prefix of the name
        {"FIRE", "Firefox"},               // any letter case
        {"writer", "LibreOffice Writer"},  // prefix of a word
        {"ffx", "Firefox"},                // letters in order
        {"web", "Firefox"},                // the generic name
        {"internet", "Firefox"},           // a keyword
        {"term", "Terminal"},              // a name beats a generic name
        {"weixin", "微信"},                // full pinyin
        {"wx", "微信"},                    // pinyin initials
        {"wangyiyun", "网易云音乐"},       // pinyin of a longer name
        {"wyyyl", "网易云音乐"},           // all its initials
        {"liulan", "QQ浏览器"},            // pinyin of a word after Latin letters
        {"qq", "QQ浏览器"},                // the Latin part of a mixed name
        {"微", "微信"},                    // the Chinese characters themselves
        {"chr", "Chrome"},                 // equal matches, no uses: the shorter name
    };
    const auto rows = rowsOf(installed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto found = titles(rankRows(c.query, rows, {}, kNow));
        // Stops the test on an empty result, since front() of an empty vector is undefined.
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), c.first);
    }
}

TEST(LauncherRanking, AChineseNameInAnotherLanguageIsFoundByItsPinyin) {
    // The shown name is Latin and the Chinese one has its own field. "wx" can only come from the
    // pinyin "wei xin", as WeChat holds no x.
    const auto rows = rowsOf({app("WeChat", "", "", "wei xin", "微信")});
    for (const char* query : {"wechat", "weixin", "wx", "微信"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(titles(rankRows(query, rows, {}, kNow)), std::vector<std::string>{"WeChat"});
    }
}

TEST(LauncherRanking, WhatDoesNotMatchIsLeftOutAndAnEmptyQueryShowsNothing) {
    const auto rows = rowsOf(installed());
    EXPECT_TRUE(rankRows("", rows, {}, kNow).empty());
    EXPECT_TRUE(rankRows("zzz", rows, {}, kNow).empty());
    // Letters in order count for names only: "wbr" is in no name.
    EXPECT_TRUE(rankRows("wbr", rows, {}, kNow).empty());
    EXPECT_EQ(titles(rankRows("xterm", rows, {}, kNow)), std::vector<std::string>{"xterm"});
    // Letters in order find applications only: an earlier path holds nearly any.
    const auto withPath = boxRows({app("Firefox")}, "/nonexistent-data-folder",
                                  {{HistoryKind::Line, "/home/user/documents/fix-notes.txt", kNow, 1}});
    EXPECT_EQ(titles(rankRows("ffx", withPath, {}, kNow)), std::vector<std::string>{"Firefox"});
    // A whole piece of the text does find an earlier line, here "notes" inside the path.
    EXPECT_EQ(titles(rankRows("notes", withPath, {}, kNow)),
              std::vector<std::string>{"/home/user/documents/fix-notes.txt"});
}

TEST(LauncherRanking, AmongEqualMatchesTheMoreUsedAndMoreRecentComesFirst) {
    const auto rows = rowsOf(installed());
    struct Case {
        std::string name;
        RowUses uses;
        std::string first;
    };
    // Both names start with "chr", so uses decide. With the halving that frecency applies, 8 uses
    // from 6 days ago outweigh one fresh use only if the half-life is above 2 days (8 halved three
    // times is 1), and 8 uses from 40 days ago lose only if it is below about 13.3 days. A
    // half-life outside that span would turn one of these cases round.
    const std::vector<Case> cases = {
        {"no uses", {}, "Chrome"},
        {"one use", {{"app:Chromium.desktop", {kNow - kDay, 1}}}, "Chromium"},
        {"the later of single uses",
         {{"app:Chromium.desktop", {kNow - 10 * kDay, 1}}, {"app:Chrome.desktop", {kNow - kDay, 1}}},
         "Chrome"},
        {"many uses a week ago beat one today",
         {{"app:Chromium.desktop", {kNow - 6 * kDay, 8}}, {"app:Chrome.desktop", {kNow, 1}}},
         "Chromium"},
        {"many uses long ago lose to one today",
         {{"app:Chromium.desktop", {kNow - 40 * kDay, 8}}, {"app:Chrome.desktop", {kNow, 1}}},
         "Chrome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles(rankRows("chr", rows, c.uses, kNow)).front(), c.first);
    }
}

TEST(LauncherRanking, UsesNeverLiftAWorseMatch) {
    const auto rows = rowsOf(installed());
    // Fifty uses at this very moment still lose, because the quality of the match is compared
    // before the uses.
    const RowUses uses = {{"app:xterm.desktop", {kNow, 50}}};
    // Terminal's name starts with it; xterm only holds it.
    EXPECT_EQ(titles(rankRows("term", rows, uses, kNow)).front(), "Terminal");
}

TEST(LauncherRanking, UsesLoseHalfTheirWeightInAHalfLife) {
    EXPECT_DOUBLE_EQ(frecency({kNow, 2}, kNow), 2.0);
    // One half-life turns 2 uses into 1. In the next line two half-lives quarter 4 uses, which
    // gives 1 again.
    EXPECT_DOUBLE_EQ(frecency({kNow - kUseHalfLifeSeconds, 2}, kNow), 1.0);
    EXPECT_DOUBLE_EQ(frecency({kNow - 2 * kUseHalfLifeSeconds, 4}, kNow), 1.0);
    EXPECT_DOUBLE_EQ(frecency({kNow, 0}, kNow), 0.0);
    // A clock set back counts as now, not as more.
    EXPECT_DOUBLE_EQ(frecency({kNow + kDay, 1}, kNow), 1.0);
}

TEST(LauncherRanking, AtMostEightRowsAndEachUseKeyOnce) {
    std::vector<platform::ApplicationEntry> many;
    // All twenty names match "tool", so the count that comes back is the cap and not the number of
    // matches.
    for (int i = 0; i < 20; ++i) many.push_back(app("Tool " + std::to_string(i)));
    const auto rows = rowsOf(many);
    EXPECT_EQ(rankRows("tool", rows, {}, kNow).size(), kMaxListRows);

    // An earlier line that names a shortcut shows once, as the shortcut; the
    // same text searched with Baidu is another row.
    test::ScratchDir data;
    data.write("lnk/mail.desktop", "[Desktop Entry]\nType=Link\nURL=mailto:x@example.com\n");
    data.write("playlist/party.m3u", "");
    // Present so that the empty result for "playlist" at the end shows the working list being left
    // out, not just a folder without it.
    data.write("playlist/playlist.m3u", "");
    const std::vector<HistoryEntry> history = {{HistoryKind::Line, "mail", kNow, 3},
                                               {HistoryKind::Baidu, "mail", kNow, 1}};
    const auto withHistory = boxRows({}, data.path(), history);
    const auto found = rankRows("mail", withHistory, {}, kNow);
    // Stops here on a wrong count, since the checks below index both rows.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->kind, RowKind::Shortcut);
    EXPECT_EQ(found[1]->kind, RowKind::History);
    EXPECT_EQ(found[1]->modeCaption, "- 百度搜索");
    // Named playlists are rows; the working list is not.
    EXPECT_EQ(titles(rankRows("party", withHistory, {}, kNow)), std::vector<std::string>{"party"});
    EXPECT_TRUE(rankRows("playlist", withHistory, {}, kNow).empty());
}

TEST(LauncherRows, RunModeOffersProgramsOnPathAndEarlierRunLines) {
    test::ScratchDir bin;
    const auto program = bin.write("a/xterm-like", "#!/bin/sh\n");
    // The execute bit is what makes the file count as a program; "not-executable" is left without
    // it and must not be listed.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    bin.write("a/not-executable", "");
    const auto shadowed = bin.write("b/xterm-like", "#!/bin/sh\n");
    std::filesystem::permissions(shadowed, std::filesystem::perms::owner_all);
    // Four entries: a, a relative folder, an empty one and b. The relative and empty entries add
    // no names, and b holds the same name as a, so "xterm-like" comes out once.
    const std::string path = (bin / "a").string() + ":relative/bin::" + (bin / "b").string();
    EXPECT_EQ(programsOnPath(path), std::vector<std::string>{"xterm-like"});

    // Only the Run entry may show up in run mode; "xterm-like site" was entered as a plain line
    // and stays out though it matches the query.
    const std::vector<HistoryEntry> history = {{HistoryKind::Run, "xterm-like -e top", kNow, 1},
                                               {HistoryKind::Line, "xterm-like site", kNow, 1}};
    const auto rows = runModeRows(programsOnPath(path), history);
    EXPECT_EQ(titles(rankRows("xterm", rows, {}, kNow)), (std::vector<std::string>{"xterm-like", "xterm-like -e top"}));
    // The list is offered without a mode and in run mode, but not while searching or in music
    // mode.
    EXPECT_TRUE(listOffered(""));
    EXPECT_TRUE(listOffered("- 运行命令"));
    EXPECT_FALSE(listOffered("- 百度搜索"));
    EXPECT_FALSE(listOffered("- 音乐播放"));
}
