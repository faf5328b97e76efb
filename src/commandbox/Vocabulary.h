// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed words of the command box. Every list holds exactly the spellings
// that count; any other mixture of letter case does not.
#include "core/MediaEndings.h"
#include "core/Vocabulary.h"

#include "core/UserText.h"

#include <array>
#include <string_view>

namespace zephyr::commandbox {

inline constexpr std::string_view kRunModeCaption = ZEPHYR_TEXT("Zephyr", "- 运行命令");
inline constexpr std::string_view kBaiduModeCaption = ZEPHYR_TEXT("Zephyr", "- 百度搜索");
inline constexpr std::string_view kGoogleModeCaption = ZEPHYR_TEXT("Zephyr", "- 谷歌搜索");
inline constexpr std::string_view kMusicModeCaption = ZEPHYR_TEXT("Zephyr", "- 音乐播放");

// Line tails (last four characters) of media files and playlists.
using zephyr::kMediaEndings;
inline constexpr std::array<std::string_view, 6> kComponentEndings = {".ocx", ".Ocx", ".OCX", ".dll", ".Dll", ".DLL"};
inline constexpr std::array<std::string_view, 3> kConsoleEndings = {".msc", ".Msc", ".MSC"};
// Line heads of streams and web addresses.
inline constexpr std::array<std::string_view, 6> kStreamPrefixes = {"ht", "Ht", "HT", "mm", "Mm", "MM"};
// The first two characters of a handed-over web address.
using zephyr::kWebPrefixes;
inline constexpr std::string_view kLyricEnding = ".lrc";

inline constexpr std::array<std::string_view, 3> kTransparencyPrefixes = {"TM", "tm", "Tm"};
inline constexpr std::array<std::string_view, 3> kAddPrefixes = {"Add ", "add ", "ADD "};
inline constexpr std::array<std::string_view, 3> kShortcutFolderWords = {"Lnk", "lnk", "LNK"};
inline constexpr std::array<std::string_view, 4> kPlaylistFolderWords = {"PlayList", "Playlist", "playlist",
                                                                         "PLAYLIST"};
// Shortcut files beside the typed name, in the order they are tried.
inline constexpr std::array<std::string_view, 4> kShortcutEndings = {".lnk", ".LNK", ".Lnk", ".desktop"};

inline constexpr std::string_view kShortcutFolder = "lnk";
using zephyr::kPlaylistFolder;
using zephyr::kWorkingPlaylist;

using zephyr::kAddSucceededAfter;
using zephyr::kAddSucceededBefore;
using zephyr::kProgramTitle;
inline constexpr std::string_view kAddFailed =
    ZEPHYR_TEXT("Zephyr", "哎呀！添加失败！未找到源播放列表或创建播放列表时被拒绝！");
inline constexpr std::string_view kHintTitle = ZEPHYR_TEXT("Zephyr", "提示：");
inline constexpr std::string_view kLyricsLoaded = ZEPHYR_TEXT("Zephyr", "歌词已成功下载并载入！");
// After kLyricsLoaded when the copy went to the user's lyric folder, before its path.
inline constexpr std::string_view kLyricsKeptAt = ZEPHYR_TEXT("Zephyr", "\n歌词已保存到：");
inline constexpr std::string_view kLyricsNeedMusic = ZEPHYR_TEXT("Zephyr", "只有在播放音乐时才可以载入歌词哦！");
inline constexpr std::string_view kCopiedToClipboard = ZEPHYR_TEXT("Zephyr", "嘻嘻… 输入框中的文本已复制到剪贴板！");

using zephyr::isOneOf;

inline bool isMediaEnding(std::string_view tail) { return isOneOf(tail, kMediaEndings); }

using zephyr::isLocalPath;

}  // namespace zephyr::commandbox
