// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands over a recording player and dialogs, in a program folder of
// their own and a settings file of their own.
#include "player/PlayerSession.h"
#include "player/commands/PlayerCommands.h"
#include "settings/Options.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zephyr::test {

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
    // How often the session announced it was about to open something.
    int opened = 0;
    settings::Options options;

    // The session over `target` and the commands over it, made on first use.
    player::PlayerSession& session() {
        if (!session_) {
            session_ = std::make_unique<player::PlayerSession>(*target, options);
            QObject::connect(session_.get(), &player::PlayerSession::aboutToOpen, session_.get(), [this] { ++opened; });
        }
        return *session_;
    }
    player::commands::PlayerCommands& commands() {
        if (!commands_)
            commands_ = std::make_unique<player::commands::PlayerCommands>(
                programFolder(), dialogs, session(), [this](const Effects& effects) {
                    for (const Effect& e : effects) {
                        if (const auto* web = std::get_if<OpenWebEffect>(&e)) browsed.push_back(web->address);
                        else ran.push_back(e);
                    }
                });
        return *commands_;
    }

private:
    std::unique_ptr<player::PlayerSession> session_;
    std::unique_ptr<player::commands::PlayerCommands> commands_;
};

}  // namespace zephyr::test
