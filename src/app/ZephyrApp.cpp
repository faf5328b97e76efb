#include "app/ZephyrApp.h"

#include "browser/BrowserRule.h"
#include "browser/DesktopBrowserEntry.h"
#include "commandbox/HandoverRules.h"
#include "commandbox/KeyTable.h"
#include "core/FileCopy.h"
#include "core/Twips.h"
#include "platform/MemoryTrim.h"
#include "platform/handover/HandoverLog.h"
#include "player/ui/PlayerWindow.h"
#include "settings/Settings.h"
#include "skin/SkinnedFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>

namespace zephyr::app {

using settings::isOn;
using settings::kSection;
using settings::ReadIni;
using settings::WriteIni;

namespace {
constexpr std::string_view kFirstStartHint = "按“F1”键查看帮助文档。";
constexpr std::string_view kAlreadyRunning = "哎呀！我在这里哇！你再这样我就不理你了，哼！";
}  // namespace

ZephyrApp::ZephyrApp(std::filesystem::path programFolder, Parts parts)
    : programFolder_(std::move(programFolder)),
      player_(std::move(parts.player)),
      tray_(std::move(parts.tray)),
      launcher_(std::move(parts.launcher)),
      dialogs_(std::move(parts.dialogs)),
      musicMenu_([this] { return player_->url(); }),
      server_([this](const std::string& s) { execute(s); }) {
    controller_ = new commandbox::CommandBoxController(box_, *player_, *dialogs_, programFolder_.string(),
                                                       [this](const Effects& e) { runEffects(e); });
    commandsHost_ = std::make_unique<player::commands::PlayerWindowCommandsHost>(
        [this] { return form2_.data(); }, static_cast<player::ui::PlayerHost&>(*this));
    playerCommands_ = std::make_unique<player::commands::PlayerCommands>(
        programFolder_, *dialogs_, [this]() -> player::MediaPlayer& { Form2(); return *player_; },
        [this](const std::string& address) { OpenUrl(address); }, *commandsHost_);
    connect(&box_.Timer1, &QTimer::timeout, this, [this] {
        box_.activateWindow();
        box_.Text5->setFocus();
    });
    connect(&box_.Timer3, &QTimer::timeout, this, &ZephyrApp::onHandoverTimer);
    connect(&box_.Timer4, &QTimer::timeout, this, &ZephyrApp::onBalloonTimer);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ZephyrApp::shutdown);

    box_.frame().setStep(skin::FrameStep::BoxMenu, [this] { boxMenu_.popup(QCursor::pos()); });
    using commandbox::BoxKeyAction;
    connect(boxMenu_.Baidu, &QAction::triggered, this, [this] { controller_->act(BoxKeyAction::ToggleBaiduMode); });
    connect(boxMenu_.Google, &QAction::triggered, this, [this] { controller_->act(BoxKeyAction::ToggleGoogleMode); });
    connect(boxMenu_.RunCommand, &QAction::triggered, this, [this] { controller_->act(BoxKeyAction::ToggleRunMode); });
    connect(boxMenu_.MuiscMode, &QAction::triggered, this, [this] { controller_->act(BoxKeyAction::ToggleMusicMode); });
    connect(boxMenu_.OpenMusic, &QAction::triggered, this, [this] { runEffects({ShowWindowEffect{AppWindow::Player}}); });
    connect(musicMenu_.OpenRun(), &QAction::triggered, this, [this] { box_.showBox(); });
    tray_->onLeftPress = [this] { box_.showBox(); };
}

ZephyrApp::~ZephyrApp() { shutdown(); }

bool ZephyrApp::listen(const std::filesystem::path& socketPath) { return server_.listen(socketPath); }

std::string ZephyrApp::iconFile() const { return (programFolder_ / "skin" / "other" / "run.ico").string(); }

