// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/LauncherRows.h"

#include "commandbox/Vocabulary.h"

#include <algorithm>
#include <array>
#include <set>
#include <system_error>
#include <unistd.h>

namespace zephyr::commandbox {

namespace fs = std::filesystem;

namespace {

// File names in a folder, in no particular order; none when it cannot be read.
std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A failed open or step sets ec and ends the loop; the names gathered up to then are still
    // returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is passed over without ending
        // the walk.
        std::error_code typeEc;
        // is_regular_file follows links; the second test also lets in links that are broken or
        // lead to a folder.
        if (it->is_regular_file(typeEc) || it->is_symlink(typeEc)) names.push_back(it->path().filename().string());
    }
    return names;
}

// The text without one of the endings, or "" when it has none of them.
template <typename Endings>
std::string withoutEnding(std::string_view name, const Endings& endings) {
    // The first ending that fits is taken off. The name must be longer than the ending, so
    // "mix.m3u" gives "mix" but a file called just ".m3u" gives "".
    for (const std::string_view ending : endings)
        if (name.size() > ending.size() && name.ends_with(ending))
            return std::string(name.substr(0, name.size() - ending.size()));
    return {};
}

std::string historyNote(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Baidu: return translated(ZEPHYR_TEXT("Zephyr", "输入记录 · 百度搜索"));
    case HistoryKind::Google: return translated(ZEPHYR_TEXT("Zephyr", "输入记录 · 谷歌搜索"));
    case HistoryKind::Music: return translated(ZEPHYR_TEXT("Zephyr", "输入记录 · 音乐播放"));
    case HistoryKind::Run: return translated(ZEPHYR_TEXT("Zephyr", "输入记录 · 运行命令"));
    default: return translated(ZEPHYR_TEXT("Zephyr", "输入记录"));
    }
}

LauncherRow lineRow(RowKind kind, std::string title, std::string second, std::string iconName, std::string target,
                    std::string key) {
    LauncherRow row;
    row.kind = kind;
    // The matching text has to be made before the title is moved away on the next line.
    row.name = matchText(title);
    row.title = std::move(title);
    row.secondLine = std::move(second);
    row.iconName = std::move(iconName);
    row.target = std::move(target);
    row.useKey = std::move(key);
    return row;
}

void addHistory(std::vector<LauncherRow>& rows, const std::vector<HistoryEntry>& history, bool runMode) {
    // Newest first, so of equal matches and uses the later line shows first.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        // The text of such an entry is a desktop id, not a line anyone typed; boxRows gives
        // applications their own rows.
        if (it->kind == HistoryKind::Application) continue;
        // Run mode takes only run lines; no mode takes all the others, those given in the search
        // and music modes included.
        if ((it->kind == HistoryKind::Run) != runMode) continue;
        LauncherRow row =
            lineRow(RowKind::History, it->text, historyNote(it->kind), "", it->text, useKey(it->kind, it->text));
        row.modeCaption = std::string(modeCaptionOf(it->kind));
        rows.push_back(std::move(row));
    }
}

}  // namespace

bool listOffered(std::string_view modeCaption) { return modeCaption.empty() || modeCaption == kRunModeCaption; }

std::vector<std::string> shortcutNames(const fs::path& shortcutFolder) {
    // The set both sorts the names and merges files that differ only in their ending.
    std::set<std::string> names;
    for (const std::string& file : fileNames(shortcutFolder))
        if (std::string name = withoutEnding(file, kShortcutEndings); !name.empty()) names.insert(std::move(name));
    return {names.begin(), names.end()};
}

