// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin chooser "皮肤设置": one tile (picture and name) per skin on offer;
// a click applies the tile's skin. The tile area scrolls when the skins fill
// more rows than the window shows. From the keyboard the arrow keys move
// between tiles, Enter applies the tile in focus and Escape closes.
#include "skin/SkinCatalog.h"

#include <QPixmap>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace zephyr::skin {

class SkinChooser : public QWidget {
    Q_OBJECT
public:
    explicit SkinChooser(std::vector<SkinEntry> skins, QWidget* parent = nullptr);

    static constexpr int kWidthTwips = 6615;
    static constexpr int kHeightTwips = 4080;

signals:
    // The tile's "AppExe": the skin name to make current.
    void skinChosen(const std::string& skinName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Tile {
        SkinEntry entry;
        QLabel* picture = nullptr;
        QLabel* title = nullptr;
        QPixmap normal;
        QPixmap hover;
        bool pressed = false;
    };
    void addTile(SkinEntry entry, const TilePlace& place, std::size_t index);
    Tile* tileOf(QObject* widget);
    void press(Tile& tile);
    void release(Tile& tile, bool onPicture, bool click);
    void showNormalPictures();
    void apply(Tile& tile, bool byPicture);
    bool tileKey(Tile& tile, const QKeyEvent& key);

    QScrollArea* scroll_ = nullptr;
    QWidget* area_ = nullptr;
    std::vector<Tile> tiles_;
    std::size_t columns_ = 1;  // tiles in a full row, for moving up and down
};

}  // namespace zephyr::skin
