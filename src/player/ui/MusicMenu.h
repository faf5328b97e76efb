#pragma once
// The "Music" menu that opens from the player window's icon. Its items are
// connected by the playlist commands and the command box; the menu itself only
// enables the two list-saving items on each opening.
#include <QMenu>
#include <functional>
#include <string>

namespace zephyr::player::ui {

class MusicMenu : public QMenu {
    Q_OBJECT
public:
    // currentUrl gives the control's URL at the moment the menu opens.
    explicit MusicMenu(std::function<std::string()> currentUrl, QWidget* parent = nullptr);

    QAction* Open() const { return open_; }
    QAction* OpenMusicURL() const { return openMusicUrl_; }
    QAction* SaveAs() const { return saveAs_; }
    QAction* SavePlaylist() const { return savePlaylist_; }
    QAction* SaveAsPlaylist() const { return saveAsPlaylist_; }
    QAction* OpenRun() const { return openRun_; }
    QAction* showLRC() const { return showLrc_; }

    // The opening rule: the two list-saving items are enabled only while the
    // control's URL is a playlist address.
    void enableItems();

private:
    QAction* item(const char* name, const char* caption, const char* shortcutText);

    std::function<std::string()> currentUrl_;
    QAction* open_;
    QAction* openMusicUrl_;
    QAction* saveAs_;
    QAction* savePlaylist_;
    QAction* saveAsPlaylist_;
    QAction* openRun_;
    QAction* showLrc_;
};

}  // namespace zephyr::player::ui