void ZephyrApp::start(const std::string& commandLine) {
    // Each step stands alone: a missing file or setting only loses that step.
    std::string& opacity = controller_->state().opacityValue;
    opacity = ReadIni(kSection, "TM");
    box_.skinName = ReadIni(kSection, "Skin");
    if (box_.skinName.empty()) box_.skinName = "00";

    box_.frame().restorePlace();
    box_.frame().TMSetting(opacity);
    box_.frame().TopMost();
    box_.show();
    QTimer::singleShot(0, this, [this, commandLine] { finishStart(commandLine); });
}

void ZephyrApp::finishStart(const std::string& commandLine) {
    browserCommand_ = browser::LoadBrowserCommand();
    settings::removeLeftoverTemporaryFiles();  // what writes killed half-way left behind
    WriteIni(kSection, "ZephyrPath", programFolder_.string());

    // A play mode that is on needs the player window, created hidden; its
    // creation applies the stored modes to the player.
    if (isOn(ReadIni(kSection, "RPlay")) || isOn(ReadIni(kSection, "RndPlay"))) Form2();

    tray_->add(iconFile(), tray::kTip);
    if (ReadIni(kSection, "OneRun").empty()) {
        tray_->balloon(tray::kBalloonTitle, kFirstStartHint, tray::BalloonIcon::Information);
        WriteIni(kSection, "OneRun", "1");
    }

    box_.prepareLyricLine();
    box_.boxShownFlag = "1";

    if (!commandLine.empty()) {
        // A line of nothing but quotes leaves nothing to act on: the timer then
        // finds the queue empty, as after a "Count".
        if (const std::string text = commandbox::withoutQuotes(commandLine); !text.empty()) queueHandover(text);
        box_.Timer3.start();
    }
    platform::RFSize();
    box_.Timer1.start();
    startedUp_ = true;
}

void ZephyrApp::execute(const std::string& executeString) {
    if (auto text = commandbox::handOverTextOf(executeString); text && !text->empty()) queueHandover(*text);
    box_.Timer3.start();
}

// Copies started together hand over faster than the timer acts: each text
// waits its turn. DdeText shows the one next in line.
void ZephyrApp::queueHandover(const std::string& text) {
    qCDebug(handover::lcHandover).noquote() << "hand-over queued:" << QString::fromStdString(text);
    pendingHandovers_.push_back(text);
    box_.DdeText = pendingHandovers_.front();
    box_.Timer3.start();
}

void ZephyrApp::onHandoverTimer() {
    box_.Timer3.stop();
    const std::string next = pendingHandovers_.empty() ? std::string() : pendingHandovers_.front();
    if (commandbox::onHandoverTimer(next) == commandbox::HandoverTimerOutcome::RunHandover) {
        pendingHandovers_.pop_front();
        box_.Timer4.stop();
        box_.DdeText = pendingHandovers_.empty() ? std::string() : pendingHandovers_.front();
        // The rest get their own rounds, also while this one's action waits in a dialog.
        if (!pendingHandovers_.empty()) box_.Timer3.start();
        qCDebug(handover::lcHandover).noquote() << "hand-over acted on:" << QString::fromStdString(next);
        controller_->handOver(next);
    } else {
        box_.Timer4.start();
    }
}

void ZephyrApp::onBalloonTimer() {
    box_.Timer4.stop();
    if (!pendingHandovers_.empty()) return;
    tray_->add(iconFile(), tray::kTip);
    tray_->balloon(tray::kBalloonTitle, kAlreadyRunning, tray::BalloonIcon::Information);
}

void ZephyrApp::OpenUrl(const std::string& address) { launcher_->run(browser::OpenUrl(browserCommand_, address)); }

player::ui::PlayerWindow& ZephyrApp::Form2() {
    if (!form2_) {
        form2_ = new player::ui::PlayerWindow(*player_, *this, musicMenu_);
        player::commands::connectPlayerCommands(musicMenu_, *form2_, *playerCommands_);
    }
    return *form2_;
}

