#include "tray/BoxMenu.h"

namespace zephyr::tray {

namespace {
// The shortcut is shown beside the caption only: the keys themselves act
// through the box's key table.
QAction* item(QMenu* menu, const char* name, const char* caption, const char* keys) {
    QAction* a = menu->addAction(QString::fromUtf8(caption) + '\t' + QString::fromUtf8(keys));
    a->setObjectName(name);
    return a;
}
}  // namespace

BoxMenu::BoxMenu(QWidget* parent) : QMenu("Zephyr", parent) {
    setObjectName("mZephyr");
    Baidu = item(this, "Baidu", "百度搜索", "Ctrl+B");
    Google = item(this, "Google", "谷歌搜索", "Ctrl+G");
    RunCommand = item(this, "RunCommand", "运行命令", "Ctrl+R");
    MuiscMode = item(this, "MuiscMode", "网络音乐", "Ctrl+N");
    addSeparator()->setObjectName("mSep5");
    OpenMusic = item(this, "OpenMusic", "打开 Music Player", "Ctrl+I");
}

}  // namespace zephyr::tray
