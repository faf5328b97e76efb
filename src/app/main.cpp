// SPDX-License-Identifier: GPL-3.0-or-later
// Zephyr: the command box. Only one copy runs per user: a second copy hands its
// command line to the running one and leaves before touching anything else.
#include "app/InformationOptions.h"
#include "app/ZephyrApp.h"
#include "core/InstallLayout.h"
#include "core/ProgramFolders.h"
#include "commandbox/ui/CommandBoxLog.h"
#include "commandbox/HandoverRules.h"
#include "platform/DisplayCheck.h"
#include "platform/QtPlatformChoice.h"
#include "platform/QtTranslations.h"
#include "platform/TerminationSignals.h"
#include "platform/handover/SecondCopy.h"
#include "platform/handover/HandoverWire.h"
#include "platform/apps/DesktopLauncher.h"
#include "platform/dialogs/ui/QtDialogs.h"
#include "player/LazyMediaPlayer.h"
#include "settings/SettingsLog.h"
#include "skin/ui/ButtonStyle.h"
#include "tray/ui/SystemTray.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <memory>
#include <vector>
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
    if (const auto status = app::answerInformationOption(argc, argv)) return *status;
    const std::string commandLine = joinedArguments(argc, argv);

    const auto socketPath = platform::socketPath();
    if (!socketPath) {  // without the socket a second running copy could not be told apart
        std::fprintf(stderr, "Zephyr: %s\n", platform::noSocketPathProblem().c_str());
        return 1;
    }
    std::unique_ptr<platform::InstanceGuard> guard;
    std::vector<std::string> strings{std::string(commandbox::kCountString)};
    if (!commandLine.empty()) strings.push_back(commandbox::commandLineString(commandLine));
    auto decision = platform::handOverOrLead(*socketPath, strings);
    switch (decision.kind) {
    case platform::StartDecision::Kind::HandedOver: return 0;
    case platform::StartDecision::Kind::Failed:
        std::fprintf(stderr, "Zephyr: could not hand over to the running copy: %s\n", decision.problem.c_str());
        return 1;
    case platform::StartDecision::Kind::First: guard = std::move(decision.guard); break;
    }

    platform::chooseQtPlatform(argc, argv);
    if (const auto problem = platform::missingDisplay()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // The window class the menu entry names, whether started as Zephyr or
    // through the installed link zephyr (Qt would take it from argv[0]).
    QApplication::setApplicationName(QStringLiteral("Zephyr"));
    // Ties the windows to the menu entry (its icon and name on the desktop).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopEntryId));
    // Every window speaks the desktop's language from the first one on.
    platform::installProgramTranslation(app, platform::builtInEnglish(QStringLiteral("zephyr")),
                                        platform::desktopLanguage());
    const TextLanguage language = textLanguage();
    QApplication::setStyle(new skin::ButtonStyle);  // before any window, so every push button gets it
    std::setlocale(LC_NUMERIC, "C");                // the media engine needs C number formatting
    QApplication::setQuitOnLastWindowClosed(false);
    platform::TerminationSignals terminationSignals;  // a signal caught now waits for the connection below
    settings::logSettingsProblems();
    commandbox::logCommandBoxProblems();

    // A start that is to play at once makes the media engine on a worker while
    // the windows are made here: the song then waits for neither.
    auto player = std::make_unique<player::LazyMediaPlayer>();
    if (commandbox::handOverPlays(commandbox::withoutQuotes(commandLine))) player->preload();

    // An installed copy writes under the user's data folder instead of beside itself.
    const auto folders = programFoldersFor(QCoreApplication::applicationDirPath().toStdString());
    app::ZephyrApp zephyr(folders,
                          {std::move(player), std::make_unique<tray::SystemTray>(platform::makeDesktopNotifications()),
                           std::make_unique<platform::DesktopLauncher>(), std::make_unique<platform::QtDialogs>(),
                           platform::makeDesktopInput(), std::make_unique<platform::HeapTrim>(),
                           platform::makeDesktopApplicationCatalog()});
    // A logout, a shutdown or `kill` ends the program as its tray menu's exit does.
    QObject::connect(&terminationSignals, &platform::TerminationSignals::received, &zephyr,
                     &app::ZephyrApp::exitProgram);
    zephyr.listen(*socketPath);
    guard.reset();

    // The box shows first; what its first frame does not need follows once it
    // is up, Qt's own dialog texts before the rest of the start (which may
    // show a message), the media controls' bus service after it.
    QTimer::singleShot(0, &app, [&app, language] { platform::installQtTranslations(app, language); });
    zephyr.start(commandLine);
    QTimer::singleShot(0, &zephyr, [&zephyr] { zephyr.publishMpris(QDBusConnection::sessionBus()); });
    return app.exec();
}