std::vector<std::string> playlistNames(const fs::path& playlistFolder) {
    // The endings the folder's named playlists are played by.
    static constexpr std::array<std::string_view, 2> kNamedListEndings = {".wpl", ".m3u"};
    std::set<std::string> names;
    for (const std::string& file : fileNames(playlistFolder)) {
        // Compared with the whole file name, so this must come before the ending is taken off.
        if (file == kWorkingPlaylist) continue;
        // "mix.wpl" and "mix.m3u" both give "mix" and make one entry.
        if (std::string name = withoutEnding(file, kNamedListEndings); !name.empty()) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> programsOnPath(std::string_view pathValue) {
    std::set<std::string> names;
    while (true) {
        const auto colon = pathValue.find(':');
        // Without a colon this is the whole rest, and the loop ends only after that piece is
        // handled: "/usr/bin:/bin" gives two folders, and an empty value gives one empty piece
        // that is skipped.
        const std::string_view folder = pathValue.substr(0, colon);
        // An empty or relative entry would make the list depend on where we stand.
        if (!folder.empty() && folder.front() == '/') {
            std::error_code ec;
            for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code typeEc;
                // Links to programs pass, since the test follows them. Folders must be kept out
                // here because they usually carry the execute permission too.
                if (!it->is_regular_file(typeEc)) continue;
                // Asks whether this process's real user may execute the file, not merely whether
                // some execute bit is set.
                if (::access(it->path().c_str(), X_OK) == 0) names.insert(it->path().filename().string());
            }
        }
        if (colon == std::string_view::npos) break;
        pathValue.remove_prefix(colon + 1);
    }
    return {names.begin(), names.end()};
}

std::vector<LauncherRow> boxRows(const std::vector<platform::ApplicationEntry>& applications,
                                 const fs::path& dataFolder, const std::vector<HistoryEntry>& history) {
    std::vector<LauncherRow> rows;
    // The 16 leaves some room for shortcuts and playlists, whose number is not known yet; more of
    // them only cost a reallocation.
    rows.reserve(applications.size() + history.size() + 16);
    for (const platform::ApplicationEntry& app : applications) {
        // Uses are counted by desktop id, so two applications with the same name keep separate
        // counts. Without a generic name the grey line shows the desktop file.
        LauncherRow row =
            lineRow(RowKind::Application, app.name, app.genericName.empty() ? app.desktopFile : app.genericName,
                    app.iconName, app.desktopFile, useKey(HistoryKind::Application, app.desktopId));
        if (!app.chineseName.empty()) row.otherName = matchText(app.chineseName);
        row.genericName = matchText(app.genericName);
        row.keywords = matchText(app.keywords);
        // Without pinyin both texts stay empty, and matchRank then skips the pair.
        if (!app.pinyin.empty()) {
            row.pinyin = pinyinText(app.pinyin);
            row.initials = pinyinInitials(app.pinyin);
        }
        rows.push_back(std::move(row));
    }
    const fs::path shortcutFolder = dataFolder / kShortcutFolder;
    for (std::string& name : shortcutNames(shortcutFolder)) {
        std::string path = (shortcutFolder / name).string();
        // The key is the one a line typed in no mode gets, so typing the name and choosing this
        // row add to the same count. The path shown lacks the file's ending, as the name does.
        rows.push_back(lineRow(RowKind::Shortcut, name, std::move(path), "", name, useKey(HistoryKind::Line, name)));
    }
    const fs::path playlistFolder = dataFolder / kPlaylistFolder;
    for (std::string& name : playlistNames(playlistFolder)) {
        std::string path = (playlistFolder / name).string();
        // Shares its key form with shortcuts: of a shortcut and a playlist with the same name,
        // rankRows keeps the shortcut, which was added first.
        rows.push_back(lineRow(RowKind::Playlist, name, std::move(path), "", name, useKey(HistoryKind::Line, name)));
    }
    // Must stay last, because rankRows keeps the first row of a key. A line given in a search mode
    // has another key and so still shows beside a shortcut of the same name.
    addHistory(rows, history, false);
    return rows;
}

std::vector<LauncherRow> runModeRows(const std::vector<std::string>& programs,
                                     const std::vector<HistoryEntry>& history) {
    std::vector<LauncherRow> rows;
    rows.reserve(programs.size() + history.size());
    // Programs go in before the history: an earlier run line "vim" has the same key as the program
    // vim and merges into its row, while "vim notes.txt" keeps a row of its own.
    for (const std::string& program : programs)
        rows.push_back(lineRow(RowKind::Program, program, translated(ZEPHYR_TEXT("Zephyr", "程序")), "", program,
                               useKey(HistoryKind::Run, program)));
    addHistory(rows, history, true);
    return rows;
}

}  // namespace zephyr::commandbox
