#pragma once
// The player's commands that open media and save what plays: drops, the Music
// menu's open and save items, and the two play-mode items.
#include "core/Vocabulary.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyr::dialogs {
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

// What the commands need of the program besides the player.
class PlayerCommandsHost {
public:
    virtual ~PlayerCommandsHost() = default;
    // Empties the command box's status (lyric) line.
    virtual void clearStatusLine() = 0;
    // Empties the player window's loaded lyric lines.
    virtual void clearLyricList() = 0;
    // Puts the lyric display into its no-lyrics state.
    virtual void NoLrc() = 0;
};

class PlayerCommands {
public:
    // programFolder: base of "playlist/". ensurePlayer: the player window's
    // control, creating the window hidden when it does not exist (never showing
    // it). openUrl: opens an address in the user's browser.
    PlayerCommands(std::filesystem::path programFolder, dialogs::Dialogs& dialogs,
                   std::function<MediaPlayer&()> ensurePlayer, std::function<void(const std::string&)> openUrl,
                   PlayerCommandsHost& host, settings::Options& options);

    // Files or a folder dropped on the player or lyrics window, in drop order.
    void mediaDrop(const std::vector<std::string>& paths);
    // "打开(O)...": one file plays as it is, several as the working playlist.
    void OpenMp3();
    // "打开URL(U)...": plays a typed address or path.
    void OpenMusicUrl1();
    // "另存为(V)...": copies the playing item's file.
    void SaveMusic();
    // "保存正在播放的列表(S)": copies the playing list into the playlist folder under a typed name.
    void SavePlay();
    // "将正在播放的列表另存为(A)...": copies the playing list file.
    void SaveAsPlay();
    // "重复播放" (mode "loop") and "随机播放" (mode "shuffle"): turns the mode to
    // the opposite of the item's check mark, stores it, and flips the mark.
    void togglePlayMode(std::string_view mode, CheckMark& item);

    std::filesystem::path playlistFolder() const { return programFolder_ / kPlaylistFolder; }
    std::filesystem::path workingPlaylist() const { return playlistFolder() / kWorkingPlaylist; }

private:
    // Rewrites the working playlist; plays it when asked and it holds entries.
    void playAsWorkingList(const std::vector<std::string>& entries, bool play);
    // The save-as steps for the playing item's source or the playing list.
    void saveAs(const std::string& source);
    void reportCopyFailure(const std::string& target, const std::string& reason);

    std::filesystem::path programFolder_;
    dialogs::Dialogs& dialogs_;
    std::function<MediaPlayer&()> ensurePlayer_;
    std::function<void(const std::string&)> openUrl_;
    PlayerCommandsHost& host_;
    settings::Options& options_;
};

}  // namespace zephyr::player::commands
