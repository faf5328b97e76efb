// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/FileSystem.h"

#include "core/FileCopy.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zephyr::commandbox {

namespace fs = std::filesystem;

bool RealFileSystem::exists(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symbolic link counts as existing.
    // A failed lookup gives false.
    return fs::exists(fs::symlink_status(path, ec));
}

bool RealFileSystem::isReadableFile(const std::string& path) const {
    std::error_code ec;
    // The type is checked before opening, because opening a named pipe for reading could block.
    if (path.empty() || !fs::is_regular_file(path, ec)) return false;
    return std::ifstream(path, std::ios::binary).good();
}

bool RealFileSystem::isWritableFolder(const std::string& path) const {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return false;
    // The effective user is the one whose writes would fail.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool RealFileSystem::createFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that was already there, so success is judged
    // by whether a folder stands at the path afterwards.
    return fs::is_directory(path, ec);
}

bool RealFileSystem::copyFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    return copyFileReplacing(from, to).copied;
}

std::optional<std::vector<std::string>> RealFileSystem::entryNames(const std::string& folder) const {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end iterator, which leaves the loop; this
    // check keeps a partial listing from being returned as complete.
    if (ec) return std::nullopt;
    return names;
}

}  // namespace zephyr::commandbox
