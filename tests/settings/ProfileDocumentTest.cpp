// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileDocument.h"

#include <gtest/gtest.h>

using zephyr::settings::ProfileDocument;
using namespace std::string_literals;

namespace {
// Text in UTF-16 of either byte order, BOM included when the text starts with one.
std::string utf16(std::u16string_view text, bool littleEndian) {
    // Each code unit gives two bytes, low byte first for little endian. U+97F3 becomes F3 97 that
    // way and 97 F3 the other way round, and a leading U+FEFF turns into the matching BOM, FF FE
    // or FE FF.
    std::string out;
    for (const char16_t u : text) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    }
    return out;
}
}  // namespace

// Each case is read twice, through a parsed document and straight from the bytes, because both
// ways of reading have to follow the same rules for case, spaces, duplicates and encodings.
TEST(ProfileDocument, FindsSectionsAndKeysWhateverTheirCase) {
    struct Case {
        const char* name;
        std::string file;
        std::string section;
        std::string key;
        // nullopt stands for a key that is not found, while an empty string is a key that is there
        // with nothing after the equals sign.
        std::optional<std::string> value;
    };
    // A second section of the same name is not merged into the first, so a key found only there
    // counts as missing. The NUL case passes its length because a plain C string would end at the
    // NUL; its literal is split so that the 0 after it is not taken into the escape. Encoding is
    // judged line by line: one file may mix UTF-8 with Latin-1 or GBK and each value still comes
    // out as UTF-8.
    const std::vector<Case> cases = {
        {"exact", "[Option]\r\nTM=150\r\n", "Option", "TM", "150"},
        {"lower section, upper key", "[option]\nWL.TOP=42\n", "Option", "wl.top", "42"},
        {"spaces around name and value", "[ Option ]\n  Skin =  01  \n", "Option", "Skin", "01"},
        {"tabs in value stay", "[Option]\nSkin=\t01\t\n", "Option", "Skin", "\t01\t"},
        {"first of duplicate keys", "[Option]\nTM=1\nTM=2\n", "Option", "TM", "1"},
        {"first of duplicate sections", "[Option]\nTM=1\n[Option]\nTM=2\nSkin=03\n", "Option", "Skin", std::nullopt},
        {"keys before any section ignored", "TM=9\n[Option]\n", "Option", "TM", std::nullopt},
        {"other section", "[Other]\nTM=9\n[Option]\nTM=7\n", "Option", "TM", "7"},
        {"no final newline", "[Option]\nTM=150", "Option", "TM", "150"},
        {"cut at NUL",
         std::string("[Option]\nTM=15\0"
                     "0\n",
                     16),
         "Option", "TM", "15"},
        {"empty value", "[Option]\nTM=\n", "Option", "TM", ""},
        {"value with equals", "[Option]\nMusicPath=/a=b\n", "Option", "MusicPath", "/a=b"},
        {"missing", "", "Option", "TM", std::nullopt},
        {"UTF-8 line beside a Latin-1 line",
         "[Option]\r\nName=caf\xE9\r\nZephyrPath=/home/\xE7\x94\xA8\xE6\x88\xB7/Zephyr\r\n", "Option", "ZephyrPath",
         "/home/\xE7\x94\xA8\xE6\x88\xB7/Zephyr"},  // 用户
        {"GBK line beside a UTF-8 line", "[Option]\r\nX=\xE7\x94\xA8\r\nMusicPath=\xD2\xF4\xC0\xD6\r\n", "Option",
         "MusicPath", "\xE9\x9F\xB3\xE4\xB9\x90"},  // 音乐
        {"lone CR ends a line", "[Option]\rTM=1\rSkin=2\r", "Option", "Skin", "2"},
        {"UTF-8 BOM", "\xEF\xBB\xBF[Option]\nTM=5\n", "Option", "TM", "5"},
        {"UTF-16 with a lone CR", utf16(u"\uFEFF[Option]\rTM=6\r\nSkin=7", true), "Option", "Skin", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileDocument::parse(c.file).value(c.section, c.key), c.value) << c.name;
        EXPECT_EQ(ProfileDocument::lookup(c.file, c.section, c.key), c.value) << c.name << " (in place)";
    }
}

TEST(ProfileDocument, WritingKeepsEveryOtherLineAsItWas) {
    // The last line has no line end on purpose: adding a section after it must first close that
    // line, or the header would be glued to "x=y".
    const std::string original = "; comment\n[Other]\nA = 1 \n\n[option]\nwl.top=10\n\n[Tail]\nx=y";
    auto doc = ProfileDocument::parse(original);
    // The three writes differ in where they land. The first replaces a value and keeps the file's
    // own spelling of section and key, the second goes after the section's last key but before the
    // blank line, and the third needs a new section at the end.
    doc.set("Option", "WL.TOP", "20");
    doc.set("Option", "TM", "180");
    doc.set("Fresh", "k", "v");
    EXPECT_EQ(doc.serialize(),
              "; comment\n[Other]\nA = 1 \n\n[option]\nwl.top=20\nTM=180\n\n[Tail]\nx=y\n[Fresh]\nk=v\n");
}

