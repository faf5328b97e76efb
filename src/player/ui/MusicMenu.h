// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Music" menu that opens from the player window's icon. Its items are
// found by their object names; the program hears of a choice through the
// signals. The menu itself only enables the two list-saving items on each
// opening.
#include <QMenu>
#include <functional>
#include <string>

namespace zephyr::player::ui {

class MusicMenu : public QMenu {
    Q_OBJECT
public:
    // currentUrl gives the player's address at the moment the menu opens.
    explicit MusicMenu(std::function<std::string()> currentUrl, QWidget* parent = nullptr);

    // The opening rule: the two list-saving items are enabled only while the
    // player's address is a playlist address.
    void enableItems();

signals:
    void openChosen();
    void openUrlChosen();
    void saveAsChosen();
    void savePlaylistChosen();
    void saveAsPlaylistChosen();
    void openBoxChosen();
    void showLyricsChosen();
    void showPlaylistChosen();

private:
    QAction* item(const char* name, const QString& caption, const char* shortcutText, void (MusicMenu::*chosen)());

    std::function<std::string()> currentUrl_;
    QAction* savePlaylist_;
    QAction* saveAsPlaylist_;
};

}  // namespace zephyr::player::ui
