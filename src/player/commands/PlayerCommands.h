// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's commands that open media and save what plays: drops and the
// Music menu's open and save items.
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
class PlayerSession;
}

namespace zephyr::player::commands {

class PlayerCommands {
public:
    using EffectRunner = std::function<void(const Effects&)>;
    // dataFolder: base of "playlist/". runEffects: carries out what the
    // commands ask of the rest of the program (the browser, the lyric display).
    PlayerCommands(std::filesystem::path dataFolder, platform::Dialogs& dialogs, PlayerSession& player,
                   EffectRunner runEffects);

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
    PlayerSession& player_;
    EffectRunner runEffects_;
};

}  // namespace zephyr::player::commands
