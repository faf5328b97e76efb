// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessLauncher.h"

#include "core/process/LaunchArgv.h"
#include "platform/process/ProcessLog.h"
#include "text/Utf8.h"

#include <QProcess>
#include <QStringList>

namespace zephyr::platform {

namespace {

// The launch as a log line names it.
QString describe(const LaunchEffect& effect) {
    return std::visit(
        [](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, RunCommandLineEffect>)
                return "command line " + QString::fromStdString(e.commandLine);
            else if constexpr (std::is_same_v<T, OpenPathEffect>) return "open " + QString::fromStdString(e.path);
            else if constexpr (std::is_same_v<T, OpenHelpEffect>) return "help text " + QString::fromStdString(e.path);
            else if constexpr (std::is_same_v<T, RegisterComponentEffect>)
                return "register " + QString::fromStdString(e.path);
            else if constexpr (std::is_same_v<T, StartProgramEffect>)
                return "program " + QString::fromStdString(e.path);
            else if constexpr (std::is_same_v<T, LaunchApplicationEffect>)
                return "application " + QString::fromStdString(e.desktopFile);
            else return "console file " + QString::fromStdString(e.path);
        },
        effect);
}

bool notStarted(const LaunchEffect& effect, const std::string& why) {
    qCWarning(lcProcess).noquote() << "nothing started for" << describe(effect) << "-" << QString::fromStdString(why);
    return false;
}

}  // namespace

bool DetachedProcessLauncher::run(const LaunchEffect& effect) {
    std::string why;
    const auto argv = process::launchArgv(effect, process::CommandLineContext::fromEnvironment(), &why);
    if (!argv) return notStarted(effect, why.empty() ? "no program to run it" : why);
    QStringList arguments;
    for (const auto& word : *argv) {
        // Qt carries arguments as UTF-16; bytes that are not UTF-8 would arrive
        // changed, and a program run with other arguments than asked is worse
        // than one not run.
        if (!text::isValidUtf8(word)) return notStarted(effect, "an argument is not UTF-8");
        arguments << QString::fromStdString(word);
    }
    // The first word is already the program's full path, found on PATH.
    const QString program = arguments.takeFirst();
    if (!QProcess::startDetached(program, arguments)) return notStarted(effect, "the program did not start");
    return true;
}

}  // namespace zephyr::platform
