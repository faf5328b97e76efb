// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileCache.h"

#include "settings/AtomicFile.h"
#include "settings/FileStamp.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zephyr::settings {

namespace {

// The settings file and the skin description read last: a few paths at most.
constexpr std::size_t kMaxFiles = 8;

struct Entry {
    std::filesystem::path path;
    FileStamp stamp;
    bool settled = false;  // a later change is sure to move the stamp
    std::shared_ptr<const CachedProfile> profile;
    std::uint64_t lastUse = 0;
};

struct Cache {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::uint64_t uses = 0;

    Entry* find(const std::filesystem::path& path) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == path; });
        return it == entries.end() ? nullptr : &*it;
    }

    void forget(const std::filesystem::path& path) {
        std::erase_if(entries, [&](const Entry& e) { return e.path == path; });
    }

    Entry& slot(const std::filesystem::path& path) {
        if (Entry* e = find(path)) return *e;
        if (entries.size() >= kMaxFiles)
            entries.erase(std::min_element(entries.begin(), entries.end(),
                                           [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
        entries.push_back(Entry{path, {}, false, nullptr, 0});
        return entries.back();
    }
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

std::shared_ptr<const CachedProfile> cachedProfile(const std::filesystem::path& path) {
    Cache& c = cache();
    const std::lock_guard lock(c.mutex);
    const auto now = stampOf(path);
    if (!now || !now->isRegularFile()) {
        c.forget(path);
        return nullptr;
    }
    Entry* known = c.find(path);
    if (known && known->settled && known->stamp == *now) {
        known->lastUse = ++c.uses;
        return known->profile;
    }

    const timespec readStart = fileClockNow();
    FileStamp read;
    auto bytes = readWholeFile(path, static_cast<std::size_t>(-1), &read);
    if (!bytes) {
        c.forget(path);
        return nullptr;
    }
    Entry& entry = c.slot(path);
    // The same bytes again (a recent file read once more, a touch) keep their document.
    if (!(entry.profile && entry.profile->bytes() == *bytes))
        entry.profile =
            std::make_shared<const CachedProfile>(CachedProfile{ProfileDocument::parse(std::move(*bytes)), {}});
    entry.stamp = read;
    entry.settled = changesAfterwardShow(read, readStart);
    entry.lastUse = ++c.uses;
    return entry.profile;
}

void rememberWrittenProfile(const std::filesystem::path& path, std::string bytes, ProfileDocument document) {
    Cache& c = cache();
    const std::lock_guard lock(c.mutex);
    // Just written, so never settled: the next read compares the bytes once
    // (another writer may have followed within the same tick).
    const auto now = stampOf(path);
    if (!now || !now->isRegularFile() || static_cast<std::size_t>(now->size) != bytes.size()) {
        c.forget(path);
        return;
    }
    Entry& entry = c.slot(path);
    entry.stamp = *now;
    entry.settled = false;
    entry.profile = std::make_shared<const CachedProfile>(CachedProfile{std::move(document), std::move(bytes)});
    entry.lastUse = ++c.uses;
}

}  // namespace zephyr::settings
