// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What stat says about a file, enough to tell that it changed since it was
// read: any change of content or metadata moves its change time, and a file
// put in its place by a rename has another inode.
#include <ctime>
#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace zephyr::settings {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
    bool isRegularFile() const;
};

// The stamp of the file at the end of the path's links; nullopt when stat fails.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);
std::optional<FileStamp> stampOf(int fd);

// The file system clock's present time, to take just before a file is read.
timespec fileClockNow();

// Whether a change after `readStart` would surely give the file a stamp other
// than `stamp`. A change within the same clock tick as the last one can leave
// every field as it was, so a file changed that recently is read again.
bool changesAfterwardShow(const FileStamp& stamp, timespec readStart);

}  // namespace zephyr::settings
