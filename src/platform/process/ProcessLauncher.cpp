#include "platform/process/ProcessLauncher.h"

#include "platform/process/CommandLine.h"
#include "text/Utf8.h"

#include <QProcess>
#include <QStringList>

namespace zephyr::platform {

bool DetachedProcessLauncher::run(const RunEffect& effect) {
    const auto argv = process::translateCommandLine(effect.commandLine, process::CommandLineContext::fromEnvironment());
    if (!argv) return false;
    QStringList arguments;
    for (const auto& word : *argv) {
        // Qt carries arguments as UTF-16; bytes that are not UTF-8 would arrive
        // changed, and a program run with other arguments than asked is worse
        // than one not run.
        if (!text::isValidUtf8(word)) return false;
        arguments << QString::fromStdString(word);
    }
    // The first word is already the program's full path, found on PATH.
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

}  // namespace zephyr::platform
