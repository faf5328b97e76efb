// SPDX-License-Identifier: GPL-3.0-or-later
// Where a write lands and when it may not happen: links, read-only files,
// leftovers of interrupted writes.
#include "RecordedProblems.h"
#include "settings/Settings.h"
#include "settings/SettingsLog.h"
#include "player/PlaylistFile.h"
#include "support/ScratchDir.h"
#include "support/UnprivilegedFiles.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zephyr::settings;
using zephyr::test::RecordedProblems;
using zephyr::test::ScopedWindir;
using zephyr::test::UnprivilegedFiles;
namespace fs = std::filesystem;

namespace {
constexpr const char* kStored = "[Option]\r\nTM=150\r\n";

// stat follows links, so for a link this is the mode of the file it leads to. The mask drops the
// file type: a regular file's 0100444 becomes 0444, which can be compared with the value given to
// chmod.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// Names in `folder` that look like our temporary files for `name`.
std::vector<std::string> temporaryFiles(const fs::path& folder, const std::string& name) {
    std::vector<std::string> found;
    // The dot after the name keeps the file itself out of the result. Whatever follows the dot
    // counts, so a leftover is noticed even if its ending has an unexpected form.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(name + ".")) found.push_back(entry.path().filename());
    return found;
}

bool mentions(const std::vector<std::string>& messages, const std::string& text) {
    for (const auto& m : messages)
        if (m.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

// Replacing a file by a rename asks for write permission on the folder, not on the file, and root
// may write to a file of mode 0444 anyway. The refusal therefore has to come from a look at the
// file's own mode, also when the file is reached through a link.
TEST(SettingsFile, AFileWeMayNotWriteKeepsItsContentAndTheRefusalIsLogged) {
    struct Case {
        const char* name;
        mode_t mode;
        bool throughLink;
        bool asOrdinaryUser;
    };
    const Case cases[] = {
        {"read-only for its owner", 0444, false, false},
        {"read-only file behind a link", 0444, true, false},
        {"writable only by its owner, who is someone else", 0644, false, true},
    };
    for (const auto& c : cases) {
        ScopedWindir windir;
        RecordedProblems problems;
        // From here on this is the real file, also in the link case, where the settings path is a
        // link to it. Content, mode and leftovers are checked at the real place.
        const fs::path file = c.throughLink ? windir.dir().write("dotfiles/Zephyr.dat", kStored)
                                            : windir.dir().write("Zephyr.dat", kStored);
        if (c.throughLink) fs::create_symlink("dotfiles/Zephyr.dat", windir.settingsFile());
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        bool written = true;
        if (c.asOrdinaryUser) {
            // The folder lets anyone make and rename files: only the file's own mode may stop the write.
            ::chmod(windir.dir().path().c_str(), 0777);
            // The guard lives just for this block, so the checks further down run as the user who
            // started the test.
            UnprivilegedFiles nobody;
            written = writeSetting("Option", "TM", "200");
        } else {
            written = writeSetting("Option", "TM", "200");
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(windir.dir().read(fs::relative(file, windir.dir().path()).string()), kStored) << c.name;
        EXPECT_EQ(modeOf(file), c.mode) << c.name;
        EXPECT_EQ(fs::is_symlink(windir.settingsFile()), c.throughLink) << c.name;
        EXPECT_TRUE(temporaryFiles(file.parent_path(), "Zephyr.dat").empty()) << c.name;
        EXPECT_EQ(readSetting("Option", "TM"), "150") << c.name;
        // One refused write gives one message, and the read before this check adds none. The
        // message names the file and the key.
        EXPECT_EQ(problems.messages().size(), 1u) << c.name;
        EXPECT_TRUE(mentions(problems.messages(), file.string())) << c.name;
        EXPECT_TRUE(mentions(problems.messages(), "TM")) << c.name;
        EXPECT_FALSE(mentions(problems.messages(), "200")) << c.name << ": values stay out of the log";
    }
}

namespace {
// Runs `job` in a child process with a mount namespace of its own, where
// `folder` is a read-only file system holding `files` (name, bytes); what the
// job returns comes back. nullopt when no such namespace can be made (not root).
template <typename Job>
std::optional<std::string> onReadOnlyFileSystem(const fs::path& folder,
                                                const std::vector<std::pair<std::string, std::string>>& files,
                                                Job job) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    // The job runs in the child, on a copy of this process's memory. Whatever it records or
    // expects there is lost to the parent, so everything worth checking has to be in the string it
    // returns.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string answer = "no namespace";
        // The mounts are made private first, through the whole tree. Otherwise the tmpfs could
        // spread to the namespace outside and cover the folder there too.
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "mode=0755") == 0) {
            // The files have to be written while the tmpfs still accepts writes. Each stream is a
            // temporary that closes at the end of its statement; a file still open for writing
            // would make the read-only remount fail as busy.
            for (const auto& [name, bytes] : files) std::ofstream(folder / name) << bytes;
            // The prefix tells a job's answer from a failed setup: "ok " followed by the job's
            // text comes back as that text, even if it is empty, while "no remount" ends as
            // nullopt.
            answer = ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ? "ok " + job()
                                                                                                     : "no remount";
        }
        // The child leaves by _exit, without unwinding or exit handlers, so it does not remove the
        // parent's scratch folder or go on with the tests after this one.
        [[maybe_unused]] auto n = ::write(out[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string answer;
    char buffer[4096];
    // The read ends when no write end of the pipe is open any more, which is why the parent has
    // closed its own copy. Reading comes before waitpid: a child with an answer larger than the
    // pipe holds would block in write and never exit.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    if (!answer.starts_with("ok ")) return std::nullopt;
    return answer.substr(3);
}
}  // namespace

// The settings file and the working playlist on a file system mounted
// read-only: the log says so, not "permission denied".
TEST(SettingsFile, AReadOnlyFileSystemIsNamedAsTheReason) {
    ScopedWindir windir;
    const fs::path folder = windir.dir().path();
    // The scratch folder is made before the fork, so the child's settings path already points to
    // the folder that the tmpfs then covers.
    const auto logged = onReadOnlyFileSystem(folder, {{"Zephyr.dat", kStored}}, [&] {
        RecordedProblems problems;
        std::string playlistProblem;
        const bool stored = writeSetting("Option", "TM", "200");
        const bool listed = zephyr::player::writeWorkingPlaylist(folder / "playlist.m3u", {"/a.mp3"}, &playlistProblem);
        // The marker stands in for an assertion: the child cannot fail the test itself, so a write
        // that wrongly succeeded is reported as text and looked for in the parent.
        std::string all = stored || listed ? "written!" : "";
        for (const auto& m : problems.messages()) all += m + "\n";
        return all + playlistProblem;
    });
    if (!logged) GTEST_SKIP() << "needs root for a read-only mount of its own";
    EXPECT_EQ(logged->find("written!"), std::string::npos) << *logged;
    // The two writers fail at different steps. The settings file is refused before it is replaced,
    // and the playlist when its temporary file is to be made, so each reason is looked for in its
    // own wording.
    EXPECT_NE(logged->find("Zephyr.dat: cannot be written, not replaced (Read-only file system)"), std::string::npos)
        << *logged;
    EXPECT_NE(logged->find("cannot create a temporary file (Read-only file system)"), std::string::npos) << *logged;
    EXPECT_EQ(logged->find("Permission denied"), std::string::npos) << *logged;
}

TEST(SettingsFile, ARefusedWriteGoesToTheSettingsLogCategory) {
    ScopedWindir windir;
    windir.dir().write("Zephyr.dat", kStored);
    ::chmod(windir.settingsFile().c_str(), 0444);

    struct Logged {
        QtMsgType type;
        std::string category;
        std::string text;
    };
    // Qt takes a plain function pointer as handler, so the lambda cannot capture; a static is
    // within its reach without that. It outlives the test, hence the clear before use.
    static std::vector<Logged> logged;
    logged.clear();
    const auto previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            logged.push_back({type, context.category ? context.category : "", text.toStdString()});
        });
    logSettingsProblems();
    EXPECT_FALSE(writeSetting("Option", "Skin", "02"));
    // Both hooks hold for the whole process. They are taken down before the first ASSERT, which
    // would leave the test early and keep them in place for the tests that follow.
    setProblemLog(nullptr);
    qInstallMessageHandler(previousHandler);

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, QtWarningMsg);
    EXPECT_EQ(logged[0].category, "zephyr.settings");
    EXPECT_NE(logged[0].text.find(windir.settingsFile().string()), std::string::npos) << logged[0].text;
}

