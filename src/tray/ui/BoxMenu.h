// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command box's popup menu "Zephyr": the four mode toggles and the player.
// Its items are found by their object names; the program hears of a choice
// through the signals.
#include <QMenu>

namespace zephyr::tray {

class BoxMenu : public QMenu {
    Q_OBJECT
public:
    explicit BoxMenu(QWidget* parent = nullptr);

signals:
    void baiduModeChosen();
    void googleModeChosen();
    void runModeChosen();
    void musicModeChosen();
    void openPlayerChosen();
};

}  // namespace zephyr::tray
