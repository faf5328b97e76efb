// Zephyr: the command box. Only one copy runs per user: a second copy hands its
// command line to the running one and leaves before touching anything else.
#include "app/ZephyrApp.h"
#include "commandbox/HandoverRules.h"
#include "platform/QuitOnSignal.h"
#include "platform/handover/HandoverClient.h"
#include "platform/handover/HandoverServer.h"
#include "platform/handover/HandoverWire.h"
#include "platform/dialogs/QtDialogs.h"
#include "player/LazyMediaPlayer.h"
#include "settings/SettingsLog.h"
#include "tray/SystemTray.h"

#include <QApplication>
#include <clocale>
#include <optional>

namespace {
// The command line as one text: the words joined by single spaces.
std::string joinedArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace zephyr;
    const std::string commandLine = joinedArguments(argc, argv);

    const auto socketPath = handover::socketPath();
    std::optional<handover::InstanceGuard> guard;
    if (socketPath) {
        guard.emplace(*socketPath);
        handover::HandoverClient running;
        if (running.connect(*socketPath)) {
            guard->release();
            running.execute(commandbox::kCountString);
            if (!commandLine.empty()) running.execute(commandbox::commandLineString(commandLine));
            return 0;
        }
    }

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // the media engine needs C number formatting
    QApplication::setQuitOnLastWindowClosed(false);
    platform::quitOnTerminationSignals(&app);
    settings::logSettingsProblems();

    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    app::ZephyrApp zephyr(programFolder, {std::make_unique<player::LazyMediaPlayer>(),
                                          std::make_unique<tray::SystemTray>(),
                                          std::make_unique<platform::DetachedProcessLauncher>(),
                                          std::make_unique<dialogs::QtDialogs>()});
    if (socketPath) zephyr.listen(*socketPath);
    guard.reset();

    zephyr.start(commandLine);
    return app.exec();
}
