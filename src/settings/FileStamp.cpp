// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileStamp.h"

#include <sys/stat.h>

namespace zephyr::settings {

namespace {

FileStamp fromStat(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mode, st.st_mtim, st.st_ctim};
}

bool same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && mode == other.mode &&
           same(modified, other.modified) && same(changed, other.changed);
}

bool FileStamp::isRegularFile() const { return S_ISREG(mode); }

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return fromStat(st);
}

std::optional<FileStamp> stampOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return fromStat(st);
}

// Local file systems stamp files from the coarse real-time clock.
timespec fileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

bool changesAfterwardShow(const FileStamp& stamp, timespec readStart) {
    // Times in whole seconds are the mark of a file system that keeps no finer
    // ones (some keep two seconds); elsewhere one tick of the clock is enough.
    long long margin = 2'000'000'000LL;
    if (stamp.changed.tv_nsec != 0 || stamp.modified.tv_nsec != 0) {
        timespec tick{};
        ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
        margin = nanoseconds(tick);
    }
    return nanoseconds(stamp.changed) + margin < nanoseconds(readStart);
}

}  // namespace zephyr::settings
