// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZephyrApp.h"

#include "app/AppLog.h"
#include "commandbox/BoxEditing.h"
#include "commandbox/HandoverRules.h"
#include "commandbox/KeyTable.h"
#include "core/LyricFolders.h"
#include "core/ProjectAddresses.h"
#include "core/UserText.h"
#include "platform/MemoryTrim.h"
#include "settings/Settings.h"
#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/SkinLog.h"
#include "tray/HotKeyRule.h"
#include "tray/ui/TrayLog.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <unistd.h>

namespace zephyr::app {

namespace {
// Joins the command box, player, lyrics, tray and launcher into one running program. The
// constructor wires the parts, start() shows the box, and finishStart(), queued on the event loop,
// does the rest. Many requests travel as effects, which routeEffects() maps to the part that
// carries them out, while others call the session or a window directly. The player, lyrics and
// playlist windows are made on demand, so code has to tell "the window if there is one" from "make
// it now". exitProgram() and the destructor share shutdown(), which acts only once.
constexpr std::string_view kFirstStartHint = ZEPHYR_TEXT("Zephyr", "按“F1”键查看帮助文档。");
constexpr std::string_view kAlreadyRunning = ZEPHYR_TEXT("Zephyr", "哎呀！我在这里哇！你再这样我就不理你了，哼！");
constexpr std::string_view kNewsMissing =
    ZEPHYR_TEXT("Zephyr", "找不到“青鸟”：程序文件夹的 skin/other 中没有 Bluebird，请重新安装 Zephyr。");
constexpr std::string_view kNewsNotInstalled = ZEPHYR_TEXT("Zephyr", "青鸟未安装。请安装 zephyr-bluebird 软件包。");
}  // namespace

// powerSaver_ and trimSchedule_ dereference desktop_, player_ and memory_ here, so those parts
// must not be null and must be declared before them in the class: members are initialised in the
// order of declaration, whatever this list says. applications may be null, and its uses below
// check for that.
ZephyrApp::ZephyrApp(ProgramFolders folders, Parts parts)
    : folders_(std::move(folders)),
      player_(std::move(parts.player)),
      tray_(std::move(parts.tray)),
      launcher_(std::move(parts.launcher)),
      dialogs_(std::move(parts.dialogs)),
      desktop_(std::move(parts.desktop)),
      memory_(std::move(parts.memory)),
      applications_(std::move(parts.applications)),
      powerSaver_(*desktop_, *player_),
      trimSchedule_(*memory_),
      musicMenu_([this] { return player_->url(); }),
      playerWindows_(
          [this](const skin::BoxLook& box) {
              return new player::ui::PlayerWindow(session_, musicMenu_, options_, *memory_, box);
          },
          [this] {
              // controller_ gets its value only in the constructor's body, so this function must
              // not be called while the members are still being initialised. It reads the opacity
              // and skin at the time of the call, not those of the program's start.
              return skin::BoxLook{controller_->state().opacityValue, box_.lyricLineHeight(),
                                   currentSkin(skin::LayoutWindow::Player)};
          }),
      lyricsWindows_([this](const skin::BoxLook& box) { return new lyrics::ui::LyricsWindow(options_, *memory_, box); },
                     [this] {
                         return skin::BoxLook{controller_->state().opacityValue, box_.lyricLineHeight(),
                                              currentSkin(skin::LayoutWindow::Lyrics)};
                     }),
      lyrics_(*player_, options_, lyricsWindows_, lyricFiles_, QDir::homePath().toStdString(),
              [this](const Effects& e) { effects_.run(e); }),
      server_([this](const std::string& s) { execute(s); }) {
    // The box's effects go through runBoxEffects() instead of straight to effects_.run(), because
    // the first ones after a start may have to be reordered around a song.
    controller_ = new commandbox::CommandBoxController(box_, session_, *dialogs_, folders_,
                                                       [this](const Effects& e) { runBoxEffects(e); });
    lyrics_.setUserLyricFolders(userLyricFolders(dataEnvironment()));
    controller_->setApplications(applications_.get());
    // Reading them leaves freed memory behind (ICU's rules for pinyin among it).
    if (applications_)
        connect(applications_.get(), &platform::ApplicationCatalog::changed, this, [this] { memory_->trim(); });
    routeEffects();
    playerCommands_ = std::make_unique<player::commands::PlayerCommands>(folders_.dataFolder, *dialogs_, session_,
                                                                         [this](const Effects& e) { effects_.run(e); });
    // The session, the playlist window and the removal in shutdown() all take this path from
    // playerCommands_, so they work on the same file.
    session_.setWorkingPlaylist(playerCommands_->workingPlaylist().string());
    // No bus is given here; publishMpris() passes one later. The quit hook waits for the next turn
    // of the event loop, since exitProgram() withdraws this very service.
    mpris_ = std::make_unique<player::mpris::MprisService>(
        session_, player::mpris::MprisHooks{[this] { effects_.run({ShowWindowEffect{AppWindow::Player}}); },
                                            // After the call's answer has gone out.
                                            [this] { QTimer::singleShot(0, this, &ZephyrApp::exitProgram); }});
    // Whatever plays has the player window, hidden when nobody showed it: the
    // lyrics follow the song only while that window exists.
    connect(&session_, &player::PlayerSession::aboutToOpen, this, [this] {
        // While songFirst_ is set, making the window here would hold up the opening of the song.
        // runBoxEffects() clears the flag once the song is on its way, so later songs make the
        // window at this point.
        if (!songFirst_) playerWindows_.window();
    });
    // The play-mode items carry the session's modes.
    connect(&session_, &player::PlayerSession::modeChanged, this, [this](player::PlayMode mode, bool on) {
        using Check = tray::MainMenu::Check;
        // The marks are set from the session's signal and not from the click, so a mode changed
        // elsewhere shows in the menu as well.
        mainMenu_.checkMark(mode == player::PlayMode::Loop ? Check::Repeat : Check::Shuffle).setChecked(on);
    });
    // This has to follow the modeChanged connection above: modes restored earlier would leave the
    // menu's Repeat and Shuffle marks unset.
    session_.restore();
    // Runs for each player window made. Qt drops a window's connections when it is destroyed, so
    // its successor needs them set up again.
    connect(&playerWindows_, &player::ui::PlayerWindowHolder::made, this, [this] {
        player::ui::PlayerWindow& window = *playerWindows_.existing();
        player::ui::connectPlayerCommands(musicMenu_, window, *playerCommands_);
        connect(&window, &player::ui::PlayerWindow::noLyrics, &lyrics_, &lyrics::ui::LyricsFollower::showNoLyrics);
        connect(&window, &player::ui::PlayerWindow::closedByUser, this, [this] {
            controller_->clearLyricLine();
            lyricsWindows_.destroy();
        });
    });
    // toggle() reads playerOpen to decide whether the player window needs updating, so this signal
    // must keep it current. The controller is the context object, which ends the connection if the
    // controller is deleted first.
    connect(&playerWindows_, &player::ui::PlayerWindowHolder::openChanged, controller_, [this](bool open) {
        controller_->state().playerOpen = open;
        lyrics_.setPlayerWindowOpen(open);
    });
    connect(&lyricsWindows_, &lyrics::ui::LyricsWindowHolder::made, this, [this] {
        lyrics::ui::LyricsWindow& window = *lyricsWindows_.existing();
        connect(&window, &lyrics::ui::LyricsWindow::mediaDropped, this, [this](const QStringList& paths) {
            std::vector<std::string> dropped;
            for (const QString& p : paths) dropped.push_back(p.toStdString());
            playerCommands_->mediaDrop(dropped);
        });
        connect(&window, &lyrics::ui::LyricsWindow::keyAction, this, &ZephyrApp::carryOut);
        // w holds the window's address by value, as the local reference is gone by the time the
        // signal fires. The window is also the sender, so it still exists whenever this runs.
        connect(&window, &lyrics::ui::LyricsWindow::titleWanted, this,
                [this, w = &window] { w->showTitle(session_.titleLine()); });
    });
    connect(&lyricsWindows_, &lyrics::ui::LyricsWindowHolder::openChanged, controller_,
            [this](bool open) { controller_->state().lyricsOpen = open; });
    connect(&lyrics_, &lyrics::ui::LyricsFollower::boxLyricLine, controller_,
            &commandbox::CommandBoxController::showLyricLine);
    connect(&musicMenu_, &player::ui::MusicMenu::showLyricsChosen, this,
            [this] { effects_.run({ShowWindowEffect{AppWindow::Lyrics}}); });
    connect(&musicMenu_, &player::ui::MusicMenu::showPlaylistChosen, this,
            [this] { effects_.run({ShowWindowEffect{AppWindow::Playlist}}); });
    connect(&inbox_, &commandbox::HandoverInbox::actOn, controller_, &commandbox::CommandBoxController::handOver);
    connect(&inbox_, &commandbox::HandoverInbox::alreadyRunning, this, [this] {
        // The icon is added again before the balloon, as in hotKeyPressed(), in case the tray has
        // lost it.
        tray_->add(iconFile(), tray::kTip);
        tray_->balloon(tray::kBalloonTitle, translated(kAlreadyRunning), tray::BalloonIcon::Information);
    });
    // Any other end of the event loop (the session manager's, say) is an exit too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ZephyrApp::exitProgram);
    // The session is ending and may take the display away before the program
    // is asked to quit: store what the exit stores. The session may yet go on,
    // so nothing is closed or deleted here.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        options_.forgetLyricsSong();
        session_.storeVolume();
    });

    box_.frame().setStep(skin::FrameStep::BoxMenu, [this] { boxMenu_.popup(QCursor::pos()); });
    using commandbox::BoxKeyAction;
    // act(x) returns a slot that calls controller_->act(x) later. The inner lambda copies the
    // action, since the parameter no longer exists when the menu item is chosen.
    const auto act = [this](BoxKeyAction action) { return [this, action] { controller_->act(action); }; };
    connect(&boxMenu_, &tray::BoxMenu::baiduModeChosen, this, act(BoxKeyAction::ToggleBaiduMode));
    connect(&boxMenu_, &tray::BoxMenu::googleModeChosen, this, act(BoxKeyAction::ToggleGoogleMode));
    connect(&boxMenu_, &tray::BoxMenu::runModeChosen, this, act(BoxKeyAction::ToggleRunMode));
    connect(&boxMenu_, &tray::BoxMenu::musicModeChosen, this, act(BoxKeyAction::ToggleMusicMode));
    connect(&boxMenu_, &tray::BoxMenu::openPlayerChosen, this,
            [this] { effects_.run({ShowWindowEffect{AppWindow::Player}}); });
    connect(&musicMenu_, &player::ui::MusicMenu::openBoxChosen, this, [this] { box_.showBox(); });
    tray_->onLeftPress = [this] { box_.showBox(); };
    tray_->onRightPress = [this] { mainMenu_.popup(QCursor::pos()); };
    connect(&box_, &commandbox::CommandBoxWindow::hiddenByButton, this, [this] { memory_->trim(); });
    connect(desktop_.get(), &platform::DesktopInput::hotKeyPressed, this, &ZephyrApp::hotKeyPressed);
    wireMainMenu();
}

