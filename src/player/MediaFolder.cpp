// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MediaFolder.h"

#include "core/MediaEndings.h"
#include "text/Ascii.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace zephyr::player {

namespace {

using text::lowerAscii;

// Lists the media files of one folder: each directory entry passes the cheap name tests first and
// a stat last, and the names left are sorted with this comparison. It folds case byte by byte, as
// unsigned values, so bytes above 0x7F sort after ASCII.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(lowerAscii(static_cast<char>(x))) <
               static_cast<unsigned char>(lowerAscii(static_cast<char>(y)));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower)) return false;
    return a < b;  // names that differ only in case keep a fixed order
}

}  // namespace

bool matchesMediaFolderPattern(std::string_view name) {
    for (auto ending : kFolderMediaExtensions) {
        // A name must be longer than the ending, so one that is nothing but the ending does not
        // match.
        if (name.size() <= ending.size()) continue;
        const auto tail = name.substr(name.size() - ending.size());
        // Only the name's side is lowered, so the table's endings must be in lower case to match.
        if (std::equal(tail.begin(), tail.end(), ending.begin(), [](char x, char y) { return lowerAscii(x) == y; }))
            return true;
    }
    return false;
}

std::optional<std::vector<std::string>> listMediaFolder(const std::filesystem::path& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return std::nullopt;
    // The descriptor belongs to `dir` and is closed with it; it must not be closed separately.
    const int dirFd = ::dirfd(dir.get());

    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart. It
        // is cleared on each pass because the fstatat below may have set it.
        errno = 0;
        const dirent* e = ::readdir(dir.get());
        if (!e) {
            // A failure partway drops the names gathered so far, so a partial list is never
            // returned.
            if (errno != 0) return std::nullopt;
            break;
        }
        const std::string_view name = e->d_name;
        if (name.empty() || name.front() == '.') continue;  // hidden, and "." / ".."
        if (!matchesMediaFolderPattern(name)) continue;
        // A link counts as what it points at; a broken one is no file.
        struct stat st {};
        if (::fstatat(dirFd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
        names.emplace_back(name);
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

}  // namespace zephyr::player
