// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/ui/QtDialogs.h"

#include "platform/dialogs/FileFilter.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <algorithm>

namespace zephyr::platform {

namespace {
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
}  // namespace

void QtDialogs::information(std::string_view title, std::string_view text) {
    // A message already on screen says it all: opening it again inside its own
    // modal loop would only stack boxes (and stack frames) without end.
    std::pair<std::string, std::string> message{title, text};
    if (std::find(openMessages_.begin(), openMessages_.end(), message) != openMessages_.end()) return;
    openMessages_.push_back(message);
    QMessageBox box(QMessageBox::Information, q(title), q(text), QMessageBox::Ok);
    box.setObjectName("ZephyrMessage");
    box.exec();
    openMessages_.erase(std::find(openMessages_.begin(), openMessages_.end(), message));
}

std::optional<std::string> QtDialogs::askText(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
    QInputDialog dialog;
    dialog.setObjectName("ZephyrInput");
    dialog.setWindowTitle(q(title));
    dialog.setLabelText(q(prompt));
    dialog.setTextValue(q(initial));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::vector<std::string> QtDialogs::openFiles(std::string_view title, std::string_view filter, bool multiple,
                                              OpenKind kind) {
    const auto last = lastFolders_.find(kind);
    const std::filesystem::path start = startFolder(
        kind, last == lastFolders_.end() ? std::nullopt : std::optional(last->second),
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString(), QDir::homePath().toStdString());
    QFileDialog dialog(nullptr, q(title), QString::fromStdString(start.string()),
                       QString::fromStdString(toQtFilter(filter)));
    dialog.setObjectName("ZephyrOpen");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    std::vector<std::string> chosen;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& f : dialog.selectedFiles()) chosen.push_back(f.toStdString());
    // The next one starts where this one was left: the chosen file's folder (a
    // path typed whole does not move the dialog's view), else the folder shown.
    lastFolders_[kind] = chosen.empty() ? std::filesystem::path(dialog.directory().absolutePath().toStdString())
                                        : std::filesystem::path(chosen.front()).parent_path();
    return chosen;
}

std::string QtDialogs::saveFile(std::string_view fileName, std::string_view filter) {
    QFileDialog dialog(nullptr, QString(), QString(), QString::fromStdString(toQtFilter(filter)));
    dialog.setObjectName("ZephyrSave");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(q(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string(fileName);
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace zephyr::platform