// To be called once, at the end of the constructor. Qt allows duplicate connections, so a second
// call would run toggle() twice for one click and the second run would undo the first.
void ZephyrApp::wireMainMenu() {
    using tray::MainMenu;
    connect(&mainMenu_, &MainMenu::showBoxChosen, this, [this] { box_.showBox(); });
    connect(&mainMenu_, &MainMenu::openPlayerChosen, this,
            [this] { effects_.run({ShowWindowEffect{AppWindow::Player}}); });
    connect(&mainMenu_, &MainMenu::newsChosen, this, &ZephyrApp::startNews);
    connect(&mainMenu_, &MainMenu::toggled, this, &ZephyrApp::toggle);
    connect(&mainMenu_, &MainMenu::helpChosen, this,
            [this] { effects_.run({commandbox::HelpCommand(folders_.resourceFolder.string())}); });
    connect(&mainMenu_, &MainMenu::siteChosen, this, [this] { effects_.run({OpenWebEffect{projectSite()}}); });
    connect(&mainMenu_, &MainMenu::aboutChosen, this, &ZephyrApp::showAbout);
    connect(&mainMenu_, &MainMenu::skinsChosen, this, &ZephyrApp::showSkinChooser);
    connect(&mainMenu_, &MainMenu::exitChosen, this, &ZephyrApp::exitProgram);
    connect(&mainMenu_, &MainMenu::clearHistoryChosen, controller_, &commandbox::CommandBoxController::clearHistory);
}

