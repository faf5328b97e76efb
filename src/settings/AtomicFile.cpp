// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"

#include "settings/LinkTarget.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zephyr::settings {

namespace {

constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr std::time_t kStaleAfterSeconds = 60;

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

std::string because(const std::filesystem::path& path, std::string_view what, int error) {
    return path.string() + ": " + std::string(what) + " (" + std::strerror(error) + ")";
}

// Root may write anything, so its writes (and its owner's) follow the owner's
// write bit: a file the user made read-only stays as it is.
bool madeReadOnly(const struct stat& st) {
    const uid_t me = ::geteuid();
    return (me == 0 || st.st_uid == me) && (st.st_mode & S_IWUSR) == 0;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename in the folder survive a power cut. Some file systems cannot
// sync a folder; the new file is in place either way.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "name." plus the six letters or digits mkstemp puts in.
bool isTemporaryName(std::string_view name, std::string_view target) {
    const std::size_t random = kTemporarySuffix.size() - 1;
    if (name.size() != target.size() + 1 + random || !name.starts_with(target) || name[target.size()] != '.')
        return false;
    for (const char c : name.substr(target.size() + 1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// A leftover is removed only while we hold its lock: a running write holds it
// from the moment the file exists until it has been renamed away.
bool removeIfLeftover(const std::filesystem::path& file, std::time_t now) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if (now - st.st_mtime < kStaleAfterSeconds) return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat locked {};
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 && ::lstat(file.c_str(), &st) == 0 &&
        locked.st_dev == st.st_dev && locked.st_ino == st.st_ino)
        removed = ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes, FileStamp* stamp) {
    // Plain POSIX reads: a folder, device or pipe in the file's place is
    // "unreadable", never an exception, and never waited on (O_NONBLOCK: a
    // pipe would otherwise block the open until someone writes to it).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    const auto opened = stampOf(fd);
    if (!opened || !opened->isRegularFile() || static_cast<std::size_t>(opened->size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    if (stamp) *stamp = *opened;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(opened->size));  // one allocation, not one per doubling
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) {  // grew while we read
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* problem) {
    const auto fail = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    const auto target = linkTarget(path);
    if (!target) return fail(because(path, "its links loop or cannot be read", ELOOP));
    const auto folder = folderOf(*target);

    // Keep the permissions of the file we replace; a new file gets the usual 0644.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(target->c_str(), &st) == 0) {
        if (madeReadOnly(st)) return fail(because(*target, "read-only, not replaced", EACCES));
        // The real reason: a read-only file system says so, not "permission denied".
        if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return fail(because(*target, "cannot be written, not replaced", errno));
        mode = st.st_mode & 07777;
    } else if (*target == path) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    // A link into a folder that is gone fails below: we never make its folder.

    std::string temporary = (folder / (target->filename().string() + std::string(kTemporarySuffix))).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(because(folder, "cannot create a temporary file", errno));
    ::flock(fd, LOCK_EX | LOCK_NB);  // new and unknown to others: this cannot block

    int error = 0;
    errno = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0 ||
        ::rename(temporary.c_str(), target->c_str()) != 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0) syncFolder(folder);
    else ::unlink(temporary.c_str());
    ::close(fd);  // the lock goes only now, after the temporary name is gone
    if (error != 0) return fail(because(*target, "not replaced", error));
    return true;
}

std::size_t removeStaleTemporaryFiles(const std::filesystem::path& path) {
    const auto target = linkTarget(path);
    if (!target) return 0;
    const std::string name = target->filename().string();
    const std::time_t now = std::time(nullptr);
    std::size_t removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folderOf(*target), ec), end; !ec && it != end; it.increment(ec)) {
        const auto& file = it->path();
        if (isTemporaryName(file.filename().string(), name) && removeIfLeftover(file, now)) ++removed;
    }
    return removed;
}

}  // namespace zephyr::settings
