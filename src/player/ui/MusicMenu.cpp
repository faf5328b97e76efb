// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/MusicMenu.h"

#include "player/PlayerWindowRules.h"

namespace zephyr::player::ui {

MusicMenu::MusicMenu(std::function<std::string()> currentUrl, QWidget* parent)
    : QMenu(QStringLiteral("Music"), parent), currentUrl_(std::move(currentUrl)) {
    setObjectName(QStringLiteral("mMusic"));
    item("Open", tr("打开(O)..."), "Ctrl+O", &MusicMenu::openChosen);
    item("OpenMusicURL", tr("打开URL(U)..."), "Ctrl+U", &MusicMenu::openUrlChosen);
    item("SaveAs", tr("另存为(V)..."), "Ctrl+S", &MusicMenu::saveAsChosen);
    savePlaylist_ = item("SavePlaylist", tr("保存正在播放的列表(S)"), nullptr, &MusicMenu::savePlaylistChosen);
    saveAsPlaylist_ =
        item("SaveAsPlaylist", tr("将正在播放的列表另存为(A)..."), nullptr, &MusicMenu::saveAsPlaylistChosen);
    // Ours, among the player's own items, so the items of the main menu stay last.
    item("showPlayList", tr("播放列表"), "Ctrl+Shift+L", &MusicMenu::showPlaylistChosen);
    addSeparator()->setObjectName(QStringLiteral("mSep4"));
    item("OpenRun", tr("打开 Zephyr"), "Ctrl+X", &MusicMenu::openBoxChosen);
    item("showLRC", tr("打开LRC歌词"), "Ctrl+L", &MusicMenu::showLyricsChosen);
    connect(this, &QMenu::aboutToShow, this, &MusicMenu::enableItems);
}

// The shortcut is only shown beside the caption: the keys reach these commands
// through the lyrics window, and in the command box they mean other things.
QAction* MusicMenu::item(const char* name, const QString& caption, const char* shortcutText,
                         void (MusicMenu::*chosen)()) {
    QString text = caption;
    if (shortcutText) text += QLatin1Char('\t') + QString::fromLatin1(shortcutText);
    QAction* action = addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, chosen);
    return action;
}

void MusicMenu::enableItems() {
    // Calling an empty std::function throws, so without one an empty address is tested instead.
    const bool list = isPlaylistAddress(currentUrl_ ? currentUrl_() : std::string());
    savePlaylist_->setEnabled(list);
    saveAsPlaylist_->setEnabled(list);
}

}  // namespace zephyr::player::ui
