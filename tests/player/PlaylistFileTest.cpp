// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlaylistFile.h"

#include "support/ScratchDir.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

using namespace zephyr::player;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using zephyr::test::ScratchDir;
using namespace std::string_literals;

namespace {

// Checks how playlists in the M3U, WPL and ASX formats are turned into entries and how the working
// playlist is written. The parser tests pass bytes straight from memory with a folder name that
// need not exist, while the reader and writer tests go through real files. ParseCase rows feed one
// parameterized test, and larger generated lists check the entry cap and the running time. Each
// file test makes its own ScratchDir, so none depends on what another left behind. Writing and
// then reading back ties the two halves together: names must survive the trip unchanged.
struct ParseCase {
    const char* name;
    PlaylistKind kind;
    std::string bytes;
    std::vector<std::string> expected;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name and not a
// dump of the struct. It must stay in the namespace of ParseCase to be found.
std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << c.name; }

class ParsePlaylist : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePlaylist, GivesEntriesInListOrder) {
    const auto& c = GetParam();
    // Relative entries are joined to "/lists" and tidied as text, so "../d.mp3" becomes "/d.mp3".
    // ElementsAreArray also checks order and count.
    EXPECT_THAT(parsePlaylist(c.bytes, c.kind, "/lists"), ElementsAreArray(c.expected));
}

