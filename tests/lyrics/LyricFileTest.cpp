// SPDX-License-Identifier: GPL-3.0-or-later
// Reading lyric files into lines: encodings, line ends, and files that are no
// lyrics at all.
#include "lyrics/LyricFile.h"
#include "support/ScratchDir.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace zephyr;
using namespace zephyr::lyrics;
using Lines = std::vector<std::string>;

namespace {

// The blank third line has to come back as a line of its own, and the Chinese characters make
// UTF-8 and GB18030 differ, which plain ASCII would not.
const Lines kSong = {"[ti:月亮代表我的心]", "[00:01.00]你问我爱你有多深", "", "[00:05.50][01:30.00]月亮代表我的心"};

// The end follows the last line too, so a reader that took it for the start of one more line would
// return five lines for kSong, not four.
std::string joined(const Lines& lines, std::string_view end) {
    std::string text;
    for (const auto& line : lines) text += line + std::string(end);
    return text;
}

// A read that gives `bytes` in small pieces and then fails, as a disk does
// when it goes away.
ReadSome failingAfter(const std::string& bytes) {
    // The lambda holds its own copy of the bytes and its place in them, so it does not depend on
    // the caller's string; mutable lets the place move between calls.
    return [bytes, at = std::size_t{0}](char* buffer, std::size_t size) mutable -> long {
        if (at == bytes.size()) return -1;
        // Three bytes at a time cuts units apart: the UTF-16 case below arrives as FF FE 61, 00 0A
        // 00, 62 00 63, with the two bytes of 'a' in different reads.
        const std::size_t n = std::min({size, bytes.size() - at, std::size_t{3}});
        bytes.copy(buffer, n, at);
        at += n;
        return static_cast<long>(n);
    };
}

}  // namespace

TEST(LyricFile, EveryEncodingGivesTheSameLines) {
    const std::string utf8 = joined(kSong, "\r\n");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE with mark", "\xFF\xFE" + text::encodeFromUtf8(utf8, text::Encoding::Utf16LE)},
        {"UTF-16 BE with mark", "\xFE\xFF" + text::encodeFromUtf8(utf8, text::Encoding::Utf16BE)},
        {"GB18030", text::encodeFromUtf8(utf8, text::Encoding::Gb18030)},
    };
    test::ScratchDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(lyricLinesFromBytes(c.bytes), kSong) << c.name;
        EXPECT_EQ(readLyricFile(dir.write("song.lrc", c.bytes)), kSong) << c.name;
    }
}