TEST(SettingsFile, AWriteGoesThroughLinksToTheFileAtTheEndAndKeepsThem) {
    struct Link {
        const char* name;
        // A relative target counts from the folder of the link, not from the scratch folder:
        // "../b/zephyr.ini" in a/second leads to b/zephyr.ini.
        std::string to;
    };
    struct Case {
        const char* name;
        std::vector<Link> links;              // the first is Zephyr.dat itself
        std::optional<std::string> existing;  // a file there before, with the stored text
        std::optional<std::string> landsIn;   // where the write goes; nullopt: it fails
    };
    const std::vector<Case> cases = {
        {"link to a file elsewhere",
         {{"Zephyr.dat", "dotfiles/Zephyr.dat"}},
         "dotfiles/Zephyr.dat",
         "dotfiles/Zephyr.dat"},
        {"chain of links",
         {{"Zephyr.dat", "a/second"}, {"a/second", "../b/zephyr.ini"}},
         "b/zephyr.ini",
         "b/zephyr.ini"},
        {"dangling link into a folder that exists",
         {{"Zephyr.dat", "dotfiles/Zephyr.dat"}},
         std::nullopt,
         "dotfiles/Zephyr.dat"},
        {"dangling link into a folder that does not", {{"Zephyr.dat", "gone/Zephyr.dat"}}, std::nullopt, std::nullopt},
        {"link to itself", {{"Zephyr.dat", "Zephyr.dat"}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ScopedWindir windir;
        RecordedProblems problems;
        const auto& dir = windir.dir();
        // This folder is there in every case, while "gone" is never made. That is the whole
        // difference between the dangling link that can be written through and the one that
        // cannot.
        fs::create_directories(dir / "dotfiles");
        for (const auto& link : c.links) {
            fs::create_directories((dir / link.name).parent_path());
            fs::create_symlink(link.to, dir / link.name);
        }
        if (c.existing) dir.write(*c.existing, kStored);

        EXPECT_EQ(writeSetting("Option", "Skin", "02"), c.landsIn.has_value()) << c.name;
        for (const auto& link : c.links) {
            const bool kept = fs::is_symlink(dir / link.name);
            EXPECT_TRUE(kept) << c.name << ": " << link.name;
            // read_symlink throws on something that is not a link, so the target is compared only
            // if the link survived. A write that renamed its new file over the link would show
            // here.
            if (kept) {
                EXPECT_EQ(fs::read_symlink(dir / link.name), link.to) << c.name;
            }
        }
        if (c.landsIn) {
            // With a file there before, the new key joins the stored ones: "[Option]", "TM=150",
            // "Skin=02". Through a dangling link the file starts from nothing and holds just the
            // section and the new key.
            EXPECT_EQ(dir.read(*c.landsIn), std::string(c.existing ? kStored : "[Option]\r\n") + "Skin=02\r\n")
                << c.name;
            EXPECT_EQ(readSetting("Option", "Skin"), "02") << c.name;
            const fs::path landed = dir / *c.landsIn;
            EXPECT_TRUE(temporaryFiles(landed.parent_path(), landed.filename()).empty()) << c.name;
        } else {
            // A write that fails must not create the missing folder on its way.
            EXPECT_FALSE(fs::exists(dir / "gone")) << c.name;
            EXPECT_EQ(problems.messages().size(), 1u) << c.name;
        }
        // The folder of the first link is checked as well, since temporary files belong beside the
        // file at the end of the chain.
        EXPECT_TRUE(temporaryFiles(dir.path(), "Zephyr.dat").empty()) << c.name;
    }
}

// A leftover goes only if everything fits: the name, the age, the owner, the kind of file and the
// absence of a lock. Most entries below miss one of these and have to stay.
TEST(SettingsFile, OnlyStaleTemporaryFilesOfOursAreClearedAway) {
    ScopedWindir windir;
    RecordedProblems problems;
    const auto& dir = windir.dir();
    dir.write("dotfiles/Zephyr.dat", kStored);
    fs::create_symlink("dotfiles/Zephyr.dat", windir.settingsFile());
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // The time is set back after the write, because writing sets it to now. Two minutes is old
    // enough to count as stale.
    const auto leftover = [&](const std::string& name, const char* folder = "dotfiles/") {
        const auto p = dir.write(folder + name, "[Option]\r\nT");
        fs::last_write_time(p, old);
        return p;
    };
    leftover("Zephyr.dat.a1B2c3");                 // goes
    leftover("Zephyr.dat.Z9y8X7");                 // goes
    dir.write("dotfiles/Zephyr.dat.Fresh1", "x");  // a write may be making it right now
    leftover("Zephyr.dat.abc12");                  // not a name mkstemp makes
    // Seven characters after the dot, where mkstemp makes six; the next one has six, but one of
    // them is an underscore.
    leftover("Zephyr.dat.abcdefg");
    leftover("Zephyr.dat.ab_d12");
    leftover("Other.dat.ABCDEF");
    leftover("Zephyr.dat.a1B2c3.bak");
    // Only the owner is wrong here; name and age would do. Giving a file to another user takes
    // root, so without it the test stops at this assertion.
    ASSERT_EQ(::chown(leftover("Zephyr.dat.Nobod1").c_str(), UnprivilegedFiles::kNobody, UnprivilegedFiles::kNobody),
              0);
    // Both names fit the pattern, but one is a folder and the other a link. Followed to its
    // target, the link would pass for an old regular file, so it has to be judged as a link.
    fs::create_directories(dir / "dotfiles/Zephyr.dat.Dir001");
    fs::create_symlink("Zephyr.dat.abc12", dir / "dotfiles/Zephyr.dat.Link01");
    // Old but locked: a write that has been stalled for minutes is still a write.
    const int busy = ::open(leftover("Zephyr.dat.Busy01").c_str(), O_RDONLY);
    // The lock belongs to this open file, so an attempt through another open of the same file is
    // refused even within one process. It has to last until the clean-up is over, and so the
    // descriptor is closed after that.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    leftover("Zephyr.dat.q1W2e3", "");  // beside the link, not the file it leads to

    removeLeftoverTemporaryFiles();
    ::close(busy);

    // The full list is compared, so a file removed by mistake shows as well as one left behind. It
    // is in byte order: capitals come before small letters, and the underscore lies between them.
    EXPECT_EQ(dir.names("dotfiles"),
              (std::vector<std::string>{"Other.dat.ABCDEF", "Zephyr.dat", "Zephyr.dat.Busy01", "Zephyr.dat.Dir001",
                                        "Zephyr.dat.Fresh1", "Zephyr.dat.Link01", "Zephyr.dat.Nobod1",
                                        "Zephyr.dat.a1B2c3.bak", "Zephyr.dat.ab_d12", "Zephyr.dat.abc12",
                                        "Zephyr.dat.abcdefg"}));
    EXPECT_TRUE(fs::exists(dir / "Zephyr.dat.q1W2e3"));
    EXPECT_EQ(dir.read("dotfiles/Zephyr.dat"), kStored);
    // Both removals share one message that carries the count, and the entries passed over are not
    // reported.
    EXPECT_EQ(problems.messages().size(), 1u);
    EXPECT_TRUE(mentions(problems.messages(), "removed 2"));
}
