// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command interpreter behind the box's text box: one confirmed line, with
// the box's mode, becomes an ordered list of effects for the windows to carry
// out.
#include "commandbox/BoxState.h"
#include "commandbox/FileSystem.h"
#include "core/Effects.h"
#include "core/PlayState.h"

#include <string>
#include <string_view>

namespace zephyr::commandbox {

// What the player shows of itself to the hand-over rule.
struct PlayerView {
    player::PlayState playState = player::PlayState::Undefined;
    std::string sourceUrl;  // the current item's source
    std::string artist{};   // its tags, which name a kept lyric file
    std::string title{};
};

class CommandInterpreter {
public:
    // dataFolder holds "lnk" and "playlist" (the program folder of a portable
    // copy); home is what "~" stands for.
    CommandInterpreter(FileSystem& files, std::string dataFolder, std::string home);

    // Enter in the text box or a click on OK. Ends with the line empty; the
    // window then puts the focus back into the text box.
    Effects confirm(BoxState& box);

    // The steps of confirm(), each appending what it does; a step that takes
    // the line empties it, and the later steps then do nothing.
    // The mode chosen by a key (run, search, music) decides what the line is.
    void applyMode(BoxState& box, Effects& out);
    // The box's own commands: transparency and Add (a named playlist).
    void applyBoxCommand(BoxState& box, Effects& out);
    // A folder word, a named playlist or a shortcut of the shortcut folder.
    void openNamedPlace(BoxState& box, Effects& out);
    // A line of digits names a QQ space.
    void openNumber(const BoxState& box, Effects& out);
    // Anything else by its ending: media, a component, a path or an address.
    void openLine(BoxState& box, Effects& out);
    // Plays the line in the player window (also used by the hand-over).
    void playLine(BoxState& box, Effects& out);

    // A text handed over on the command line or by a second copy.
    Effects handOver(std::string_view handedOver, BoxState& box, const PlayerView& player);

    // Where a handed-over lyric file is kept when the song's folder cannot be
    // written (the user's own lyric folder); "" for nowhere else.
    void setKeptLyricsFolder(std::string folder) { keptLyricsFolder_ = std::move(folder); }

    // Folders below the data folder.
    std::string shortcutFolder() const;
    std::string playlistFolder() const;

private:
    bool addPlaylist(std::string_view name);
    bool lookUpNamedPlaylist(BoxState& box, Effects& out);
    bool lookUpShortcut(BoxState& box, Effects& out);
    void handOverLyrics(std::string_view path, BoxState& box, const PlayerView& player, Effects& out);

    FileSystem& files_;
    std::string dataFolder_;
    std::string home_;
    std::string keptLyricsFolder_;
};

}  // namespace zephyr::commandbox
