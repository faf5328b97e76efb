/*
 * Shows the program's icon in the desktop tray through one QSystemTrayIcon, made on the first add
 * and kept until remove. Balloons need that icon and are dropped without it. Texts are shortened
 * to the byte limits of Tray.h before they reach Qt, and clicks are passed on to the press
 * callbacks.
 */
#include "tray/SystemTray.h"

#include "text/Utf8.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace zephyr::tray {

namespace {
// The limit counts UTF-8 bytes, so it is applied before the conversion to QString, and whole
// characters are kept.
QString cut(std::string_view text, std::size_t bytes) {
    return QString::fromStdString(text::cutToBytes(text, bytes));
}
}  // namespace

SystemTray::SystemTray(QObject* parent) : QObject(parent) {}

SystemTray::~SystemTray() { remove(); }

void SystemTray::add(const std::string& iconFile, std::string_view tip) {
    if (!icon_) {
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && onLeftPress) onLeftPress();
            if (reason == QSystemTrayIcon::Context && onRightPress) onRightPress();
        });
    } else {
        icon_->hide();  // hide and show again: re-docks an icon the tray has lost
    }
    icon_->setIcon(QIcon(QString::fromStdString(iconFile)));
    icon_->setToolTip(cut(tip, kTipBytes));
    icon_->show();
}

void SystemTray::balloon(std::string_view title, std::string_view text, BalloonIcon icon) {
    if (!icon_) return;
    QSystemTrayIcon::MessageIcon kind = QSystemTrayIcon::NoIcon;
    switch (icon) {
    case BalloonIcon::Information: kind = QSystemTrayIcon::Information; break;
    case BalloonIcon::Warning: kind = QSystemTrayIcon::Warning; break;
    case BalloonIcon::Error: kind = QSystemTrayIcon::Critical; break;
    case BalloonIcon::None: break;
    }
    icon_->showMessage(cut(title, kBalloonTitleBytes), cut(text, kBalloonTextBytes), kind);
}

void SystemTray::remove() {
    if (!icon_) return;
    icon_->hide();
    // Clearing the pointer after the delete lets a later add build a new icon and makes a second
    // remove harmless.
    delete icon_;
    icon_ = nullptr;
}

}  // namespace zephyr::tray
