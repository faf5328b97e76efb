#pragma once
#include "tray/Tray.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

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

private:
    void showPendingBalloon();

    QSystemTrayIcon* icon_ = nullptr;
    // A balloon asked for before the tray has embedded the icon waits for it, so
    // it points at the icon rather than at a corner of the screen.
    struct Pending {
        QString title;
        QString text;
        int icon = 0;
    };
    std::optional<Pending> pending_;
    QTimer* waitForIcon_ = nullptr;
    int waitedMs_ = 0;
};

}  // namespace zephyr::tray
