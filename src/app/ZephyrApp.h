#pragma once
// The running program: owns the command box, the tray icon, the hand-over server
// and the player engine, and carries out start-up and shutdown in their order.
#include "commandbox/CommandBoxWindow.h"
#include "platform/handover/HandoverServer.h"
#include "platform/process/ProcessLauncher.h"
#include "player/MediaPlayer.h"
#include "tray/Tray.h"

#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

namespace zephyr::app {

class ZephyrApp : public QObject {
    Q_OBJECT
public:
    struct Parts {
        std::unique_ptr<player::MediaPlayer> player;
        std::unique_ptr<tray::Tray> tray;
        std::unique_ptr<platform::ProcessLauncher> launcher;
    };
    ZephyrApp(std::filesystem::path programFolder, Parts parts);
    ~ZephyrApp() override;

    // Starts answering second copies at the hand-over socket.
    bool listen(const std::filesystem::path& socketPath);
    // The start-up steps; commandLine is this copy's own command line.
    void start(const std::string& commandLine);
    // The shutdown steps; runs once, when the event loop ends.
    void shutdown();

    // The execute handler of the hand-over channel.
    void execute(const std::string& executeString);

    // Opens an address in the user's browser by the browser rule.
    void OpenUrl(const std::string& address);

    commandbox::CommandBoxWindow& box() { return box_; }
    player::MediaPlayer& player() { return *player_; }

private:
    void onHandoverTimer();
    void onBalloonTimer();
    void runHandover(const std::string& text);
    std::string iconFile() const;

    std::filesystem::path programFolder_;
    std::unique_ptr<player::MediaPlayer> player_;
    std::string browserCommand_;
    std::unique_ptr<tray::Tray> tray_;
    std::unique_ptr<platform::ProcessLauncher> launcher_;
    commandbox::CommandBoxWindow box_;
    handover::HandoverServer server_;
    bool shutDown_ = false;
};

}  // namespace zephyr::app
