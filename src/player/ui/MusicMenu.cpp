#include "player/ui/MusicMenu.h"

#include "player/ui/PlayerWindowRules.h"

namespace zephyr::player::ui {

MusicMenu::MusicMenu(std::function<std::string()> currentUrl, QWidget* parent)
    : QMenu(QStringLiteral("Music"), parent), currentUrl_(std::move(currentUrl)) {
    setObjectName(QStringLiteral("mMusic"));
    open_ = item("Open", "打开(O)...", "Ctrl+O");
    openMusicUrl_ = item("OpenMusicURL", "打开URL(U)...", "Ctrl+U");
    saveAs_ = item("SaveAs", "另存为(V)...", "Ctrl+S");
    savePlaylist_ = item("SavePlaylist", "保存正在播放的列表(S)", nullptr);
    saveAsPlaylist_ = item("SaveAsPlaylist", "将正在播放的列表另存为(A)...", nullptr);
    addSeparator()->setObjectName(QStringLiteral("mSep4"));
    openRun_ = item("OpenRun", "打开 Zephyr", "Ctrl+X");
    showLrc_ = item("showLRC", "打开LRC歌词", "Ctrl+L");
    connect(this, &QMenu::aboutToShow, this, &MusicMenu::enableItems);
}

// The shortcut is only shown beside the caption: the keys reach these commands
// through the lyrics window, and in the command box they mean other things.
QAction* MusicMenu::item(const char* name, const char* caption, const char* shortcutText) {
    QString text = QString::fromUtf8(caption);
    if (shortcutText) text += QLatin1Char('\t') + QString::fromLatin1(shortcutText);
    QAction* action = addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MusicMenu::enableItems() {
    const bool list = isPlaylistAddress(currentUrl_ ? currentUrl_() : std::string());
    savePlaylist_->setEnabled(list);
    saveAsPlaylist_->setEnabled(list);
}

}  // namespace zephyr::player::ui
