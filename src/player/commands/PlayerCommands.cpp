// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/commands/PlayerCommands.h"

#include "core/FileCopy.h"
#include "core/MediaEndings.h"
#include "core/UserText.h"
#include "platform/dialogs/Dialogs.h"
#include "player/MediaAddress.h"
#include "player/MediaPlayer.h"
#include "player/PlayerLog.h"
#include "player/PlayerSession.h"
#include "player/PlaylistFile.h"
#include "player/commands/CommandRules.h"
#include "player/commands/MediaDrop.h"

#include <algorithm>

namespace zephyr::player::commands {

namespace fs = std::filesystem;

namespace {

// Runs the player's open and save commands from dialog to result. Opening ends in player_.open,
// either with the one item or, for several, with the working playlist after it was rewritten.
// Saving sends web addresses to the browser through runEffects_; other sources are resolved to a
// local file and copied, and a failed copy is told to the user. The dialogs, the session and the
// effect runner are shared by all the commands, and an empty answer or source ends a command
// without a message.
constexpr std::string_view kOpenTitle = ZEPHYR_TEXT("Zephyr", "打开多个文件");
constexpr std::string_view kSaveFilter = "All File(ALL Type)| *.*";
constexpr std::string_view kUrlPrompt =
    ZEPHYR_TEXT("Zephyr", "输入 Internet、计算机或网络上你要播放的媒体文件的 URL 或路径。");
constexpr std::string_view kUrlTitle = ZEPHYR_TEXT("Zephyr", "打开 URL");
constexpr std::string_view kListNamePrompt = ZEPHYR_TEXT("Zephyr", "请输入新的播放列表名");
constexpr std::string_view kListNameTitle = ZEPHYR_TEXT("Zephyr", "保存播放列表");

}  // namespace

// The dialogs and the session are kept by reference and must outlive this object. The runner is
// called without a test, so it has to hold a function.
PlayerCommands::PlayerCommands(fs::path dataFolder, platform::Dialogs& dialogs, PlayerSession& player,
                               EffectRunner runEffects)
    : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), player_(player), runEffects_(std::move(runEffects)) {}

// An empty list is still written, which empties the file, but it is not opened even when play is
// true.
void PlayerCommands::playAsWorkingList(const std::vector<std::string>& entries, bool play) {
    // A list that could not be written is not played: the old one would play in its place.
    std::string problem;
    const bool written = writeWorkingPlaylist(workingPlaylist(), entries, &problem);
    if (!written)
        qCWarning(lcPlayer).noquote() << "the working playlist was not written:" << QString::fromStdString(problem);
    if (written && play && !entries.empty()) player_.open(workingPlaylist().string());
}

void PlayerCommands::mediaDrop(const std::vector<std::string>& paths) {
    const MediaDropPlan plan = planMediaDrop(paths);
    // Tests whether a list was planned, not whether it has entries: a dropped folder without media
    // gives an empty list and still empties the working playlist. A plan with neither part does
    // nothing.
    if (plan.workingList) {
        playAsWorkingList(*plan.workingList, plan.playWorkingList);
    } else if (plan.playItem) {
        player_.open(*plan.playItem);
    }
}

void PlayerCommands::openFiles() {
    std::vector<std::string> chosen =
        dialogs_.openFiles(translated(kOpenTitle), kOpenMediaFilter, true, platform::OpenKind::Media);
    // Done before counting, so one real path beside an empty one plays directly and leaves the
    // working playlist alone.
    std::erase_if(chosen, [](const std::string& f) { return f.empty(); });
    if (chosen.empty()) return;  // cancelled
    if (chosen.size() == 1) {
        player_.open(chosen.front());
        return;
    }
    playAsWorkingList(chosen, true);
}

void PlayerCommands::openAddress() {
    const auto answer = dialogs_.askText(translated(kUrlPrompt), translated(kUrlTitle), "");
    if (!answer || answer->empty()) return;
    player_.open(*answer);
    // Reached only after an address was given; a cancelled or empty prompt leaves the lyrics as
    // they are.
    runEffects_({ClearLyricsEffect{true}});
}

