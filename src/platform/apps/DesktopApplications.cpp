// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/apps/DesktopApplications.h"

#include "platform/apps/PinyinSpeller.h"

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <set>
#include <system_error>

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zephyr::platform {

namespace fs = std::filesystem;

namespace {

struct GFree {
    void operator()(void* p) const { g_free(p); }
};
struct GUnref {
    void operator()(void* p) const { g_object_unref(p); }
};
struct KeyFileFree {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};
struct ErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using GString_ = std::unique_ptr<char, GFree>;

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string orEmpty(const char* text) { return text ? text : ""; }

std::string joined(const char* const* words) {
    std::string out;
    for (; words && *words; ++words) {
        if (!out.empty()) out += ';';
        out += *words;
    }
    return out;
}

// The name in the first Chinese locale the entry has, or "".
std::string chineseName(GKeyFile* file) {
    for (const char* key : {"Name[zh_CN]", "Name[zh]"}) {
        GString_ value(g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, key, nullptr));
        if (value && *value.get()) return value.get();
    }
    return {};
}

std::string iconOf(GAppInfo* info) {
    GIcon* icon = g_app_info_get_icon(info);
    if (!icon) return {};
    if (G_IS_THEMED_ICON(icon)) {
        const char* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        return names && names[0] ? names[0] : "";
    }
    if (G_IS_FILE_ICON(icon)) {
        GString_ path(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))));
        return orEmpty(path.get());
    }
    return {};
}

}  // namespace

std::optional<std::string> readDesktopEntryBytes(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    // Sized from the file rather than the limit: a list reads thousands.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= kMaxDesktopEntryBytes) {
        // One byte more than the file had tells a file that grew meanwhile.
        std::string buffer(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t got = 0;
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got <= static_cast<std::size_t>(info.st_size)) {
            buffer.resize(got);
            bytes = std::move(buffer);
        }
    }
    ::close(fd);
    return bytes;
}

namespace {

// Desktop files below a folder, with their desktop ids ("sub/a.desktop" is
// "sub-a.desktop").
void collect(const fs::path& folder, std::set<std::string>& seenIds,
             std::vector<std::pair<std::string, fs::path>>& out) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it.depth() > 8) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path& path = it->path();
        if (path.extension() != ".desktop") continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string id = path.lexically_relative(folder).string();
        std::replace(id.begin(), id.end(), '/', '-');
        // The first folder's entry of an id wins, even one that hides it.
        if (seenIds.insert(id).second) out.emplace_back(std::move(id), path);
    }
}

}  // namespace

std::vector<fs::path> applicationFolders() {
    std::vector<fs::path> folders;
    std::string dataHome = env("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome.front() != '/') dataHome = env("HOME") + "/.local/share";
    folders.push_back(fs::path(dataHome) / "applications");
    std::string dirs = env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    std::string_view rest = dirs;
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && dir.front() == '/') {
            fs::path folder = fs::path(dir) / "applications";
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return folders;
}

namespace {

// The entry, with its pinyin when a speller is given.
std::optional<ApplicationEntry> readEntryText(std::string_view text, std::string desktopId, std::string desktopFile,
                                              const PinyinSpeller* pinyin) {
    if (text.size() > kMaxDesktopEntryBytes) return std::nullopt;
    // A value cut at a NUL byte would be another value.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    std::unique_ptr<GKeyFile, KeyFileFree> file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return std::nullopt;
    // GIO checks the type, TryExec and Exec here.
    std::unique_ptr<GDesktopAppInfo, GUnref> info(g_desktop_app_info_new_from_keyfile(file.get()));
    if (!info) return std::nullopt;
    GAppInfo* app = G_APP_INFO(info.get());
    if (g_desktop_app_info_get_is_hidden(info.get()) || g_desktop_app_info_get_nodisplay(info.get()))
        return std::nullopt;
    if (!g_desktop_app_info_get_show_in(info.get(), nullptr)) return std::nullopt;
    ApplicationEntry entry;
    entry.desktopId = std::move(desktopId);
    entry.desktopFile = std::move(desktopFile);
    entry.name = orEmpty(g_app_info_get_name(app));
    if (entry.name.empty()) return std::nullopt;
    entry.genericName = orEmpty(g_desktop_app_info_get_generic_name(info.get()));
    entry.keywords = joined(g_desktop_app_info_get_keywords(info.get()));
    entry.iconName = iconOf(app);
    std::string chinese = chineseName(file.get());
    if (chinese != entry.name) entry.chineseName = std::move(chinese);
    if (pinyin) entry.pinyin = pinyin->syllables(entry.chineseName.empty() ? entry.name : entry.chineseName);
    return entry;
}

}  // namespace

std::optional<ApplicationEntry> applicationFromText(std::string_view text, std::string desktopId,
                                                    std::string desktopFile, const PinyinSpeller& pinyin) {
    return readEntryText(text, std::move(desktopId), std::move(desktopFile), &pinyin);
}

std::vector<ApplicationEntry> readApplications(const std::vector<fs::path>& folders, const PinyinSpeller& pinyin) {
    std::set<std::string> seenIds;
    std::vector<std::pair<std::string, fs::path>> files;
    for (const fs::path& folder : folders) collect(folder, seenIds, files);
    // One thread: GIO's reading takes locks (the language names, the search
    // path) that made four threads slower than one.
    std::vector<std::optional<ApplicationEntry>> read(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (const auto text = readDesktopEntryBytes(files[i].second))
            read[i] = readEntryText(*text, files[i].first, files[i].second.string(), nullptr);
    std::vector<ApplicationEntry> entries;
    entries.reserve(files.size());
    for (auto& entry : read) {
        if (!entry) continue;
        entry->pinyin = pinyin.syllables(entry->chineseName.empty() ? entry->name : entry->chineseName);
        entries.push_back(std::move(*entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const ApplicationEntry& a, const ApplicationEntry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace zephyr::platform