TEST(ProfileDocument, NewFileUsesCrLf) {
    auto doc = ProfileDocument::parse("");
    // With no line in the file to copy a line end from, CRLF is used. The second key must find the
    // section that the first one made instead of adding another.
    doc.set("Option", "Skin", "00");
    doc.set("Option", "TM", "180");
    EXPECT_EQ(doc.serialize(), "[Option]\r\nSkin=00\r\nTM=180\r\n");
}

TEST(ProfileDocument, Gb18030FileIsReadAndUndecodableLinesSurviveAWrite) {
    // "[Option]" then a GB18030 path, then a line of bytes that decode as nothing.
    const std::string file = "[Option]\r\nMusicPath=C:\\\xD2\xF4\xC0\xD6\\a\r\njunk=\x80\xFF\r\n";
    auto doc = ProfileDocument::parse(file);
    EXPECT_EQ(doc.value("Option", "MusicPath"), "C:\\\xE9\x9F\xB3\xE4\xB9\x90\\a");  // 音乐
    // Storing what the line already says leaves it in its own encoding.
    doc.set("Option", "MusicPath", "C:\\\xE9\x9F\xB3\xE4\xB9\x90\\a");
    EXPECT_EQ(doc.serialize(), file);
    // This write does change the document, so the text is put together anew, and the lines beside
    // the new one must still come out in their old bytes, including those that cannot be decoded.
    doc.set("Option", "TM", "99");
    const std::string out = doc.serialize();
    EXPECT_NE(out.find("MusicPath=C:\\\xD2\xF4\xC0\xD6\\a\r\n"), std::string::npos);
    EXPECT_NE(out.find("junk=\x80\xFF\r\n"), std::string::npos);
    EXPECT_NE(out.find("TM=99\r\n"), std::string::npos);
}

TEST(ProfileDocument, UnchangedLinesComeBackByteForByteWhateverTheirEncoding) {
    struct Case {
        const char* name;
        std::string file;
        std::string afterSettingTm;
    };
    // An added line takes its line end from the file: LF after LF, a lone CR where there is
    // nothing else, but CRLF when just the last line ends in a lone CR. The binary case needs the
    // s suffix to keep its NULs. The last case is the exception to byte for byte: half a UTF-16
    // unit cannot be kept, so it is written as U+FFFD.
    const std::vector<Case> cases = {
        {"GB18030 comment and value", "; \xD7\xA2\xCA\xCD\r\n[Option]\r\nMusicPath=C:\\\xD2\xF4\xC0\xD6\r\n",
         "; \xD7\xA2\xCA\xCD\r\n[Option]\r\nMusicPath=C:\\\xD2\xF4\xC0\xD6\r\nTM=200\r\n"},
        {"binary junk", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\r\n[Option]\r\nTM=1\r\n"s,
         "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\r\n[Option]\r\nTM=200\r\n"s},
        {"Latin-1 beside UTF-8", "[Option]\nName=caf\xE9\nPath=/home/\xE7\x94\xA8\n",
         "[Option]\nName=caf\xE9\nPath=/home/\xE7\x94\xA8\nTM=200\n"},
        {"UTF-8 with a BOM", "\xEF\xBB\xBF[Option]\r\nTM=1\r\nSkin=03\r\n",
         "\xEF\xBB\xBF[Option]\r\nTM=200\r\nSkin=03\r\n"},
        {"ends in a lone CR", "[Option]\r\nOneRun=1\r", "[Option]\r\nOneRun=1\rTM=200\r\n"},
        {"only lone CRs", "[Option]\rOneRun=1\r", "[Option]\rOneRun=1\rTM=200\r"},
        {"UTF-16LE", utf16(u"\uFEFF[Option]\r\nSkin=\u97F3\r\nTM=1\r\n", true),
         utf16(u"\uFEFF[Option]\r\nSkin=\u97F3\r\nTM=200\r\n", true)},
        {"UTF-16BE, key added", utf16(u"\uFEFF[Option]\nSkin=\u97F3", false),
         utf16(u"\uFEFF[Option]\nSkin=\u97F3\nTM=200\n", false)},
        {"UTF-16 cut inside its last character", utf16(u"\uFEFF[Option]\r\nSkin=1", true) + "\x97",
         utf16(u"\uFEFF[Option]\r\nSkin=1\uFFFD\r\nTM=200\r\n", true)},
    };
    for (const auto& c : cases) {
        auto doc = ProfileDocument::parse(c.file);
        doc.set("Option", "TM", "200");
        const std::string out = doc.serialize();
        EXPECT_EQ(out, c.afterSettingTm) << c.name;
        // What was written reads back right, both ways of reading.
        EXPECT_EQ(ProfileDocument::parse(out).value("Option", "TM"), "200") << c.name;
        EXPECT_EQ(ProfileDocument::lookup(out, "Option", "TM"), "200") << c.name << " (in place)";
        // The neighbours are compared with what the old file gave, not with fixed texts, so a case
        // without one of these keys passes with nullopt on both sides.
        for (const char* key : {"OneRun", "Skin"})
            EXPECT_EQ(ProfileDocument::lookup(out, "Option", key), ProfileDocument::lookup(c.file, "Option", key))
                << c.name << " " << key;
    }
}
