// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: makes and joins its parts (the command box, the tray
// icon, the hand-over server, the player session with its engine and window),
// carries out start-up and shutdown in their order, and carries out the
// effects the rules return.
#include "browser/WebOpener.h"
#include "commandbox/ui/CommandBoxController.h"
#include "commandbox/ui/CommandBoxWindow.h"
#include "commandbox/ui/HandoverInbox.h"
#include "core/EffectRouter.h"
#include "core/Effects.h"
#include "core/ProgramFolders.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/MemoryTrim.h"
#include "platform/apps/ApplicationCatalog.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/handover/HandoverServer.h"
#include "platform/process/ProcessLauncher.h"
#include "player/MediaPlayer.h"
#include "player/ui/CommandWiring.h"
#include "player/PlayerSession.h"
#include "player/mpris/MprisService.h"
#include "player/commands/PlayerCommands.h"
#include "player/ui/MusicMenu.h"
#include "lyrics/LyricLookup.h"
#include "lyrics/LyricsKeys.h"
#include "lyrics/ui/LyricsFollower.h"
#include "lyrics/ui/LyricsWindow.h"
#include "player/ui/PlayerWindow.h"
#include "player/ui/PlaylistWindow.h"
#include "settings/Options.h"
#include "skin/ui/SkinChooser.h"
#include "skin/SkinLoading.h"
#include "tray/ui/AboutBox.h"
#include "tray/ui/BoxMenu.h"
#include "tray/ui/MainMenu.h"
#include "tray/ui/PowerSaver.h"
#include "tray/Tray.h"

#include <QObject>
#include <QPointer>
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
        std::unique_ptr<platform::Dialogs> dialogs;
        std::unique_ptr<platform::DesktopInput> desktop;
        std::unique_ptr<platform::MemoryTrim> memory;
        // The installed applications for the box's list; none offers none.
        std::unique_ptr<platform::ApplicationCatalog> applications{};
    };
    ZephyrApp(ProgramFolders folders, Parts parts);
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

    // The tray menu's exit: everything hidden, the lyric song forgotten, the hot
    // key let go, then the shutdown steps, and the program ends. Runs once,
    // however many times it is asked for.
    void exitProgram();

    // Puts the player on the bus for desktop media controls; false when it
    // cannot be (no bus), which leaves the rest as it is.
    bool publishMpris(QDBusConnection bus);

    // The execute handler of the hand-over channel.
    void execute(const std::string& executeString);

    // The player window, created hidden on first use.
    player::ui::PlayerWindow& playerWindow() { return playerWindows_.window(); }
    bool playerWindowExists() const { return playerWindows_.existing() != nullptr; }

    settings::Options& options() { return options_; }
    commandbox::CommandBoxWindow& box() { return box_; }
    commandbox::HandoverInbox& handoverInbox() { return inbox_; }
    commandbox::CommandBoxController& controller() { return *controller_; }
    player::MediaPlayer& player() { return *player_; }
    player::PlayerSession& session() { return session_; }
    tray::BoxMenu& boxMenu() { return boxMenu_; }
    tray::MainMenu& mainMenu() { return mainMenu_; }
    tray::AboutBox* aboutBox() const { return about_.data(); }
    skin::SkinChooser* skinChooser() const { return chooser_.data(); }
    // Makes `name` the current skin and loads it into the command box, the
    // player window and the lyrics window, in that order (the latter two made
    // hidden when they do not exist yet). The box stores the name once its
    // loading went through.
    void applySkin(const std::string& name);
    const tray::PowerSaver& powerSaver() const { return powerSaver_; }
    const tray::TrimSchedule& trimSchedule() const { return trimSchedule_; }
    player::ui::MusicMenu& musicMenu() { return musicMenu_; }
    lyrics::ui::LyricsWindowHolder& lyricsWindows() { return lyricsWindows_; }
    lyrics::ui::LyricsFollower& lyrics() { return lyrics_; }
    player::commands::PlayerCommands& playerCommands() { return *playerCommands_; }
    // The playlist window, made hidden when there is none; nullptr-free.
    player::ui::PlaylistWindow& playlistWindow();
    player::ui::PlaylistWindow* existingPlaylistWindow() const { return playlistWindow_.data(); }

private:
    void finishStart(const std::string& commandLine);
    // What the box's rules return. While songFirst_ is set, a song among the
    // effects is opened first, before the windows the other effects make.
    void runBoxEffects(const Effects& effects);
    std::string iconFile() const;
    // Says which part carries out each kind of effect.
    void routeEffects();
    // The menus' services: the hot key, the memory trim and the check marks
    // with what they switch on.
    void startServices();
    void wireMainMenu();
    void toggle(tray::MainMenu::Check which);
    void hotKeyPressed();
    // The news program beside the skins, or a balloon saying it is missing.
    void startNews();
    void showAbout();
    void showSkinChooser();
    // The current skin loaded for one window.
    skin::SkinLook currentSkin(skin::LayoutWindow window) const;
    void loadBoxSkin();
    // The lyrics window's keys steer the player and open the other windows.
    void carryOut(lyrics::LyricsKeyAction action);

    ProgramFolders folders_;
    std::unique_ptr<player::MediaPlayer> player_;
    std::unique_ptr<tray::Tray> tray_;
    std::unique_ptr<platform::ProcessLauncher> launcher_;
    std::unique_ptr<platform::Dialogs> dialogs_;
    browser::WebOpener web_;
    std::unique_ptr<platform::DesktopInput> desktop_;
    std::unique_ptr<platform::MemoryTrim> memory_;
    std::unique_ptr<platform::ApplicationCatalog> applications_;
    settings::Options options_;
    player::PlayerSession session_{*player_, options_};
    commandbox::CommandBoxWindow box_{options_};
    commandbox::CommandBoxController* controller_;
    tray::BoxMenu boxMenu_;
    tray::MainMenu mainMenu_;
    tray::PowerSaver powerSaver_;
    tray::TrimSchedule trimSchedule_;
    QPointer<tray::AboutBox> about_;
    QPointer<skin::SkinChooser> chooser_;
    player::ui::MusicMenu musicMenu_;
    player::ui::PlayerWindowHolder playerWindows_;
    lyrics::ui::LyricsWindowHolder lyricsWindows_;
    lyrics::RealLyricFileProbe lyricFiles_;
    lyrics::ui::LyricsFollower lyrics_;
    std::unique_ptr<player::commands::PlayerCommands> playerCommands_;
    QPointer<player::ui::PlaylistWindow> playlistWindow_;
    std::unique_ptr<player::mpris::MprisService> mpris_;
    commandbox::HandoverInbox inbox_;
    platform::HandoverServer server_;
    EffectRouter effects_;
    bool startedUp_ = false;
    bool songFirst_ = false;
    bool shutDown_ = false;
    bool exiting_ = false;
};

}  // namespace zephyr::app
