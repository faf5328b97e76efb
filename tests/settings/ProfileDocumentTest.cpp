#include "settings/ProfileDocument.h"

#include <gtest/gtest.h>

using zephyr::settings::ProfileDocument;

TEST(ProfileDocument, FindsSectionsAndKeysWhateverTheirCase) {
    struct Case { const char* name; std::string file; std::string section; std::string key; std::optional<std::string> value; };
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
        {"cut at NUL", std::string("[Option]\nTM=15\0" "0\n", 16), "Option", "TM", "15"},
        {"empty value", "[Option]\nTM=\n", "Option", "TM", ""},
        {"value with equals", "[Option]\nMusicPath=/a=b\n", "Option", "MusicPath", "/a=b"},
        {"missing", "", "Option", "TM", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileDocument::parse(c.file).value(c.section, c.key), c.value) << c.name;
        EXPECT_EQ(ProfileDocument::lookup(c.file, c.section, c.key), c.value) << c.name << " (in place)";
    }
}

TEST(ProfileDocument, WritingKeepsEveryOtherLineAsItWas) {
    const std::string original = "; comment\n[Other]\nA = 1 \n\n[option]\nwl.top=10\n\n[Tail]\nx=y";
    auto doc = ProfileDocument::parse(original);
    doc.set("Option", "WL.TOP", "20");
    doc.set("Option", "TM", "180");
    doc.set("Fresh", "k", "v");
    EXPECT_EQ(doc.serialize(),
              "; comment\n[Other]\nA = 1 \n\n[option]\nwl.top=20\nTM=180\n\n[Tail]\nx=y\n[Fresh]\nk=v\n");
}

TEST(ProfileDocument, NewFileUsesCrLf) {
    auto doc = ProfileDocument::parse("");
    doc.set("Option", "Skin", "00");
    doc.set("Option", "TM", "180");
    EXPECT_EQ(doc.serialize(), "[Option]\r\nSkin=00\r\nTM=180\r\n");
}

TEST(ProfileDocument, Gb18030FileIsReadAndUndecodableLinesSurviveAWrite) {
    // "[Option]" then a GB18030 path, then a line of bytes that decode as nothing.
    const std::string file = "[Option]\r\nMusicPath=C:\\\xD2\xF4\xC0\xD6\\a\r\njunk=\x80\xFF\r\n";
    auto doc = ProfileDocument::parse(file);
    EXPECT_EQ(doc.value("Option", "MusicPath"), "C:\\\xE9\x9F\xB3\xE4\xB9\x90\\a");  // 音乐
    doc.set("Option", "TM", "99");
    const std::string out = doc.serialize();
    EXPECT_NE(out.find("MusicPath=C:\\\xE9\x9F\xB3\xE4\xB9\x90\\a\r\n"), std::string::npos);
    EXPECT_NE(out.find("junk=\x80\xFF\r\n"), std::string::npos);
    EXPECT_NE(out.find("TM=99\r\n"), std::string::npos);
}