TEST(LyricFile, EveryLineEndGivesTheSameLines) {
    // CR LF is one end, any other CR or LF an end by itself. In "a\r\n\rb\n" the pair closes a,
    // the lone CR closes an empty line and the LF closes b.
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF", "a\n\nb\n", {"a", "", "b"}},
        {"CR", "a\r\rb\r", {"a", "", "b"}},
        {"mixed", "a\r\n\rb\n", {"a", "", "b"}},
        {"no end on the last line", "a\r\n\r\nb", {"a", "", "b"}},
        {"blank lines at the end are lines", "a\r\n\r\n\r\n", {"a", "", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lyricLinesFromBytes(c.bytes), c.lines) << c.name;
}

TEST(LyricFile, ALineInAnotherEncodingSpoilsNoOther) {
    // These bytes are not valid UTF-8, yet the line before them must still read as UTF-8, so
    // choosing one encoding for the whole file would fail here.
    const std::string gb = text::encodeFromUtf8("[00:02]歌词", text::Encoding::Gb18030);
    EXPECT_EQ(lyricLinesFromBytes("[00:01]歌\n" + gb + "\n"), (Lines{"[00:01]歌", "[00:02]歌词"}));
}

TEST(LyricFile, WhatIsNoLyricFileReadsAsNone) {
    test::ScratchDir dir;
    std::string big(kMaxLyricFileBytes + 1, 'x');
    // The line feed splits the text in two, which the check at the limit counts after one byte is
    // taken off.
    big[100] = '\n';
    const struct {
        const char* name;
        std::filesystem::path path;
    } cases[] = {
        {"missing", dir / "missing.lrc"},
        {"folder", dir.write("folder.lrc/inside", "x").parent_path()},
        {"over 4 MB", dir.write("big.lrc", big)},
        // Nobody ever writes into it: opening it to read would wait for ever.
        {"pipe",
         [&] {
             const auto fifo = dir / "pipe.lrc";
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             return fifo;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(readLyricFile(c.path).empty()) << c.name;
        const LoadedLyricFile loaded = loadLyricFile(c.path);
        // No lines alone would not tell a refused file from an empty one; whole() does, being
        // false here and true for an empty file.
        EXPECT_TRUE(loaded.lines.empty() && !loaded.whole()) << c.name;
    }
    // Exactly at the limit is still lyrics.
    big.pop_back();
    EXPECT_EQ(readLyricFile(dir.write("edge.lrc", big)).size(), 2u);
}

TEST(LyricFile, JunkGivesLinesOfValidText) {
    std::string junk;
    // 131 is odd, so 256 steps run through every byte value once and 4096 steps do so sixteen
    // times; i = 2 gives 269 % 256 = 13, a CR.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    for (const auto& line : lyricLinesFromBytes(junk)) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);

    // NUL bytes stay part of their line.
    EXPECT_EQ(lyricLinesFromBytes(std::string("[00:01]a\0b\n", 11)), (Lines{std::string("[00:01]a\0b", 10)}));
}

TEST(LyricFile, HugeLinesAndManyTagsAreRead) {
    const std::string longLine(1024 * 1024, 'x');
    EXPECT_EQ(lyricLinesFromBytes(longLine + "\nend"), (Lines{longLine, "end"}));

    std::string tags;
    for (int i = 0; i < 100'000; ++i) tags += "[00:00.00]";
    const auto lines = lyricLinesFromBytes(tags + "text");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), tags.size() + 4);
}

TEST(LyricFile, NoMoreThanTheLineCapIsKept) {
    // Each end closes an empty line. The ten beyond the cap are dropped and the rest kept, unlike
    // a file over the byte limit, which gives no lines.
    const std::string ends(kMaxLyricLines + 10, '\n');
    EXPECT_EQ(lyricLinesFromBytes(ends).size(), kMaxLyricLines);
}

TEST(LyricFile, AReadFailingHalfWayKeepsTheCompleteLinesSoFar) {
    // After a failure a line counts only if its end was read, since "[00:02]tw" may be half a
    // line. At a normal end of file the last line needs no end.
    const struct {
        const char* name;
        std::string before;
        Lines lines;
    } cases[] = {
        {"cut inside a line", "[00:01]one\r\n[00:02]tw", {"[00:01]one"}},
        {"cut after a line end", "[00:01]one\r\n", {"[00:01]one"}},
        {"cut before any end", "[00:01]on", {}},
        {"UTF-16 cut inside a character",
         "\xFF\xFE" + text::encodeFromUtf8("a\nb", text::Encoding::Utf16LE) + "c",
         {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(readLyricLines(failingAfter(c.before)), c.lines) << c.name;
}

TEST(LyricFile, AReadOverTheLimitGivesNone) {
    // A file can grow after its size was looked at: the read itself stops too.
    std::size_t given = 0;
    const auto endless = [&given](char* buffer, std::size_t size) -> long {
        std::fill_n(buffer, size, '\n');
        given += size;
        return static_cast<long>(size);
    };
    EXPECT_TRUE(readLyricLines(endless).empty());
    // The count adds the full size of each request, so the reader may pass the limit by 64 KiB at
    // most before it gives up.
    EXPECT_LE(given, kMaxLyricFileBytes + 64 * 1024);
}

TEST(LyricFile, ALoadedFileKeepsItsBytesOnlyWhenReadWhole) {
    test::ScratchDir dir;
    const std::string bytes = "\xEF\xBB\xBF[00:01]one\r\n[00:02]two";
    const LoadedLyricFile loaded = loadLyricFile(dir.write("song.lrc", bytes));
    EXPECT_EQ(loaded.lines, (Lines{"[00:01]one", "[00:02]two"}));
    ASSERT_TRUE(loaded.whole());
    EXPECT_EQ(*loaded.bytes, bytes) << "as they are on disk, mark and line ends included";

    const LoadedLyricFile empty = loadLyricFile(dir.write("empty.lrc", ""));
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_TRUE(empty.whole());
}