// Rows with NUL bytes need the s suffix, or the string would end at the first one. Some escapes
// are split on purpose: "\0" followed by a plain 3 would read as one octal escape, hence \x33, and
// "\x0B" stands apart from "av" because a is a hex digit. An unquoted attribute value runs up to
// the closing bracket, so "src=<media/>" gives "<media/". A reference that decodes to a line break
// drops its entry, while "&#0;" and "&unknown;" stay as written. The lambda's names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParsePlaylist,
    ::testing::Values(
        ParseCase{"m3u_crlf_relative_and_absolute",
                  PlaylistKind::M3u,
                  "a.mp3\r\n/music/b.wav\r\nsub/c.flac\r\n../d.mp3\r\n",
                  {"/lists/a.mp3", "/music/b.wav", "/lists/sub/c.flac", "/d.mp3"}},
        ParseCase{"m3u_lf_no_final_newline", PlaylistKind::M3u, "/m/a.mp3\n/m/b.mp3", {"/m/a.mp3", "/m/b.mp3"}},
        ParseCase{"m3u_comments_blank_lines_and_spaces",
                  PlaylistKind::M3u,
                  "#EXTM3U\r\n#EXTINF:123,Artist - Title\r\n  /m/a.mp3\r\n\r\n   \r\n\t#not an entry\r\n/m/b.mp3\r\n",
                  {"/m/a.mp3", "/m/b.mp3"}},
        ParseCase{"m3u_addresses_kept_as_written",
                  PlaylistKind::M3u,
                  "http://radio.example/live?x=1\r\nMMS://host/a\r\nfile:///m/a.mp3\r\n",
                  {"http://radio.example/live?x=1", "MMS://host/a", "file:///m/a.mp3"}},
        ParseCase{"m3u_utf8_bom_dropped", PlaylistKind::M3u, "\xEF\xBB\xBF/m/a.mp3\r\n", {"/m/a.mp3"}},
        ParseCase{"m3u_gb18030_names_decoded",
                  PlaylistKind::M3u,
                  "\xB8\xE8\xC7\xFA.mp3\r\n/m/\xB8\xE8.wav\r\n",
                  {"/lists/歌曲.mp3", "/m/歌.wav"}},
        ParseCase{"m3u_utf16le_with_bom", PlaylistKind::M3u, "\xFF\xFE/\0a\0.\0m\0p\0\x33\0\r\0\n\0"s, {"/a.mp3"}},
        ParseCase{"m3u_nul_line_left_out_other_control_bytes_kept",
                  PlaylistKind::M3u,
                  "/m/a.mp3\r\n/m/b\0c.mp3\r\n/m/\x01x\x1B\x7F.mp3\r\n/m/d.mp3\r\n"s,
                  {"/m/a.mp3", "/m/\x01x\x1B\x7F.mp3", "/m/d.mp3"}},
        ParseCase{"m3u_each_line_decoded_on_its_own",
                  PlaylistKind::M3u,
                  "/music/歌 one.mp3\r\n/music/\xB8\xE8.mp3\r\n/music/二.mp3\r\n",
                  {"/music/歌 one.mp3", "/music/歌.mp3", "/music/二.mp3"}},
        ParseCase{"m3u_trailing_blanks_belong_to_the_name",
                  PlaylistKind::M3u,
                  "/m/a.mp3 \r\n/m/b.mp3\t\r\n/m/ c.mp3  \n/m/d.mp3",
                  {"/m/a.mp3 ", "/m/b.mp3\t", "/m/ c.mp3  ", "/m/d.mp3"}},
        ParseCase{"m3u_hand_written_indentation_dropped",
                  PlaylistKind::M3u,
                  "\t /m/a.mp3\r\n  sub/b.mp3\r\n   # indented comment\r\n \t\r\n",
                  {"/m/a.mp3", "/lists/sub/b.mp3"}},
        // Only blanks go before a scheme: anything else makes the line a file name.
        ParseCase{"m3u_control_byte_makes_an_address_a_file_name",
                  PlaylistKind::M3u,
                  "\x0B"
                  "av://lavfi:sine\r\n \tav://lavfi:sine\r\n"s,
                  {"/lists/\x0B"
                   "av:/lavfi:sine",
                   "av://lavfi:sine"}},
        ParseCase{"m3u_cr_only_line_ends", PlaylistKind::M3u, "/m/a.mp3\r/m/b.mp3\r", {"/m/a.mp3", "/m/b.mp3"}},
        ParseCase{"m3u_utf8_bom_then_gb18030_line",
                  PlaylistKind::M3u,
                  "\xEF\xBB\xBF/m/歌.mp3\r\n/m/\xB8\xE8 2.mp3\r\n",
                  {"/m/歌.mp3", "/m/歌 2.mp3"}},
        ParseCase{"m3u_empty", PlaylistKind::M3u, "", {}},
        ParseCase{"wpl_media_src_with_entities",
                  PlaylistKind::Wpl,
                  R"(<?wpl version="1.0"?>
<smil><head><title>Mine &amp; yours</title></head><body><seq>
  <media src="/m/Tom &amp; Jerry.mp3" tid="{1}"/>
  <!-- <media src="/m/commented.mp3"/> -->
  <media src='rel/&#x4E2D;&#25991;.wma'/>
  <MEDIA SRC="/m/&lt;3&gt; &quot;q&quot; &apos;s&apos; &unknown;.mp3"/>
  <media tid="{2}" src = "http://h/s.mp3" ></media>
</seq></body></smil>)",
                  {"/m/Tom & Jerry.mp3", "/lists/rel/中文.wma", "/m/<3> \"q\" 's' &unknown;.mp3", "http://h/s.mp3"}},
        ParseCase{"asx_ref_href_any_case",
                  PlaylistKind::Asx,
                  R"(<ASX version="3.0"><Title>t</Title>
<Entry><Ref HREF="http://h/a.mp3"/></Entry>
<entry><ref href = 'local.wma' /><REF Href="/m/b.mp3"></REF></entry>
<EntryRef HREF="other.asx"/>
<entry><title>no ref here</title></entry></ASX>)",
                  {"http://h/a.mp3", "/lists/local.wma", "/m/b.mp3"}},
        ParseCase{"asx_does_not_read_wpl_tags", PlaylistKind::Asx, R"(<media src="/m/a.mp3"/>)", {}},
        ParseCase{"wpl_unterminated_quote_keeps_what_came_before",
                  PlaylistKind::Wpl,
                  R"(<media src="/m/a.mp3"/><media src="/m/b.mp3/>)",
                  {"/m/a.mp3"}},
        ParseCase{"wpl_unterminated_comment",
                  PlaylistKind::Wpl,
                  R"(<media src="/m/a.mp3"/><!-- <media src="/m/b.mp3"/>)",
                  {"/m/a.mp3"}},
        ParseCase{"wpl_tag_that_never_closes",
                  PlaylistKind::Wpl,
                  R"(<media src="/m/a.mp3" <media src="/m/b.mp3"/>)",
                  {"/m/a.mp3", "/m/b.mp3"}},
        ParseCase{"wpl_newline_reference_cannot_be_an_entry",
                  PlaylistKind::Wpl,
                  R"(<media src="/m/a&#10;b.mp3"/><media src="/m/&#0;.mp3"/>)",
                  {"/m/&#0;.mp3"}},
        ParseCase{
            "wpl_angle_bracket_soup", PlaylistKind::Wpl, "<<<<>>>< = / ' \" <media src=<media/>", {"/lists/<media/"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ParsePlaylist, HomeShorthandMeansHomeFolder) {
    // HOME must be set when this runs, since a std::string cannot be built from a null pointer.
    const std::string home = std::getenv("HOME");
    EXPECT_THAT(parsePlaylist("~/m/a.mp3\r\n", PlaylistKind::M3u, "/lists"), ElementsAre(home + "/m/a.mp3"));
}

// Other control bytes can be part of a file name; these three cannot stand in
// one line of the working playlist nor in a C string handed to the engine.
TEST(ParsePlaylist, BinaryJunkNeverGivesLineBreaksOrNul) {
    // The fixed seed gives the same 1,048,576 bytes on each run, so a failing entry can be
    // reproduced.
    std::mt19937 random(7);
    std::string junk(1 << 20, '\0');
    for (auto& c : junk) c = static_cast<char>(random());
    for (auto kind : {PlaylistKind::M3u, PlaylistKind::Wpl, PlaylistKind::Asx}) {
        for (const auto& entry : parsePlaylist(junk, kind, "/lists")) {
            ASSERT_FALSE(entry.empty());
            // The s suffix keeps the NUL in the set searched for; as a plain C string the set
            // would end after "\n" and a NUL in an entry would go unnoticed.
            ASSERT_EQ(entry.find_first_of("\r\n\0"s), std::string::npos) << entry;
        }
    }
}

// Lists of each kind with `n` entries song0.mp3 .. song<n-1>.mp3.
std::vector<std::pair<PlaylistKind, std::string>> songLists(std::size_t n) {
    // The three lists carry the same relative names in the same order, so callers can expect
    // identical entries whatever the kind.
    std::string m3u, wpl = "<smil><body><seq>", asx = "<asx>";
    for (std::size_t i = 0; i < n; ++i) {
        const std::string name = "song" + std::to_string(i) + ".mp3";
        m3u += name + "\r\n";
        wpl += "<media src=\"" + name + "\"/>";
        asx += "<entry><ref href=\"" + name + "\"/></entry>";
    }
    return {{PlaylistKind::M3u, m3u}, {PlaylistKind::Wpl, wpl}, {PlaylistKind::Asx, asx}};
}

// A quadratic reader would not finish these within the test's time limit.
TEST(ParsePlaylist, HundredThousandEntriesOfEachKind) {
    constexpr int n = 100000;
    for (const auto& [kind, bytes] : songLists(n)) {
        const auto entries = parsePlaylist(bytes, kind, "/l");
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(entries.front(), "/l/song0.mp3");
        EXPECT_EQ(entries.back(), "/l/song99999.mp3");
    }
    // Pathological openings that a backtracking scan would revisit again and again.
    EXPECT_THAT(parsePlaylist(std::string(2'000'000, '<'), PlaylistKind::Wpl, "/l"), IsEmpty());
    std::string opened;
    // The result is about 1.1 MB of tags that never close and have no src. Scanning to the end
    // again from each of the 100,000 openings would take time that grows with the square of the
    // size.
    for (int i = 0; i < n; ++i) opened += "<media x=a ";
    EXPECT_THAT(parsePlaylist(opened, PlaylistKind::Wpl, "/l"), IsEmpty());
}

TEST(ParsePlaylist, EntriesPastTheCapAreNotRead) {
    // Names count from 0, so the last one kept carries the cap minus one. It is the same for all
    // three sizes below, which shows that the surplus is taken off the end.
    const std::string last = "/l/song" + std::to_string(kMaxListEntries - 1) + ".mp3";
    // The first size is exactly the cap and must not be reported as cut; one entry more must be.
    for (const std::size_t n : {kMaxListEntries, kMaxListEntries + 1, kMaxListEntries + 1000}) {
        for (const auto& [kind, bytes] : songLists(n)) {
            bool cut = !(n > kMaxListEntries);  // the wrong answer, so that it must be set
            const auto entries = parsePlaylist(bytes, kind, "/l", &cut);
            ASSERT_EQ(entries.size(), kMaxListEntries) << n;
            EXPECT_EQ(entries.back(), last) << n;
            EXPECT_EQ(cut, n > kMaxListEntries) << n;
        }
    }
    // Lines that are no entries do not count.
    std::string m3u = "#EXTM3U\r\n";
    // Each turn adds three lines but only one entry, so a cap that counted lines would stop at
    // about a third of the list. The repeated address also shows that duplicates are kept and
    // counted one by one.
    for (std::size_t i = 0; i < kMaxListEntries; ++i) m3u += "#EXTINF:1,t\r\n/m/a.mp3\r\n\r\n";
    // Starts as true so that the check below proves the parser clears the flag when nothing was
    // cut.
    bool cut = true;
    EXPECT_EQ(parsePlaylist(m3u, PlaylistKind::M3u, "/l", &cut).size(), kMaxListEntries);
    EXPECT_FALSE(cut);
}

TEST(PlaylistKindOf, ByExtensionInAnyCase) {
    EXPECT_EQ(playlistKindOf("/a/b.m3u"), PlaylistKind::M3u);
    // Both M3U extensions map to one kind; the text encoding is settled from the bytes and not
    // from the name.
    EXPECT_EQ(playlistKindOf("/a/b.M3U8"), PlaylistKind::M3u);
    EXPECT_EQ(playlistKindOf("/a/b.m3U"), PlaylistKind::M3u);
    EXPECT_EQ(playlistKindOf("b.Wpl"), PlaylistKind::Wpl);
    EXPECT_EQ(playlistKindOf("/a/b.ASX"), PlaylistKind::Asx);
    // Only the extension of the last path component counts, so a folder named like a list does not
    // make the song inside it one.
    EXPECT_EQ(playlistKindOf("/a.m3u/b.mp3"), std::nullopt);
    EXPECT_EQ(playlistKindOf("/a/m3u"), std::nullopt);
    EXPECT_EQ(playlistKindOf("/a/b.m3u.bak"), std::nullopt);
}

TEST(ReadPlaylistFile, ResolvesAgainstTheListsOwnFolder) {
    ScratchDir dir;
    // The list lies one level down, so "../top.wav" must land in the scratch folder itself and
    // "a.mp3" beside the list.
    const auto list = dir.write("lists/mine.M3U", "a.mp3\r\n../top.wav\r\n");
    const auto entries = readPlaylistFile(list);
    ASSERT_TRUE(entries);
    EXPECT_THAT(*entries, ElementsAre((dir.path() / "lists/a.mp3").string(), (dir.path() / "top.wav").string()));
}

TEST(ReadPlaylistFile, NothingWhenThereIsNoReadableList) {
    ScratchDir dir;
    // Writing a file inside makes "folder.m3u" a folder, so a matching extension alone must not be
    // enough.
    dir.write("folder.m3u/inside.mp3", "");
    // The content would parse as a list; the extension is what rules it out.
    dir.write("song.mp3", "a.mp3\r\n");
    EXPECT_EQ(readPlaylistFile(dir / "missing.m3u"), std::nullopt);
    EXPECT_EQ(readPlaylistFile(dir / "folder.m3u"), std::nullopt);
    EXPECT_EQ(readPlaylistFile(dir / "song.mp3"), std::nullopt);
    EXPECT_EQ(readPlaylistFile("/dev/zero"), std::nullopt);
    // The link gives the endless device a list's extension, so the name check no longer stops it.
    // A reader that simply read to the end of the file would never return.
    std::filesystem::create_symlink("/dev/zero", dir / "endless.m3u");
    EXPECT_EQ(readPlaylistFile(dir / "endless.m3u"), std::nullopt);
}

TEST(ReadPlaylistFile, EmptyListIsReadAsNoEntries) {
    ScratchDir dir;
    const auto entries = readPlaylistFile(dir.write("empty.wpl", ""));
    // An empty list gives a value holding no entries, which callers can tell from the std::nullopt
    // of an unreadable one.
    ASSERT_TRUE(entries);
    EXPECT_THAT(*entries, IsEmpty());
}

TEST(WriteWorkingPlaylist, OneEntryALineEachEndedByCrLf) {
    ScratchDir dir;
    const auto file = dir / "playlist/playlist.m3u";  // folder not there yet
    ASSERT_TRUE(writeWorkingPlaylist(file, {"/m/a.mp3", "/m/歌曲 one.flac", "http://h/s?x=1&y=2"}));
    EXPECT_EQ(dir.read("playlist/playlist.m3u"), "/m/a.mp3\r\n/m/歌曲 one.flac\r\nhttp://h/s?x=1&y=2\r\n");
}

TEST(WriteWorkingPlaylist, ReplacesTheWholeFile) {
    ScratchDir dir;
    // The old content is far longer than the new, so writing over it without truncating would
    // leave a tail behind.
    const auto file = dir.write("playlist/playlist.m3u", std::string(5000, 'x') + "\r\n/old.mp3\r\n");
    ASSERT_TRUE(writeWorkingPlaylist(file, {"/m/a.mp3"}));
    EXPECT_EQ(dir.read("playlist/playlist.m3u"), "/m/a.mp3\r\n");
    // No entries is a valid list: the call succeeds and leaves an empty file.
    ASSERT_TRUE(writeWorkingPlaylist(file, {}));
    EXPECT_EQ(dir.read("playlist/playlist.m3u"), "");
    // Nothing but the list is left behind in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "playlist"), {}), 1);
}

TEST(WriteWorkingPlaylist, EntryThatWouldSplitIntoTwoLinesIsLeftOut) {
    ScratchDir dir;
    const auto file = dir / "playlist.m3u";
    // A CR LF pair and a lone LF are both tried, as either would come back as two lines. The bad
    // entries are skipped without making the call fail, and their neighbours keep their order.
    ASSERT_TRUE(writeWorkingPlaylist(file, {"/m/a.mp3", "/m/evil.mp3\r\n/etc/passwd", "/m/b\n.mp3", "/m/c.mp3"}));
    EXPECT_EQ(dir.read("playlist.m3u"), "/m/a.mp3\r\n/m/c.mp3\r\n");
}

TEST(WriteWorkingPlaylist, WrittenListReadsBack) {
    ScratchDir dir;
    // Entries are absolute paths or addresses, because reading back would join a relative one to
    // the list's folder and the comparison would fail.
    const std::vector<std::string> entries{(dir / "x y.mp3").string(), (dir / "子/歌.wav").string(), "http://h/a.mp3"};
    ASSERT_TRUE(writeWorkingPlaylist(dir / "playlist.m3u", entries));
    // Comparing the optional with the vector covers both points: a failed read holds no value and
    // is never equal.
    EXPECT_EQ(readPlaylistFile(dir / "playlist.m3u"), entries);
}

TEST(WriteWorkingPlaylist, NamesReadBackExactlyAsWritten) {
    ScratchDir dir;
    // These names tempt a reader to trim or skip: blanks at the end, a "#" that is not at the
    // start of the line, control bytes and no-break spaces. The last are two bytes in UTF-8 and
    // must not be treated as blanks.
    const std::vector<std::string> entries{"/music/歌 one.mp3",   "/m/ends in a space ",    "/m/ends in a tab\t",
                                           "/m/\x01\x1B\x7F.mp3", "/m/#hash.mp3",           "/m/ two  spaces.mp3",
                                           "http://h/a b ",       "/m/\xC2\xA0nbsp\xC2\xA0"};
    ASSERT_TRUE(writeWorkingPlaylist(dir / "playlist/playlist.m3u", entries));
    EXPECT_EQ(readPlaylistFile(dir / "playlist/playlist.m3u"), entries);

    // A line from another writer in the local encoding spoils none of the others.
    ASSERT_TRUE(writeWorkingPlaylist(dir / "mixed.m3u", {"/music/歌 one.mp3", "/m/\xB8\xE8.mp3", "/m/b.mp3 "}));
    // The bytes B8 E8 cannot be UTF-8, as B8 is a continuation byte with nothing before it to
    // continue. That line alone is read as GB18030, and the UTF-8 line before it stays intact.
    EXPECT_EQ(readPlaylistFile(dir / "mixed.m3u"),
              (std::vector<std::string>{"/music/歌 one.mp3", "/m/歌.mp3", "/m/b.mp3 "}));
}

TEST(ReadPlaylistFile, TellsWhenTheListWasCut) {
    ScratchDir dir;
    std::string bytes;
    // The <= is deliberate: counting from 0 up to the cap itself gives one entry too many, the
    // smallest list that must be cut.
    for (std::size_t i = 0; i <= kMaxListEntries; ++i) bytes += "/m/" + std::to_string(i) + ".mp3\r\n";
    bool cut = false;
    const auto entries = readPlaylistFile(dir.write("long.m3u", bytes), &cut);
    ASSERT_TRUE(entries);
    // A list that is too long still yields its first entries; only the flag tells the caller that
    // the rest is missing.
    EXPECT_EQ(entries->size(), kMaxListEntries);
    EXPECT_TRUE(cut);
}

TEST(WriteWorkingPlaylist, FailsWhenTheFolderCannotBeMade) {
    ScratchDir dir;
    // A plain file takes the folder's name, so the folder cannot be created whatever rights the
    // test runs with. The last check makes sure the failed write left that file as it was.
    dir.write("blocker", "a file where the folder should be");
    EXPECT_FALSE(writeWorkingPlaylist(dir / "blocker/playlist.m3u", {"/m/a.mp3"}));
    EXPECT_EQ(dir.read("blocker"), "a file where the folder should be");
}

}  // namespace
