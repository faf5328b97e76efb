// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few file operations the box's rules need, so tests can watch them and the
// rules stay plain. Paths are UTF-8 text, exactly as built (no wildcards).
#include <optional>
#include <string>
#include <vector>

namespace zephyr::commandbox {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A file, folder or link of that exact name is there (a link counts even
    // when its target is gone).
    virtual bool exists(const std::string& path) const = 0;
    // The file can be opened for reading.
    virtual bool isReadableFile(const std::string& path) const = 0;
    // A folder this user may make files in.
    virtual bool isWritableFolder(const std::string& path) const = 0;
    // Creates the folder (and missing parents); true when it is there afterwards.
    virtual bool createFolder(const std::string& path) = 0;
    // Replaces `to` with a copy of `from`, in one step: a failed copy leaves the
    // old target as it was. A link at `to` is replaced, never written through.
    // True when the copy was made (copying a file onto itself changes nothing
    // and counts as made).
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    // The names of the entries of a folder (hidden ones included); nullopt when
    // it cannot be read.
    virtual std::optional<std::vector<std::string>> entryNames(const std::string& folder) const = 0;
};

// The machine's own file system.
class RealFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) const override;
    bool isReadableFile(const std::string& path) const override;
    bool isWritableFolder(const std::string& path) const override;
    bool createFolder(const std::string& path) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    std::optional<std::vector<std::string>> entryNames(const std::string& folder) const override;
};

}  // namespace zephyr::commandbox
