// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/ui/BoxMenu.h"

namespace zephyr::tray {

BoxMenu::BoxMenu(QWidget* parent) : QMenu("Zephyr", parent) {
    setObjectName("mZephyr");
    // The shortcut is shown beside the caption only: the keys themselves act
    // through the box's key table.
    const auto item = [this](const char* name, const QString& caption, const char* keys, void (BoxMenu::*chosen)()) {
        QAction* a = addAction(caption + '\t' + QString::fromUtf8(keys));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, chosen);
    };
    item("Baidu", tr("百度搜索"), "Ctrl+B", &BoxMenu::baiduModeChosen);
    item("Google", tr("谷歌搜索"), "Ctrl+G", &BoxMenu::googleModeChosen);
    item("RunCommand", tr("运行命令"), "Ctrl+R", &BoxMenu::runModeChosen);
    item("MuiscMode", tr("网络音乐"), "Ctrl+N", &BoxMenu::musicModeChosen);
    addSeparator()->setObjectName("mSep5");
    item("OpenMusic", tr("打开 Music Player"), "Ctrl+I", &BoxMenu::openPlayerChosen);
}

}  // namespace zephyr::tray
