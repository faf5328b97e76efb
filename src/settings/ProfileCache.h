// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// INI files read once and again only when they changed on disk, so that a
// start's many lookups cost one parse. A file counts as changed when its
// stamp (inode, size, times, mode) moved; one changed within the last tick of
// the file clock is read again and compared, as a change in the same tick can
// leave the stamp as it was. Safe to use from any thread.
#include "settings/ProfileDocument.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zephyr::settings {

struct CachedProfile {
    ProfileDocument document;
    std::optional<std::string> written;  // what we wrote, when the document comes from a write of ours

    // The file's bytes: as read, or as we wrote them.
    const std::string& bytes() const { return written ? *written : document.source(); }
};

// The file's present content, or nullptr when it does not exist or cannot be
// read as a file.
std::shared_ptr<const CachedProfile> cachedProfile(const std::filesystem::path& path);

// After a write of ours, what the file now holds; no read follows to learn it.
void rememberWrittenProfile(const std::filesystem::path& path, std::string bytes, ProfileDocument document);

}  // namespace zephyr::settings
