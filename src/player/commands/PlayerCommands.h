// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's commands that open media and save what plays: drops, the Music
// menu's open and save items, and the two play-mode items.
#include "core/Effects.h"
#include "core/Vocabulary.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::platform {
class Dialogs;
}

namespace zephyr::player {
class MediaPlayer;
}

namespace zephyr::settings {
class Options;
}

namespace zephyr::player::commands {

class CheckMark;

class PlayerCommands {
public:
    using EffectRunner = std::function<void(const Effects&)>;
    // dataFolder: base of "playlist/". ensurePlayer: the player window's
    // control, creating the window hidden when it does not exist (never showing
    // it). runEffects: carries out what the commands ask of the rest of the
    // program (the browser, the lyric display).
    PlayerCommands(std::filesystem::path dataFolder, platform::Dialogs& dialogs,
                   std::function<MediaPlayer&()> ensurePlayer, EffectRunner runEffects, settings::Options& options);

    // Files or a folder dropped on the player or lyrics window, in drop order.
    void mediaDrop(const std::vector<std::string>& paths);
    // "打开(O)...": one file plays as it is, several as the working playlist.
    void openFiles();
    // "打开URL(U)...": plays a typed address or path.
    void openAddress();
    // "另存为(V)...": copies the playing item's file.
    void saveItemAs();
    // "保存正在播放的列表(S)": copies the playing list into the playlist folder under a typed name.
    void savePlayingList();
    // "将正在播放的列表另存为(A)...": copies the playing list file.
    void savePlayingListAs();
    // "重复播放" (mode "loop") and "随机播放" (mode "shuffle"): turns the mode to
    // the opposite of the item's check mark, stores it, and flips the mark.
    void togglePlayMode(std::string_view mode, CheckMark& item);

    std::filesystem::path playlistFolder() const { return dataFolder_ / kPlaylistFolder; }
    std::filesystem::path workingPlaylist() const { return playlistFolder() / kWorkingPlaylist; }

private:
    // Rewrites the working playlist; plays it when asked and it holds entries.
    void playAsWorkingList(const std::vector<std::string>& entries, bool play);
    // The save-as steps for the playing item's source or the playing list.
    void saveAs(const std::string& source);
    void reportCopyFailure(const std::string& target, const std::string& reason);

    std::filesystem::path dataFolder_;
    platform::Dialogs& dialogs_;
    std::function<MediaPlayer&()> ensurePlayer_;
    EffectRunner runEffects_;
    settings::Options& options_;
};

}  // namespace zephyr::player::commands
