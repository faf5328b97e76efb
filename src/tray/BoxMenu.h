#pragma once
// The command box's popup menu "Zephyr": the four mode toggles and the player.
#include <QMenu>

namespace zephyr::tray {

class BoxMenu : public QMenu {
    Q_OBJECT
public:
    explicit BoxMenu(QWidget* parent = nullptr);

    QAction* Baidu;
    QAction* Google;
    QAction* RunCommand;
    QAction* MuiscMode;
    QAction* OpenMusic;
};

}  // namespace zephyr::tray