// The item and the list share saveAs and differ only in the address handed over: the source of the
// current media here, the engine's own URL for the list.
void PlayerCommands::saveItemAs() { saveAs(player_.engine().media().source); }

void PlayerCommands::savePlayingListAs() { saveAs(player_.engine().url()); }

void PlayerCommands::saveAs(const std::string& source) {
    if (source.empty()) return;  // nothing open: nothing to save
    // Comes before the dialog, so nobody is asked for a file name that would not be used.
    if (isWebAddress(source)) {
        runEffects_({OpenWebEffect{source}});
        return;
    }
    // Serves as the suggestion and as the sign of a cancel: for "/m/a.mp3", an answer of "a.mp3"
    // or "/m/a.mp3" copies nothing, which also keeps the file from being copied onto itself.
    const std::string name = fileNamePart(source);
    const std::string chosen = dialogs_.saveFile(name, kSaveFilter);
    // The dialog hands back the name it was given when cancelled.
    if (chosen == name || chosen == source || chosen.empty()) return;

    const auto from = localFileOf(source);
    if (!from) {
        reportCopyFailure(chosen, translated(ZEPHYR_TEXT("Zephyr", "正在播放的不是本机上的文件。")));
        return;
    }
    // System calls end a name at its first NUL, so the copy would land under a shortened name.
    if (chosen.find('\0') != std::string::npos) {
        reportCopyFailure(chosen, translated(ZEPHYR_TEXT("Zephyr", "文件名中含有不能使用的字符。")));
        return;
    }
    // With the source "/m/a.mp3", the answer "b.mp3" ends as "/m/b.mp3", while "~/b.mp3" is
    // expanded first.
    fs::path to(expandHome(chosen));
    // A bare name is saved beside the source, where the dialog started.
    if (to.is_relative()) to = from->parent_path() / to;
    // A copy that worked is not announced here, unlike in savePlayingList.
    const CopyOutcome outcome = copyFileReplacing(*from, to);
    if (!outcome.copied) reportCopyFailure(to.string(), outcome.reason);
}

void PlayerCommands::savePlayingList() {
    const std::string url = player_.engine().url();
    if (url.empty()) return;
    if (isWebAddress(url)) {
        runEffects_({OpenWebEffect{url}});
        return;
    }
    const auto name = dialogs_.askText(translated(kListNamePrompt), translated(kListNameTitle), "");
    if (!name || name->empty()) return;

    // The ending comes from the address and can bring a slash of its own: "mix" with "/m/ab" gives
    // "mixm/ab". That is why the result is tested below as well as the typed name.
    const std::string fileName = savedListFileName(*name, url);
    const fs::path target = playlistFolder() / fileName;
    // The name must stay one file in the playlist folder, where the box finds it by name.
    if (!isPlainFileName(*name) || !isPlainFileName(fileName)) {
        reportCopyFailure(*name, translated(ZEPHYR_TEXT("Zephyr", "名称中含有文件名不能使用的字符（如 “/”）。")));
        return;
    }
    const auto from = localFileOf(url);
    if (!from) {
        reportCopyFailure(target.string(), translated(ZEPHYR_TEXT("Zephyr", "正在播放的列表不是本机上的文件。")));
        return;
    }
    std::error_code ec;
    // The error code keeps this from throwing and is not read; the outcome of the copy decides
    // what the user is told.
    fs::create_directories(playlistFolder(), ec);
    const CopyOutcome outcome = copyFileReplacing(*from, target);
    if (!outcome.copied) {
        reportCopyFailure(target.string(), outcome.reason);
        return;
    }
    dialogs_.information(kProgramTitle, savedListMessage(*name));
}

// The target is shown as given: a full path after a failed copy, but the bare typed name when that
// name was refused.
void PlayerCommands::reportCopyFailure(const std::string& target, const std::string& reason) {
    dialogs_.information(kProgramTitle,
                         translated(ZEPHYR_TEXT("Zephyr", "文件没有保存成功：")) + target + "\n" + reason);
}

}  // namespace zephyr::player::commands
