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

class RecordingCommandsHost final : public player::commands::PlayerCommandsHost {
public:
    std::vector<std::string> calls;
    void clearStatusLine() override { calls.push_back("clear status"); }
    void clearLyricList() override { calls.push_back("clear lyrics"); }
    void NoLrc() override { calls.push_back("NoLrc"); }
};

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
    RecordingCommandsHost host;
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
        [this](const std::string& address) { browsed.push_back(address); }, host, options};
};

}  // namespace zephyr::test
