// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "support/ScratchDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zephyr::settings;
using zephyr::test::ScopedWindir;

TEST(SettingsFile, LivesInWindirAndIsCreatedByTheFirstWrite) {
    ScopedWindir windir;
    EXPECT_EQ(settingsFilePath(), windir.settingsFile());
    // A read with no file in place gives an empty string and must not create one. The next line
    // checks that before anything has been written.
    EXPECT_EQ(readSetting("Option", "TM"), "");
    EXPECT_FALSE(std::filesystem::exists(windir.settingsFile()));
    EXPECT_TRUE(writeSetting("Option", "Skin", "00"));
    EXPECT_TRUE(writeSetting("Option", "TM", "180"));
    // The bytes are compared whole: CRLF line ends, keys in the order they were first written, and
    // TM added to the existing [Option] section instead of starting a second one.
    EXPECT_EQ(windir.dir().read("Zephyr.dat"), "[Option]\r\nSkin=00\r\nTM=180\r\n");
    // Section and key names match without regard to case.
    EXPECT_EQ(readSetting("option", "tm"), "180");
}

TEST(SettingsFile, FallsBackToTheConfigFolderWithoutWindir) {
    ScopedWindir windir;
    unsetenv("windir");
    // XDG_CONFIG_HOME has to be set here, because a path cannot be built from the null that getenv
    // gives for an unset variable.
    EXPECT_EQ(settingsFilePath(), std::filesystem::path(getenv("XDG_CONFIG_HOME")) / "Zephyr.dat");
}

TEST(SettingsFile, LengthLimitsRespectCharacters) {
    ScopedWindir windir;
    // 200 is past both limits: a write keeps 128 characters and a read returns at most 127 bytes.
    const std::string longAscii(200, 'x');
    writeSetting("Option", "ZephyrPath", longAscii);
    EXPECT_EQ(readSetting("Option", "ZephyrPath"), std::string(127, 'x'));
    // The line break straight after the 128th x shows that the value was cut there on writing, one
    // character beyond what a read returns.
    EXPECT_NE(windir.dir().read("Zephyr.dat").find("ZephyrPath=" + std::string(128, 'x') + "\r\n"), std::string::npos);

    // 128 Chinese characters are written whole (characters, not bytes); a read
    // gives 127 bytes cut back to the last whole character: 42 characters.
    std::string chinese;
    // Each character takes 3 bytes, so 130 of them make 390 bytes. The file keeps 128 characters,
    // which is 384 bytes; a read has room for 127 bytes, and 127 / 3 leaves 42 whole characters,
    // or 126 bytes.
    for (int i = 0; i < 130; ++i) chinese += "\xE4\xB8\xAD";
    writeSetting("Option", "MusicPath", chinese);
    EXPECT_EQ(readSetting("Option", "MusicPath"), chinese.substr(0, 42 * 3));
    EXPECT_NE(windir.dir().read("Zephyr.dat").find("MusicPath=" + chinese.substr(0, 128 * 3) + "\r\n"),
              std::string::npos);
}

TEST(SettingsFile, SurroundingSpacesAreTrimmedOnRead) {
    ScopedWindir windir;
    writeSetting("Option", "TM", " 150 ");
    EXPECT_EQ(readSetting("Option", "TM"), "150");
}

TEST(SettingsFile, ALineBreakInAValueCannotAddAKey) {
    ScopedWindir windir;
    // The value ends at the line break. If the rest were stored too, the file would gain a line
    // TM=5 and the last read would find it.
    writeSetting("Option", "MusicPath", "/music/a\r\nTM=5");
    EXPECT_EQ(readSetting("Option", "MusicPath"), "/music/a");
    EXPECT_EQ(readSetting("Option", "TM"), "");
}

TEST(SettingsFile, BadFilesReadWithoutHarm) {
    ScopedWindir windir;
    struct Case {
        const char* name;
        std::string bytes;
        std::string tm;
    };
    std::string binary;
    // 37 is odd, so each run of 256 steps gives every byte value once, zeros and line breaks
    // included; 4096 steps repeat that 16 times.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
    // The UTF-16 text needs its length of 30 spelled out because it holds zero bytes. Its literal
    // is split before each 4, since a 4 right after \0 would be read as part of the same octal
    // escape.
    const Case cases[] = {
        {"binary junk", binary, ""},
        {"junk then section", binary + "\n[Option]\nTM=77\n", "77"},
        {"megabyte line", "[Option]\nX=" + std::string(1 << 20, 'y') + "\nTM=66\n", "66"},
        {"crlf", "[Option]\r\nTM=55\r\n", "55"},
        {"ends in a bare CR", "[Option]\r\nTM=54\r", "54"},
        {"utf16",
         std::string("\xFF\xFE[\0O\0p\0t\0i\0o\0n\0]\0\n\0T\0M\0=\0"
                     "4\0"
                     "4\0",
                     30),
         "44"},
    };
    for (const auto& c : cases) {
        windir.dir().write("Zephyr.dat", c.bytes);
        EXPECT_EQ(readSetting("Option", "TM"), c.tm) << c.name;
        // Writing another key makes the damaged file be rewritten, so the reads that follow show
        // that the new key arrived and that TM kept its value.
        EXPECT_TRUE(writeSetting("Option", "Skin", "02")) << c.name;
        EXPECT_EQ(readSetting("Option", "Skin"), "02") << c.name;
        EXPECT_EQ(readSetting("Option", "TM"), c.tm) << c.name << " after a write";
    }
}

