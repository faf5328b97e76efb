#pragma once
#include "tray/Tray.h"

#include <QObject>
#include <functional>

class QSystemTrayIcon;

namespace zephyr::tray {

// The tray icon on the desktop's system tray.
class SystemTray : public QObject, public Tray {
    Q_OBJECT
public:
    explicit SystemTray(QObject* parent = nullptr);
    ~SystemTray() override;

    void add(const std::string& iconFile, std::string_view tip) override;
    void balloon(std::string_view title, std::string_view text, BalloonIcon icon) override;
    void remove() override;

    // Presses on the icon: left brings up the box, right opens the main menu.
    std::function<void()> onLeftPress;
    std::function<void()> onRightPress;

private:
    QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace zephyr::tray
