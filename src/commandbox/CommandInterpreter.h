// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command interpreter behind the box's text box: one confirmed line, with
// the box's mode, becomes an ordered list of effects for the windows to carry
// out. Its steps keep the names the rest of the program knows them by.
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
};

class CommandInterpreter {
public:
    // dataFolder holds "lnk" and "playlist" (the program folder of a portable
    // copy); home is what "~" stands for.
    CommandInterpreter(FileSystem& files, std::string dataFolder, std::string home);

    // Enter in the text box or a click on OK. Ends with the line empty; the
    // window then puts the focus back into the text box.
    Effects Confirm(BoxState& box);

    // The steps of Confirm, each appending what it does.
    void Mode(BoxState& box, Effects& out);
    void SetZephyr(BoxState& box, Effects& out);
    void ZephyrLnk(BoxState& box, Effects& out);
    void Numeral(const BoxState& box, Effects& out);
    void Characters(BoxState& box, Effects& out);
    // Plays the line in the player window (also used by the hand-over).
    void AudioPlayer(BoxState& box, Effects& out);

    // A text handed over on the command line or by a second copy.
    Effects handOver(std::string_view handedOver, BoxState& box, const PlayerView& player);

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
};

}  // namespace zephyr::commandbox
