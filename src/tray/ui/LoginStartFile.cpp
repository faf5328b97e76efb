// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/LoginStartFile.h"

#include "settings/AtomicFile.h"
#include "tray/LoginStart.h"
#include "tray/ui/TrayLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <system_error>

namespace zephyr::tray {

namespace {
// An entry is a few lines; anything larger is not one we wrote.
constexpr std::size_t kEntryBytesAtMost = 64 * 1024;

// An unset variable gives a null pointer, which must not reach the std::string constructor; unset
// and empty look the same to callers.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::filesystem::path loginStartFile() { return loginStartEntryPath(env("XDG_CONFIG_HOME"), env("HOME")); }

std::string thisExecutable() {
    // canonicalFilePath() gives an empty string when the file does not exist, for instance when
    // the program was moved or deleted while running. loginStartIsOn() then answers false and
    // setLoginStart() refuses to write.
    const QString path = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return path.toStdString();
}

bool loginStartIsOn(const std::string& executable) {
    const auto text = settings::readWholeFile(loginStartFile(), kEntryBytesAtMost);
    return text && entryStartsProgram(*text, executable);
}

bool setLoginStart(bool on, const std::string& executable) {
    const auto file = loginStartFile();
    std::error_code ec;
    if (!on) {
        // Removing a file that is not there sets no error, so switching off twice still succeeds.
        std::filesystem::remove(file, ec);
        if (ec) qCWarning(lcTray) << "the autostart entry could not be removed:" << ec.message().c_str();
        return !ec;
    }
    if (executable.empty()) {
        qCWarning(lcTray) << "the autostart entry was not written: the running executable is unknown";
        return false;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string problem;
    // A folder error skips the write and leaves problem empty, which is why the message below
    // takes its reason from ec first. A folder that already exists is no error.
    if (ec || !settings::replaceFileAtomically(file, loginStartEntryText(executable), &problem)) {
        qCWarning(lcTray) << "the autostart entry could not be written:"
                          << (ec ? ec.message().c_str() : problem.c_str());
        return false;
    }
    return true;
}

}  // namespace zephyr::tray
