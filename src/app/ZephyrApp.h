#pragma once
// The running program: owns the command box, the tray icon, the hand-over server,
// the player engine and its window, carries out start-up and shutdown in their
// order, and carries out the effects the rules return.
#include "commandbox/CommandBoxController.h"
#include "commandbox/CommandBoxWindow.h"
#include "commandbox/HandoverInbox.h"
#include "core/EffectRouter.h"
#include "core/Effects.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/handover/HandoverServer.h"
#include "platform/process/ProcessLauncher.h"
#include "player/MediaPlayer.h"
#include "player/commands/CommandWiring.h"
#include "player/commands/PlayerCommands.h"
#include "player/ui/MusicMenu.h"
#include "player/ui/PlayerHost.h"
#include "settings/Options.h"
#include "tray/BoxMenu.h"
#include "tray/Tray.h"

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

namespace zephyr::player::ui {
class PlayerWindow;
}

namespace zephyr::app {

class ZephyrApp : public QObject, private player::ui::PlayerHost {
    Q_OBJECT
public:
    struct Parts {
        std::unique_ptr<player::MediaPlayer> player;
        std::unique_ptr<tray::Tray> tray;
        std::unique_ptr<platform::ProcessLauncher> launcher;
        std::unique_ptr<dialogs::Dialogs> dialogs;
    };
    ZephyrApp(std::filesystem::path programFolder, Parts parts);
    ~ZephyrApp() override;

    // Starts answering second copies at the hand-over socket.
    bool listen(const std::filesystem::path& socketPath);
    // The start-up steps; commandLine is this copy's own command line. The box
    // shows as soon as its place and look are settled; the steps that do not
    // change how it looks follow at once in the event loop.
    void start(const std::string& commandLine);
    bool startedUp() const { return startedUp_; }
    // The shutdown steps; runs once, when the event loop ends.
    void shutdown();

    // The execute handler of the hand-over channel.
    void execute(const std::string& executeString);

    // Opens an address in the user's browser by the browser rule.
    void OpenUrl(const std::string& address);

    // The player window, created hidden on first use.
    player::ui::PlayerWindow& Form2();
    bool playerWindowExists() const { return !form2_.isNull(); }

    settings::Options& options() { return options_; }
    commandbox::CommandBoxWindow& box() { return box_; }
    commandbox::HandoverInbox& handoverInbox() { return inbox_; }
    commandbox::CommandBoxController& controller() { return *controller_; }
    player::MediaPlayer& player() { return *player_; }
    tray::BoxMenu& boxMenu() { return boxMenu_; }
    player::ui::MusicMenu& musicMenu() { return musicMenu_; }
    player::commands::PlayerCommands& playerCommands() { return *playerCommands_; }

private:
    void finishStart(const std::string& commandLine);
    std::string iconFile() const;
    // Says which part carries out each kind of effect.
    void routeEffects();

    // What the player window asks of the rest of the program.
    std::string opacityValue() const override;
    void setPlayerOpenFlag(bool open) override;
    int statusLineHeight() const override;
    void clearStatusLine() override;
    void checkPlayModeItem(std::string_view mode) override;
    void showNoLyrics() override;
    void closeLyricsWindow() override;
    void redrawCommandBox() override;
    void trimMemory() override;
    void loadSkin(player::ui::PlayerWindow& window) override;

    std::filesystem::path programFolder_;
    std::unique_ptr<player::MediaPlayer> player_;
    std::unique_ptr<tray::Tray> tray_;
    std::unique_ptr<platform::ProcessLauncher> launcher_;
    std::unique_ptr<dialogs::Dialogs> dialogs_;
    std::string browserCommand_;
    settings::Options options_;
    commandbox::CommandBoxWindow box_{options_};
    commandbox::CommandBoxController* controller_;
    tray::BoxMenu boxMenu_;
    player::ui::MusicMenu musicMenu_;
    QPointer<player::ui::PlayerWindow> form2_;
    std::unique_ptr<player::commands::PlayerWindowCommandsHost> commandsHost_;
    std::unique_ptr<player::commands::PlayerCommands> playerCommands_;
    commandbox::HandoverInbox inbox_;
    handover::HandoverServer server_;
    EffectRouter effects_;
    bool startedUp_ = false;
    bool shutDown_ = false;
};

}  // namespace zephyr::app
