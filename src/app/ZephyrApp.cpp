#include "app/ZephyrApp.h"

#include "browser/BrowserRule.h"
#include "browser/DesktopBrowserEntry.h"
#include "commandbox/HandoverRules.h"
#include "platform/MemoryTrim.h"
#include "settings/Settings.h"

#include <QCoreApplication>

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
      server_([this](const std::string& s) { execute(s); }) {
    connect(&box_.Timer1, &QTimer::timeout, this, [this] { box_.Text5->setFocus(); });
    connect(&box_.Timer3, &QTimer::timeout, this, &ZephyrApp::onHandoverTimer);
    connect(&box_.Timer4, &QTimer::timeout, this, &ZephyrApp::onBalloonTimer);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ZephyrApp::shutdown);
}

ZephyrApp::~ZephyrApp() { shutdown(); }

bool ZephyrApp::listen(const std::filesystem::path& socketPath) { return server_.listen(socketPath); }

std::string ZephyrApp::iconFile() const { return (programFolder_ / "skin" / "other" / "run.ico").string(); }

void ZephyrApp::start(const std::string& commandLine) {
    // Each step stands alone: a missing file or setting only loses that step.
    box_.opacityValue = ReadIni(kSection, "TM");
    box_.skinName = ReadIni(kSection, "Skin");
    if (box_.skinName.empty()) box_.skinName = "00";

    browserCommand_ = browser::LoadBrowserCommand();
    WriteIni(kSection, "ZephyrPath", programFolder_.string());

    if (isOn(ReadIni(kSection, "RPlay"))) player_->settings().setMode("loop", true);
    if (isOn(ReadIni(kSection, "RndPlay"))) player_->settings().setMode("shuffle", true);

    tray_->add(iconFile(), tray::kTip);
    if (ReadIni(kSection, "OneRun").empty()) {
        tray_->balloon(tray::kBalloonTitle, kFirstStartHint, tray::BalloonIcon::Information);
        WriteIni(kSection, "OneRun", "1");
    }

    box_.prepareLyricLine();
    box_.boxShownFlag = "1";

    box_.DdeText = commandLine;
    if (!box_.DdeText.empty()) {
        box_.DdeText = commandbox::withoutQuotes(box_.DdeText);
        box_.Timer3.start();
    }
    platform::RFSize();

    box_.show();
    box_.Timer1.start();
}

void ZephyrApp::execute(const std::string& executeString) {
    if (auto text = commandbox::handOverTextOf(executeString)) box_.DdeText = *text;
    box_.Timer3.start();
}

void ZephyrApp::onHandoverTimer() {
    if (commandbox::onHandoverTimer(box_.DdeText) == commandbox::HandoverTimerOutcome::RunHandover) {
        const std::string text = box_.DdeText;
        box_.Timer4.stop();
        box_.DdeText.clear();
        runHandover(text);
    } else {
        box_.Timer4.start();
    }
}

void ZephyrApp::onBalloonTimer() {
    if (!box_.DdeText.empty()) return;
    tray_->add(iconFile(), tray::kTip);
    tray_->balloon(tray::kBalloonTitle, kAlreadyRunning, tray::BalloonIcon::Information);
}

void ZephyrApp::runHandover(const std::string& text) {
    box_.Text5->setText(QString::fromStdString(text));
    box_.showNormal();
    box_.raise();
    box_.activateWindow();
}

void ZephyrApp::OpenUrl(const std::string& address) { launcher_->run(browser::OpenUrl(browserCommand_, address)); }

void ZephyrApp::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    server_.close();
    tray_->remove();
    std::error_code ec;
    std::filesystem::remove(programFolder_ / "playlist" / "playlist.m3u", ec);
    WriteIni(kSection, "PlayerVolume", std::to_string(player_->settings().volume()));
    box_.hide();
}

}  // namespace zephyr::app