// Handles a click on a check item. The new value is the opposite of the mark: with StayOnTop
// unchecked, on is true, the setting is stored, the open windows are updated and the mark is set
// last. The two play modes return early, because their marks change through the session's
// modeChanged signal.
void ZephyrApp::toggle(tray::MainMenu::Check which) {
    using Check = tray::MainMenu::Check;
    player::commands::CheckMark& mark = mainMenu_.checkMark(which);
    const bool on = !mark.checked();
    switch (which) {
    // The marks follow the session.
    case Check::Repeat: session_.toggleMode(player::PlayMode::Loop); return;
    case Check::Shuffle: session_.toggleMode(player::PlayMode::Shuffle); return;
    case Check::PowerSaving:
        powerSaver_.setOn(on);
        options_.setPowerSaving(on);
        break;
    case Check::StayOnTop:
        // The applyStayOnTop() calls below pass no value, so the setting has to be stored before
        // them.
        options_.setStayOnTop(on);
        // The player and lyrics windows only while they are open; one opened
        // later reads the setting as it is made.
        if (controller_->state().playerOpen) playerWindows_.applyStayOnTop();
        if (controller_->state().lyricsOpen) lyricsWindows_.applyStayOnTop();
        if (playlistWindow_) playlistWindow_->applyStayOnTop();
        box_.frame().applyStayOnTop();
        break;
    case Check::MemoryTrim:
        options_.setMemoryTrim(on);
        trimSchedule_.setOn(on);
        break;
    }
    mark.setChecked(on);
}

