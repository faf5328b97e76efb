// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon's menu "SysPopup": the windows, the settings with their check
// marks, help, and exit. Its items are found by their object names; the
// program hears of a choice through the signals and sets the marks through
// checkMark(), so the items themselves stay inside.
#include "player/commands/CheckMark.h"

#include <QMenu>
#include <memory>

namespace zephyr::tray {

class MainMenu : public QMenu {
    Q_OBJECT
public:
    // The items that carry a check mark.
    enum class Check { Repeat, Shuffle, PowerSaving, StayOnTop, MemoryTrim };

    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    // A click does not move the mark by itself: each toggle decides from the
    // mark as it was and sets it here.
    player::commands::CheckMark& checkMark(Check which);

signals:
    void showBoxChosen();
    void openPlayerChosen();
    void newsChosen();
    void toggled(zephyr::tray::MainMenu::Check which);
    void skinsChosen();
    // The box's list forgets the lines confirmed and the rows chosen.
    void clearHistoryChosen();
    void helpChosen();
    void siteChosen();
    void aboutChosen();
    void exitChosen();

private:
    QAction* item(QMenu& menu, const char* name, const QString& caption);
    void checkItem(QMenu& menu, const char* name, const QString& caption, Check which);
    // "登录时启动": its mark is whether the autostart entry starts this copy.
    void addLoginStartItem(QMenu& menu);

    struct Marks;
    std::unique_ptr<Marks> marks_;
};

}  // namespace zephyr::tray