TEST(SettingsFile, AFileThatCannotBeReadIsNeverReplaced) {
    ScopedWindir windir;
    // A settings "file" we cannot read as a file: a write must fail rather than
    // replace it with a file holding only the new key.
    std::filesystem::create_directories(windir.settingsFile());
    // The file inside makes the directory non-empty, and its survival shows that the write cleared
    // nothing out of the way.
    windir.dir().write("Zephyr.dat/keep", "x");
    EXPECT_FALSE(writeSetting("Option", "TM", "200"));
    EXPECT_TRUE(std::filesystem::is_directory(windir.settingsFile()));
    EXPECT_EQ(windir.dir().read("Zephyr.dat/keep"), "x");
}

TEST(SettingsFile, APipeInTheFilesPlaceIsNeitherWaitedOnNorReplaced) {
    ScopedWindir windir;
    // Opening a pipe for reading waits for a writer: the read would hang forever.
    ASSERT_EQ(mkfifo(windir.settingsFile().c_str(), 0600), 0);
    EXPECT_EQ(readSetting("Option", "TM"), "");
    EXPECT_FALSE(writeSetting("Option", "TM", "200"));
    EXPECT_TRUE(std::filesystem::is_fifo(windir.settingsFile()));
}

TEST(SettingsFile, WriteReplacesTheFileInOneStepAndLeavesNoTemporaryFiles) {
    ScopedWindir windir;
    writeSetting("Option", "TM", "150");
    const auto before = std::filesystem::status(windir.settingsFile()).permissions();
    // The values 0 to 19 all differ, so no call is skipped for storing what is already there.
    for (int i = 0; i < 20; ++i) writeSetting("Option", "wl.top", std::to_string(i));
    // The listing of the whole folder must hold the settings file alone, so a leftover temporary
    // file shows whatever its name.
    EXPECT_EQ(windir.dir().names(), std::vector<std::string>{"Zephyr.dat"});
    EXPECT_EQ(std::filesystem::status(windir.settingsFile()).permissions(), before);
    EXPECT_EQ(readSetting("Option", "wl.top"), "19");
}

TEST(SettingsFile, AWriteIntoAFolderThatIsAFileFails) {
    ScopedWindir windir;
    windir.dir().write("blocker", "x");
    // windir now names a regular file, so no settings file can exist or be created beneath it.
    setenv("windir", (windir.dir().path() / "blocker").c_str(), 1);
    EXPECT_FALSE(writeSetting("Option", "TM", "1"));
    EXPECT_EQ(readSetting("Option", "TM"), "");
}

TEST(SettingsFile, OnlyTheExactWordTrueIsOn) {
    // The leading space matters: isOn does not trim, unlike readSetting.
    for (const char* v : {"true", "TRUE", "1", "", " True"}) EXPECT_FALSE(isOn(v)) << v;
    EXPECT_TRUE(isOn("True"));
}

TEST(SettingsFile, StoringTheSameValueAgainLeavesTheFileUntouched) {
    ScopedWindir windir;
    writeSetting("Option", "TM", "180");
    const auto before = std::filesystem::last_write_time(windir.settingsFile());
    struct stat st1 {};
    stat(windir.settingsFile().c_str(), &st1);
    // The key differs in case, yet it counts as the same setting. The call reports success
    // although nothing is written.
    EXPECT_TRUE(writeSetting("Option", "tm", "180"));
    struct stat st2 {};
    stat(windir.settingsFile().c_str(), &st2);
    // A file put in place of the old one has another inode, which shows a replacement even if both
    // writes fall within one tick of the file time.
    EXPECT_EQ(st1.st_ino, st2.st_ino) << "not replaced";
    EXPECT_EQ(std::filesystem::last_write_time(windir.settingsFile()), before);
    EXPECT_TRUE(writeSetting("Option", "TM", "181"));
    EXPECT_EQ(readSetting("Option", "TM"), "181");
}