bool ZephyrApp::publishMpris(QDBusConnection bus) { return mpris_->publish(std::move(bus)); }

void ZephyrApp::startNews() {
    const std::filesystem::path& news = folders_.newsProgram;
    // Tests that the program exists and may be executed before handing it over, so that a missing
    // one leads to the balloon below.
    if (::access(news.c_str(), X_OK) == 0) {
        launcher_->run(StartProgramEffect{news.string()});
        return;
    }
    // An installed copy's news program is a package of its own, which may be absent.
    tray_->balloon(tray::kBalloonTitle, translated(folders_.systemLayout() ? kNewsNotInstalled : kNewsMissing),
                   tray::BalloonIcon::Information);
}

void ZephyrApp::hotKeyPressed() {
    // The key shows or hides the box according to whether it is shown at this moment, so pressing
    // it needs no state of its own.
    if (tray::hotKeyToggle(box_.boxShown()) == tray::BoxToggle::Hide) box_.hideBox();
    else box_.showBox();
    tray_->add(iconFile(), tray::kTip);  // puts back an icon the tray has lost
}

void ZephyrApp::showAbout() {
    if (!about_) {
        about_ = new tray::AboutBox();
        // Closing the box deletes it. about_ must then become null by itself, as a QPointer does,
        // or the test above would let show() run on a deleted object. While the box is open, a
        // further request only raises it.
        about_->setAttribute(Qt::WA_DeleteOnClose);
        connect(about_, &tray::AboutBox::mailClicked, this,
                [this] { effects_.run({OpenWebEffect{"mailto:" + projectMail()}}); });
        connect(about_, &tray::AboutBox::siteClicked, this, [this] { effects_.run({OpenWebEffect{projectSite()}}); });
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void ZephyrApp::showSkinChooser() {
    if (!chooser_) {
        // The skins are listed as the chooser is made, so a folder added while it is open appears
        // only after it has been closed and opened again.
        chooser_ = new skin::SkinChooser(skin::listSkins(folders_.skinBases()));
        chooser_->setAttribute(Qt::WA_DeleteOnClose);
        connect(chooser_, &skin::SkinChooser::skinChosen, this, &ZephyrApp::applySkin);
    }
    chooser_->show();
    chooser_->raise();
    chooser_->activateWindow();
}

skin::SkinLook ZephyrApp::currentSkin(skin::LayoutWindow window) const {
    // Double-size pictures cost decoding only where a screen is scaled.
    const auto screens = QGuiApplication::screens();
    // One scaled screen is enough: with ratios of 1.0 and 1.5 the doubles are loaded for every
    // window. With no screen at all any_of() gives false and they are skipped. The screens are
    // asked at each call, so a screen added later counts from the next skin load on.
    const bool scaled =
        std::any_of(screens.begin(), screens.end(), [](const QScreen* s) { return s->devicePixelRatio() > 1.0; });
    return skin::loadSkin(window, skin::FolderSkinFiles(folders_.skinBases(), box_.skinName()),
                          scaled ? skin::Doubles::Load : skin::Doubles::Skip);
}

void ZephyrApp::loadBoxSkin() {
    const skin::SkinLook look = currentSkin(skin::LayoutWindow::CommandBox);
    box_.applySkin(look);
    // An incomplete skin is still applied to the box, but its name is not stored, so the next
    // start goes back to the last skin that loaded completely.
    if (look.complete) options_.setSkin(box_.skinName());
    else
        qCWarning(skin::lcSkin).noquote()
            << "skin" << QString::fromStdString(box_.skinName()) << "did not load completely into the command box";
}

void ZephyrApp::applySkin(const std::string& name) {
    // The name goes first, because currentSkin() takes it from the box for every window; any look
    // loaded before this line would still be the old skin's.
    box_.setSkinName(name);
    loadBoxSkin();
    // A window made now loads the skin as part of its own making.
    if (auto* window = playerWindows_.existing()) window->applySkin(currentSkin(skin::LayoutWindow::Player));
    else playerWindows_.window();
    if (auto* window = lyricsWindows_.existing()) window->applySkin(currentSkin(skin::LayoutWindow::Lyrics));
    else lyricsWindows_.window();
    // Unlike the player and lyrics windows, a missing playlist window is not made here;
    // playlistWindow() loads the current skin when it makes one. The playlist has no layout of its
    // own and uses the lyrics window's.
    if (playlistWindow_) playlistWindow_->applySkin(currentSkin(skin::LayoutWindow::Lyrics));
}

// Makes the playlist window on first use and returns the same one while it exists. It comes back
// without being shown, so the caller calls showWindow().
player::ui::PlaylistWindow& ZephyrApp::playlistWindow() {
    if (!playlistWindow_) {
        playlistWindow_ = new player::ui::PlaylistWindow(session_, options_, playerCommands_->workingPlaylist());
        playlistWindow_->applySkin(currentSkin(skin::LayoutWindow::Lyrics));
        playlistWindow_->applyOpacity(controller_->state().opacityValue);
        // The place beside the player is set only when the playlist window is made, and only if a
        // player window exists then; later calls leave it where it is.
        if (auto* player = playerWindows_.existing()) playlistWindow_->placeBeside(player->frameGeometry());
    }
    return *playlistWindow_;
}

void ZephyrApp::startServices() {
    // Failing to get the hot key is no error for the start, since the tray and its menu also show
    // the box.
    if (!desktop_->grabHotKey())
        qCInfo(tray::lcTray) << "the hot key Alt+R is not available; the rest works without it";
    if (options_.memoryTrim()) {
        trimSchedule_.setOn(true);
        mainMenu_.checkMark(tray::MainMenu::Check::MemoryTrim).setChecked(true);
    }
    memory_->trim();
}

// Covers an object destroyed without exitProgram(). After a normal exit shutDown_ is already set
// and the call does nothing.
ZephyrApp::~ZephyrApp() { shutdown(); }

bool ZephyrApp::listen(const std::filesystem::path& socketPath) { return server_.listen(socketPath); }

std::string ZephyrApp::iconFile() const { return folders_.trayIconFile().string(); }

void ZephyrApp::start(const std::string& commandLine) {
    // Each step stands alone: a missing file or setting only loses that step.
    std::string& opacity = controller_->state().opacityValue;
    // opacity refers to the controller's state, so this assignment also supplies the value that
    // windows made later and ApplyOpacityEffect read.
    opacity = options_.opacity();
    const std::string skin = options_.skin();
    // With no skin stored, the name "00" is used. The name must be set before loadBoxSkin(), which
    // reads it back from the box.
    box_.setSkinName(skin.empty() ? "00" : skin);
    loadBoxSkin();

    // Place, opacity and stacking are applied before show(), so the box does not appear first in a
    // wrong state and then change.
    box_.frame().restorePlace();
    box_.frame().applyOpacity(opacity);
    box_.frame().applyStayOnTop();
    box_.show();
    // Going back to the event loop first lets the box be drawn before the remaining work. The
    // command line is captured as a copy, because the caller's string may be gone by then.
    QTimer::singleShot(0, this, [this, commandLine] { finishStart(commandLine); });
}

void ZephyrApp::finishStart(const std::string& commandLine) {
    web_.lookUpBrowser();
    settings::removeLeftoverTemporaryFiles();  // what writes killed half-way left behind
    options_.setProgramPath(folders_.programFolder.string());

    // The tray menu's services, then its check marks as the settings left them
    // (the play modes' came with the session). A play mode that is on makes
    // the player window at start, hidden, so it takes its place from the
    // settings as they are now.
    startServices();
    using player::PlayMode;
    using Check = tray::MainMenu::Check;
    if (session_.mode(PlayMode::Loop) || session_.mode(PlayMode::Shuffle)) playerWindows_.window();
    if (options_.powerSaving()) {
        mainMenu_.checkMark(Check::PowerSaving).setChecked(true);
        powerSaver_.setOn(true);
    }
    // Only the mark is missing here: start() has applied the setting to the box, and other windows
    // read it as they are made.
    if (options_.stayOnTop()) mainMenu_.checkMark(Check::StayOnTop).setChecked(true);

    tray_->add(iconFile(), tray::kTip);
    if (!options_.startedBefore()) {
        tray_->balloon(tray::kBalloonTitle, translated(kFirstStartHint), tray::BalloonIcon::Information);
        options_.recordStart();
    }

    box_.prepareLyricLine();
    if (!commandLine.empty()) {
        // A song's address then reaches the engine, readied on a worker since
        // the start, before the player and lyrics windows are made.
        songFirst_ = commandbox::handOverPlays(commandbox::withoutQuotes(commandLine));
        // songFirst_ must be set before this call, because the inbox's actOn signal leads through
        // the controller to runBoxEffects(), possibly before the call returns.
        inbox_.receiveCommandLine(commandLine);
    }
    memory_->trim();
    box_.focusLineSoon();
    // Reading the applications waits until the box is up, and runs beside it.
    if (applications_) QTimer::singleShot(0, applications_.get(), &platform::ApplicationCatalog::start);
    startedUp_ = true;
}

void ZephyrApp::execute(const std::string& executeString) { inbox_.receive(executeString); }

// Runs the box's effects, moving a song to the front for a start that was handed one. With
// [ShowWindow, SetPlayerUrl, ClearLyrics] the order becomes SetPlayerUrl, ShowWindow, ClearLyrics.
// Without songFirst_, or without a song among the effects, they run in the order given.
void ZephyrApp::runBoxEffects(const Effects& effects) {
    const auto song = std::find_if(effects.begin(), effects.end(),
                                   [](const Effect& e) { return std::holds_alternative<SetPlayerUrlEffect>(e); });
    if (!songFirst_ || song == effects.end()) {
        songFirst_ = false;  // only the first effects after the start
        return effects_.run(effects);
    }
    // The engine opens the song on its own threads while the windows are made
    // here; the rest follows in its order.
    effects_.run({*song});
    // Cleared only after the song has been opened, since the aboutToOpen handler tests the flag
    // during that call; clearing it earlier would make the player window before the song reaches
    // the engine.
    songFirst_ = false;
    Effects rest;
    // Compares positions and not kinds, so only the first song is left out; a second
    // SetPlayerUrlEffect would stay in its place among the rest.
    for (auto e = effects.begin(); e != effects.end(); ++e)
        if (e != song) rest.push_back(*e);
    effects_.run(rest);
}

// Gives each kind in Effect its one handler. A kind added to the variant needs a line here too;
// without one it ends in warnUnhandled() and is dropped.
void ZephyrApp::routeEffects() {
    effects_.carry<OpenPathEffect>([this](const OpenPathEffect& e) { launcher_->run(e); });
    effects_.carry<OpenHelpEffect>([this](const OpenHelpEffect& e) { launcher_->run(e); });
    effects_.carry<RegisterComponentEffect>([this](const RegisterComponentEffect& e) { launcher_->run(e); });
    effects_.carry<OpenConsoleFileEffect>([this](const OpenConsoleFileEffect& e) { launcher_->run(e); });
    effects_.carry<RunCommandLineEffect>([this](const RunCommandLineEffect& e) { launcher_->run(e); });
    // launchFor() turns the address into something the launcher can run. The browser is looked up
    // in finishStart(), before the command line is handed on.
    effects_.carry<OpenWebEffect>([this](const OpenWebEffect& e) { launcher_->run(web_.launchFor(e.address)); });
    effects_.carry<MessageEffect>([this](const MessageEffect& e) { dialogs_->information(e.title, e.text); });
    effects_.carry<ShowWindowEffect>([this](const ShowWindowEffect& e) {
        using Keyboard = player::ui::PlayerWindow::Keyboard;
        switch (e.window) {
        case AppWindow::CommandBox: box_.showBox(); break;
        case AppWindow::Player:
            // window() makes the player window if there is none, where existing() would give null.
            // The keyboard stays with the box's line when the controller says it is in use, so
            // typing is not cut off by the player appearing.
            playerWindows_.window().showPlayer(controller_->lineKeepsKeyboard() ? Keyboard::Leave : Keyboard::Take);
            break;
        case AppWindow::Lyrics: lyricsWindows_.window().showWindow(); break;
        case AppWindow::Playlist: playlistWindow().showWindow(); break;
        }
    });
    effects_.carry<ClearLyricsEffect>([this](const ClearLyricsEffect& e) { lyrics_.clear(e.noLyricsState); });
    effects_.carry<ApplyOpacityEffect>([this](const ApplyOpacityEffect& e) {
        // The effect says which window to update; the value itself comes from the controller's
        // state, which must be changed before the effect is run.
        std::string& opacity = controller_->state().opacityValue;
        if (e.window == AppWindow::CommandBox) box_.frame().applyOpacity(opacity);
        // Ours: the playlist window goes with the box, whenever it is open.
        if (e.window == AppWindow::CommandBox && playlistWindow_) playlistWindow_->applyOpacity(opacity);
        if (e.window == AppWindow::Player) playerWindows_.applyOpacity(opacity);
        if (e.window == AppWindow::Lyrics) lyricsWindows_.applyOpacity(opacity);
    });
    effects_.carry<SetPlayerUrlEffect>([this](const SetPlayerUrlEffect& e) { session_.open(e.address); });
    effects_.carry<MoveBoxControlsEffect>([this](const MoveBoxControlsEffect& e) { box_.moveControls(e); });
    effects_.carry<BalloonEffect>(
        [this](const BalloonEffect& e) { tray_->balloon(e.title, e.text, tray::BalloonIcon::Information); });
    effects_.carry<LaunchApplicationEffect>([this](const LaunchApplicationEffect& e) { launcher_->run(e); });
    effects_.carry<SetClipboardEffect>([](const SetClipboardEffect& e) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(QString::fromStdString(e.text));
    });
    effects_.carry<LoadLyricsFileEffect>([this](const LoadLyricsFileEffect& e) { lyrics_.loadFile(e.path, e.copyTo); });
    effects_.onUnhandled(warnUnhandled);
}

// Carries out the keys pressed in the lyrics window. Showing the player or the box goes through
// the effects, so the keyboard rule in routeEffects() holds here as well.
void ZephyrApp::carryOut(lyrics::LyricsKeyAction action) {
    using A = lyrics::LyricsKeyAction;
    switch (action) {
    case A::Next: session_.next(); break;
    case A::Previous: session_.previous(); break;
    case A::PlayPause: session_.keyPlayPause(); break;
    case A::VolumeUp: session_.volumeUp(); break;
    case A::VolumeDown: session_.volumeDown(); break;
    case A::ShowPlayer: effects_.run({ShowWindowEffect{AppWindow::Player}}); break;
    case A::ShowBox: effects_.run({ShowWindowEffect{AppWindow::CommandBox}}); break;
    case A::OpenFiles: playerCommands_->openFiles(); break;
    case A::OpenAddress: playerCommands_->openAddress(); break;
    case A::SaveItemAs: playerCommands_->saveItemAs(); break;
    case A::Help: effects_.run({commandbox::HelpCommand(folders_.resourceFolder.string())}); break;
    case A::None: break;
    }
}

void ZephyrApp::exitProgram() {
    // The tray menu, the bus, a signal and the end of the session may all ask;
    // the first one ends the program.
    if (exiting_) return;
    // Set before anything else, because quit() below leads to aboutToQuit, which is connected to
    // this same function and would start the exit again.
    exiting_ = true;
    box_.hide();
    if (chooser_) chooser_->hide();
    if (auto* window = playerWindows_.existing()) window->hide();
    if (auto* window = lyricsWindows_.existing()) window->hide();
    options_.forgetLyricsSong();
    desktop_->releaseHotKey();
    shutdown();
    QCoreApplication::quit();
}

void ZephyrApp::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // The socket and the bus are closed first, so no new request from outside reaches parts that
    // are being taken down.
    server_.close();
    mpris_->withdraw();
    // Switches off the running services but not their settings, unlike toggle(), so the next start
    // turns them on again.
    powerSaver_.setOn(false);
    trimSchedule_.setOn(false);
    tray_->remove();
    // Its place is stored as it hides; it writes the list no more once gone.
    if (playlistWindow_) playlistWindow_->hide();
    delete playlistWindow_.data();
    std::error_code ec;
    // The error_code form keeps a missing file from throwing. That matters because the destructor
    // also comes through here, and an exception leaving a destructor ends the program at once.
    std::filesystem::remove(playerCommands_->workingPlaylist(), ec);
    session_.storeVolume();
    // The windows were given references to session_, options_ and memory_, so they are destroyed
    // here, while those members still exist.
    lyricsWindows_.destroy();
    playerWindows_.destroy();
    // The chooser may be closed already or never have been opened; deleting a null pointer does
    // nothing, so no test is needed.
    delete chooser_.data();
    delete about_.data();  // an open about box would keep the program from ending
    mainMenu_.close();
    box_.hide();
}

}  // namespace zephyr::app
