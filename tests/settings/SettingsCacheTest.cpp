// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is parsed once and read again only when it changed: every
// change by another writer shows at the next read, and lookups between changes
// do not open the file.
#include "settings/FileStamp.h"
#include "settings/Settings.h"
#include "support/ScratchDir.h"
#include "support/UnprivilegedFiles.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zephyr::settings;
using zephyr::test::ScopedWindir;
using zephyr::test::UnprivilegedFiles;
namespace fs = std::filesystem;

namespace {

constexpr const char* kStored = "[Option]\r\nTM=150\r\n";

// Longer than a tick of the file clock: a file left alone this long counts as
// settled, and only a change moves its stamp.
void letTheFileSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

// Bytes written over the file's own, in place (same inode).
void overwriteInPlace(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

timespec modifiedTime(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mtim;
}

void setModifiedTime(const fs::path& file, timespec when) {
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// As an ordinary user, for whom a file without read permission is unreadable.
std::string readAsOrdinaryUser(std::string_view key) {
    UnprivilegedFiles nobody;
    return readSetting("Option", key);
}

// Counts the times the file is opened while the object lives.
class OpenCounter {
public:
    explicit OpenCounter(const fs::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, file.c_str(), IN_OPEN);
    }
    ~OpenCounter() { ::close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool watching() const { return fd_ >= 0; }
    int opens() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                if (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ++opens_;
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

}  // namespace

TEST(SettingsCache, AChangeByAnotherWriterShowsAtTheNextRead) {
    struct Case {
        const char* name;
        std::function<void(const ScopedWindir&)> change;
        std::string tm;  // what the next read gives
    };
    const Case cases[] = {
        {"same size, written in place",
         [](const ScopedWindir& w) { overwriteInPlace(w.settingsFile(), "[Option]\r\nTM=151\r\n"); }, "151"},
        {"another size, written in place",
         [](const ScopedWindir& w) { overwriteInPlace(w.settingsFile(), "[Option]\r\nTM=1500\r\n"); }, "1500"},
        {"same size, modification time put back (cp -p, rsync)",
         [](const ScopedWindir& w) {
             const timespec before = modifiedTime(w.settingsFile());
             overwriteInPlace(w.settingsFile(), "[Option]\r\nTM=152\r\n");
             setModifiedTime(w.settingsFile(), before);
         },
         "152"},
        {"replaced by a rename, same size and modification time",
         [](const ScopedWindir& w) {
             const fs::path next = w.dir().write("next.dat", "[Option]\r\nTM=153\r\n");
             setModifiedTime(next, modifiedTime(w.settingsFile()));
             fs::rename(next, w.settingsFile());
         },
         "153"},
        {"deleted", [](const ScopedWindir& w) { fs::remove(w.settingsFile()); }, ""},
        {"replaced by a folder",
         [](const ScopedWindir& w) {
             fs::remove(w.settingsFile());
             fs::create_directory(w.settingsFile());
         },
         ""},
        {"made unreadable", [](const ScopedWindir& w) { ::chmod(w.settingsFile().c_str(), 0); }, ""},
    };
    for (const auto& c : cases) {
        ScopedWindir windir;
        UnprivilegedFiles::openUp(windir.dir().path());
        windir.dir().write("Zephyr.dat", kStored);
        ::chmod(windir.settingsFile().c_str(), 0644);
        letTheFileSettle();
        ASSERT_EQ(readAsOrdinaryUser("TM"), "150") << c.name;
        c.change(windir);
        EXPECT_EQ(readAsOrdinaryUser("TM"), c.tm) << c.name;
        EXPECT_EQ(readAsOrdinaryUser("tm"), c.tm) << c.name << ", read twice";
    }
}

TEST(SettingsCache, AChangeRightAfterTheLastOneShowsEvenWhenTheStampCannotTell) {
    // Within one tick of the file clock a same-size change in place, with the
    // modification time put back, leaves every field stat gives as it was.
    struct Case {
        const char* name;
        std::function<void(const ScopedWindir&)> lastChange;  // "TM=160" in the file, known to the cache
    };
    const Case cases[] = {
        {"after our own write",
         [](const ScopedWindir&) {
             ASSERT_TRUE(writeSetting("Option", "TM", "150"));
             ASSERT_TRUE(writeSetting("Option", "TM", "160"));
         }},
        {"after another writer's change that we read",
         [](const ScopedWindir& w) {
             overwriteInPlace(w.settingsFile(), "[Option]\r\nTM=160\r\n");
             ASSERT_EQ(readSetting("Option", "TM"), "160");
         }},
    };
    for (const auto& c : cases) {
        ScopedWindir windir;
        windir.dir().write("Zephyr.dat", kStored);
        for (int round = 0; round < 20; ++round) {
            c.lastChange(windir);
            const timespec changed = modifiedTime(windir.settingsFile());
            overwriteInPlace(windir.settingsFile(), "[Option]\r\nTM=170\r\n");
            setModifiedTime(windir.settingsFile(), changed);
            EXPECT_EQ(readSetting("Option", "TM"), "170") << c.name << ", round " << round;
        }
    }
}

TEST(SettingsCache, LookupsBetweenChangesDoNotOpenTheFile) {
    ScopedWindir windir;
    std::string file = "[Recent]\r\n";
    for (int i = 0; i < 2000; ++i) file += "Entry" + std::to_string(i) + "=/music/" + std::to_string(i) + "\r\n";
    file += "[Option]\r\nTM=150\r\nSkin=03\r\n";
    windir.dir().write("Zephyr.dat", file);
    letTheFileSettle();
    OpenCounter counter(windir.settingsFile());
    ASSERT_TRUE(counter.watching());

    EXPECT_EQ(readSetting("Option", "TM"), "150");
    EXPECT_EQ(counter.opens(), 1) << "read once";
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(readSetting("Option", "Skin"), "03");
        ASSERT_EQ(readSetting("Recent", "entry" + std::to_string(i * 10)), "/music/" + std::to_string(i * 10));
        ASSERT_EQ(readSetting("Option", "Missing"), "");
    }
    EXPECT_EQ(counter.opens(), 1) << "the file was opened again while it did not change";

    // What we write is what the next lookups see, without parsing the file
    // again: the new file is read once more to make sure no one followed us.
    ASSERT_TRUE(writeSetting("Option", "TM", "180"));
    OpenCounter afterWrite(windir.settingsFile());
    letTheFileSettle();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(readSetting("Option", "TM"), "180");
    EXPECT_LE(afterWrite.opens(), 1);
    EXPECT_EQ(readSetting("Recent", "Entry1999"), "/music/1999");
}

TEST(SettingsCache, AFileIsTrustedByItsStampOnlyOnceItsLastChangeIsPastATick) {
    timespec tick{};
    ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
    const timespec readStart{1'000'000, 500'000'000};
    const auto changedAt = [](timespec t) {
        FileStamp stamp;
        stamp.changed = t;
        stamp.modified = t;
        return stamp;
    };
    struct Case {
        const char* name;
        timespec changed;
        bool trusted;
    };
    const Case cases[] = {
        {"changed long before", {999'000, 1}, true},
        {"changed two ticks before", {1'000'000, 500'000'000 - 2 * tick.tv_nsec}, true},
        {"changed in the tick of the read", {1'000'000, 500'000'000}, false},
        {"changed after the read began", {1'000'000, 600'000'000}, false},
        // Whole seconds: a file system that may keep two-second times.
        {"whole seconds, one second before", {999'999, 0}, false},
        {"whole seconds, three seconds before", {999'997, 0}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(changesAfterwardShow(changedAt(c.changed), readStart), c.trusted) << c.name;
}