void ZephyrApp::runEffects(const Effects& effects) {
    bool skipBalloon = false;
    for (const Effect& effect : effects) run(effect, skipBalloon);
}

void ZephyrApp::run(const Effect& effect, bool& skipBalloon) {
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, RunEffect>) {
                launcher_->run(e);
            } else if constexpr (std::is_same_v<T, OpenWebEffect>) {
                OpenUrl(e.address);
            } else if constexpr (std::is_same_v<T, MessageEffect>) {
                dialogs_->information(e.title, e.text);
            } else if constexpr (std::is_same_v<T, CopyFileEffect>) {
                copyFileReplacing(e.from, e.to);
            } else if constexpr (std::is_same_v<T, ShowWindowEffect>) {
                if (e.window == AppWindow::CommandBox) box_.showBox();
                using Keyboard = player::ui::PlayerWindow::Keyboard;
                if (e.window == AppWindow::Player)
                    Form2().showPlayer(controller_->lineKeepsKeyboard() ? Keyboard::Leave : Keyboard::Take);
                // the lyrics window is not part of this program yet
            } else if constexpr (std::is_same_v<T, ClearLyricsEffect>) {
                commandsHost_->clearStatusLine();
                commandsHost_->clearLyricList();
                if (e.noLyricsState) commandsHost_->NoLrc();
            } else if constexpr (std::is_same_v<T, ApplyOpacityEffect>) {
                std::string& opacity = controller_->state().opacityValue;
                if (e.window == AppWindow::CommandBox) box_.frame().TMSetting(opacity);
                if (e.window == AppWindow::Player && form2_) form2_->frame().TMSetting(opacity);
            } else if constexpr (std::is_same_v<T, SetPlayerUrlEffect>) {
                Form2();
                player_->setUrl(e.address);
            } else if constexpr (std::is_same_v<T, LoadLyricsFileEffect>) {
                // Lyric files are not loaded by this program yet: announce nothing.
                skipBalloon = true;
            } else if constexpr (std::is_same_v<T, MoveBoxControlsEffect>) {
                box_.Text5->move(twipsToPixels(e.textLeft), twipsToPixels(e.textTop));
                box_.Command1->move(twipsToPixels(e.buttonLeft), twipsToPixels(e.buttonTop));
                box_.update();
            } else if constexpr (std::is_same_v<T, BalloonEffect>) {
                if (!skipBalloon) tray_->balloon(e.title, e.text, tray::BalloonIcon::Information);
            } else if constexpr (std::is_same_v<T, SetClipboardEffect>) {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setText(QString::fromStdString(e.text));
            }
        },
        effect);
}

void ZephyrApp::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    server_.close();
    tray_->remove();
    std::error_code ec;
    std::filesystem::remove(playerCommands_->workingPlaylist(), ec);
    WriteIni(kSection, "PlayerVolume", std::to_string(player_->volume()));
    delete form2_.data();
    box_.hide();
}

// The player window's host.
std::string ZephyrApp::opacityValue() const { return controller_->state().opacityValue; }
void ZephyrApp::setPlayerOpenFlag(bool open) { controller_->state().playerOpenFlag = open ? "1" : "0"; }
int ZephyrApp::statusLineHeight() const { return box_.Label5->height(); }
void ZephyrApp::clearStatusLine() {
    box_.Label5->clear();
    controller_->state().lyricLine.clear();
}
void ZephyrApp::checkPlayModeItem(std::string_view) {}  // the tray menu's items come with the tray menu
void ZephyrApp::showNoLyrics() {}                        // no lyrics window yet
void ZephyrApp::closeLyricsWindow() {}
void ZephyrApp::redrawCommandBox() { box_.update(); }
void ZephyrApp::trimMemory() { platform::RFSize(); }
void ZephyrApp::loadSkin(player::ui::PlayerWindow&) {}  // skins come with the skin loader

}  // namespace zephyr::app
