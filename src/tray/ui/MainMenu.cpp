// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/MainMenu.h"

#include "player/ui/CommandWiring.h"
#include "tray/ui/LoginStartFile.h"

#include <QSignalBlocker>
#include <map>

namespace zephyr::tray {

// Builds the tray menu and turns its clicks into signals, with the check marks kept behind a map
// from Check to mark. A click on such an item is undone first and then announced through
// toggled(); the receiver reads the old mark and sets the new one through checkMark(). The login
// item stands apart: it has no Check value, and it reads and writes the autostart entry itself.
struct MainMenu::Marks {
    std::map<Check, std::unique_ptr<player::ui::ActionCheckMark>> byItem;
};

// marks_ must exist before the body runs, because checkItem() stores into it.
MainMenu::MainMenu(QWidget* parent) : QMenu(QStringLiteral("SysPopup"), parent), marks_(std::make_unique<Marks>()) {
    setObjectName(QStringLiteral("mSysPopup"));
    connect(item(*this, "mShow", tr("打开 Zephyr")), &QAction::triggered, this, &MainMenu::showBoxChosen);
    connect(item(*this, "OpenPlayer", tr("打开 Music Player")), &QAction::triggered, this, &MainMenu::openPlayerChosen);
    addSeparator()->setObjectName(QStringLiteral("mSep1"));
    connect(item(*this, "Bluebird", tr("打开 青鸟")), &QAction::triggered, this, &MainMenu::newsChosen);
    addSeparator()->setObjectName(QStringLiteral("mSep2"));

    QMenu* settingsMenu = addMenu(tr("软件设置"));
    settingsMenu->setObjectName(QStringLiteral("Setting"));
    QMenu* playingMenu = settingsMenu->addMenu(tr("音乐播放"));
    playingMenu->setObjectName(QStringLiteral("PlayMode"));
    checkItem(*playingMenu, "RPlay", tr("重复播放"), Check::Repeat);
    checkItem(*playingMenu, "RndPlay", tr("随机播放"), Check::Shuffle);
    checkItem(*playingMenu, "electricity", tr("省电模式"), Check::PowerSaving);
    QMenu* otherMenu = settingsMenu->addMenu(tr("其它设置"));
    otherMenu->setObjectName(QStringLiteral("FormSet"));
    checkItem(*otherMenu, "FormTop", tr("窗口置顶"), Check::StayOnTop);
    checkItem(*otherMenu, "UpSpeed", tr("开启加速"), Check::MemoryTrim);
    connect(item(*settingsMenu, "Skin", tr("皮肤设置")), &QAction::triggered, this, &MainMenu::skinsChosen);
    connect(item(*settingsMenu, "ClearHistory", tr("清除输入记录")), &QAction::triggered, this,
            &MainMenu::clearHistoryChosen);
    addLoginStartItem(*settingsMenu);

    QMenu* helpMenu = addMenu(tr("帮助中心"));
    helpMenu->setObjectName(QStringLiteral("HelpCenter"));
    connect(item(*helpMenu, "Help", tr("帮助文档")), &QAction::triggered, this, &MainMenu::helpChosen);
    connect(item(*helpMenu, "SiteUrl", tr("云杉小站")), &QAction::triggered, this, &MainMenu::siteChosen);
    connect(item(*helpMenu, "mabout", tr("关于Zephyr...")), &QAction::triggered, this, &MainMenu::aboutChosen);
    addSeparator()->setObjectName(QStringLiteral("mSep3"));
    connect(item(*this, "mExit", tr("退出程序")), &QAction::triggered, this, &MainMenu::exitChosen);
}

// Defined here, where Marks is complete, since the unique_ptr has to delete it.
MainMenu::~MainMenu() = default;

QAction* MainMenu::item(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MainMenu::checkItem(QMenu& menu, const char* name, const QString& caption, Check which) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    marks_->byItem[which] = std::make_unique<player::ui::ActionCheckMark>(*action);
    // triggered comes from a user's choice and not from setChecked(), so putting the mark back
    // does not call this again.
    connect(action, &QAction::triggered, this, [this, action, which](bool checkedNow) {
        // Qt has already flipped the mark; the toggle decides from the one before.
        {
            // The blocker ends with the braces, before toggled() goes out, so a change the
            // receiver makes to the action is signalled as usual. With the mark off, a click
            // arrives with checkedNow true, the mark goes back to off, and the receiver finds it
            // off.
            const QSignalBlocker quiet(action);
            action->setChecked(!checkedNow);
        }
        emit toggled(which);
    });
}

void MainMenu::addLoginStartItem(QMenu& menu) {
    QAction* action = item(menu, "LoginStart", tr("登录时启动"));
    action->setCheckable(true);
    const auto showState = [action] {
        const QSignalBlocker quiet(action);
        action->setChecked(loginStartIsOn(thisExecutable()));
    };
    showState();
    // The entry can change outside the program (another copy, the desktop's
    // own settings): the mark is read from it each time the submenu opens.
    connect(&menu, &QMenu::aboutToShow, action, showState);
    // The mark Qt has just flipped is ignored: the entry on disk decides the new state. Reading it
    // again afterwards means a failed write or removal shows the state that really holds.
    connect(action, &QAction::triggered, action, [showState] {
        const std::string executable = thisExecutable();
        setLoginStart(!loginStartIsOn(executable), executable);
        showState();
    });
}

// at() throws for a value without an item. The constructor makes one for each Check value, so a
// new value needs its own checkItem() call.
player::commands::CheckMark& MainMenu::checkMark(Check which) { return *marks_->byItem.at(which); }

}  // namespace zephyr::tray
