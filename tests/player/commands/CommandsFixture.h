// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands over a recording player and dialogs, in a program folder of
// their own and a settings file of their own.
#include "player/commands/CheckMark.h"
#include "player/commands/PlayerCommands.h"
#include "settings/Options.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zephyr::test {

// A menu item's check mark that is just a flag.
class FlagCheckMark final : public player::commands::CheckMark {
public:
    explicit FlagCheckMark(bool on = false) : on_(on) {}
    bool checked() const override { return on_; }
    void setChecked(bool on) override { on_ = on; }

private:
    bool on_;
};

class CommandsFixture : public ::testing::Test {
protected:
    std::filesystem::path programFolder() const { return dir / "Zephyr"; }
    std::string workingList() const { return (programFolder() / "playlist" / "playlist.m3u").string(); }
    std::string path(std::string_view relative) const { return (dir / relative).string(); }
    std::vector<std::string> askedKinds() const {
        std::vector<std::string> kinds;
        for (const auto& a : dialogs.asked) kinds.push_back(a.kind);
        return kinds;
    }

    ScopedWindir windir;
    ScratchDir dir;
    RecordingMediaPlayer player;
    // The player the commands get; a fixture may point it at a real engine.
    player::MediaPlayer* target = &player;
    RecordingDialogs dialogs;
    // What the commands asked of the rest of the program; addresses for the browser apart.
    Effects ran;
    std::vector<std::string> browsed;
    int ensured = 0;
    // Runs when the player is first asked for, as creating the window would.
    std::function<void()> onCreate;
    settings::Options options;
    player::commands::PlayerCommands commands{
        programFolder(), dialogs,
        [this]() -> player::MediaPlayer& {
            if (ensured++ == 0 && onCreate) onCreate();
            return *target;
        },
        [this](const Effects& effects) {
            for (const Effect& e : effects) {
                if (const auto* web = std::get_if<OpenWebEffect>(&e)) browsed.push_back(web->address);
                else ran.push_back(e);
            }
        },
        options};
};

}  // namespace zephyr::test
