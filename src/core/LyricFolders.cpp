// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LyricFolders.h"

#include <filesystem>

namespace zephyr {

namespace fs = std::filesystem;

namespace {

// Works out where a user's lyric files may lie and what the file for a song is called, from text
// alone, without looking at the disk. Both naming functions check their input in their own way and
// finish in asFileName, which adds the ending and can still refuse the name.
constexpr std::string_view kLyricExtension = ".lrc";
// The longest name most Linux file systems hold, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

// The limit counts bytes with the ending included, so the name before it may take 251. Refusing a
// leading dot also rules out "." and "..".
std::optional<std::string> asFileName(std::string name) {
    if (name.empty() || name.front() == '.') return std::nullopt;
    name += kLyricExtension;
    if (name.size() > kMaxFileNameBytes) return std::nullopt;
    return name;
}

}  // namespace

std::vector<std::string> userLyricFolders(const DataEnvironment& environment) {
    std::vector<std::string> folders;
    if (!environment.home.empty()) folders.push_back((fs::path(environment.home) / ".lyrics").lexically_normal());
    if (std::string kept = keptLyricsFolder(environment); !kept.empty()) folders.push_back(std::move(kept));
    return folders;
}

std::string keptLyricsFolder(const DataEnvironment& environment) {
    fs::path dataHome;
    // A relative or empty XDG path is passed over for the one under home; with neither, the result
    // is empty.
    if (const fs::path xdg(environment.xdgDataHome); xdg.is_absolute()) dataHome = xdg;
    else if (!environment.home.empty()) dataHome = fs::path(environment.home) / ".local" / "share";
    if (dataHome.empty()) return {};
    return (dataHome / kDataFolderName / "lyrics").lexically_normal();
}

std::optional<std::string> taggedLyricFileName(std::string_view artist, std::string_view title) {
    if (artist.empty() || title.empty()) return std::nullopt;
    std::string name = std::string(artist) + " - " + std::string(title);
    // The length of 3 is needed because the set starts with a NUL.
    if (name.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) return std::nullopt;
    // One name in the folder, never a path out of it ("../x" becomes ".._x").
    for (char& c : name)
        if (c == '/') c = '_';
    return asFileName(std::move(name));
}

std::optional<std::string> songLyricFileName(std::string_view songPath) {
    if (songPath.find('\0') != std::string_view::npos) return std::nullopt;
    const std::size_t slash = songPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? songPath : songPath.substr(slash + 1);
    // "/m/a.b.mp3" gives "a.b.lrc". A dot in first place starts no ending, so ".mp3" stays whole
    // and asFileName refuses it.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    if (name.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    return asFileName(std::string(name));
}

}  // namespace zephyr
