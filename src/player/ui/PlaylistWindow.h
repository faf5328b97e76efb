// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The playlist window: the working playlist beside the player, the playing
// entry marked, each entry's title and length as the engine reaches them, in
// the skin's colours. Double click or Enter plays an entry, Delete removes the
// selected ones, a drag moves them, files or folders dropped on it are added
// (by the player's drop rules) and a filter line finds entries by name. Every
// change is written to the working playlist file at once, in one step, and
// reaches the player while it plays that list.
#include "skin/SkinLoading.h"

#include <QListView>
#include <QWidget>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

class QLineEdit;

namespace zephyr::settings {
class Options;
}

namespace zephyr::player {
class PlayerSession;
}

namespace zephyr::player::ui {

class PlaylistModel;

// The list itself: drags of its own rows move them, dropped files are handed on.
class PlaylistView : public QListView {
    Q_OBJECT
public:
    explicit PlaylistView(QWidget* parent = nullptr);
    // The type of a drag of this view's own rows.
    static QString rowsMimeType();

signals:
    void filesDropped(const std::vector<std::string>& paths);
    // Rows dragged to stand before row `before` (the row count: the end).
    void rowsDragged(const std::vector<int>& rows, int before);
    void playChosen(int row);
    void removeChosen();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // An empty list says why it is empty and how to fill it.
    void paintEvent(QPaintEvent* event) override;
};

class PlaylistWindow : public QWidget {
    Q_OBJECT
public:
    PlaylistWindow(PlayerSession& player, settings::Options& options, std::filesystem::path workingPlaylist,
                   QWidget* parent = nullptr);
    ~PlaylistWindow() override;

    // Reads the working playlist file again (another part rewrote it).
    void reload();
    // With no stored place of its own: just above `player`, or left of it
    // where there is no room above.
    void placeBeside(const QRect& player);
    // Normal state, shown, in front.
    void showWindow();

    // The skin's text colour on the average colour of its background.
    void applySkin(const skin::SkinLook& look);
    // The box's opacity value and the stored stay-on-top setting.
    void applyOpacity(const std::string& opacityValue);
    void applyStayOnTop();

    PlaylistModel& model() { return *model_; }
    PlaylistView& view() { return *view_; }

protected:
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void followPlayer();
    void write();
    void moveDragged(const std::vector<int>& rows, int before);
    void storePlace();

    PlayerSession& player_;
    settings::Options& options_;
    std::filesystem::path workingPlaylist_;
    PlaylistModel* model_;
    PlaylistView* view_;
    QLineEdit* filter_;
    // The player's frame the first place was taken beside, kept while the
    // window manager may still add its frame to this window's size.
    std::optional<QRect> besidePlayer_;
};

}  // namespace zephyr::player::ui
