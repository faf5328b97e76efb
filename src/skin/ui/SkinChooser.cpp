// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinChooser.h"

#include "core/Twips.h"
#include "core/UserText.h"
#include "skin/ui/SkinLog.h"
#include "skin/ui/SkinPictures.h"
#include "skin/ui/TwipsRect.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace zephyr::skin {

namespace {

// Builds a dialog of skin tiles and turns mouse and key input on them into skinChosen. The
// constructor places the tiles, each a picture label and a name label, and both labels send their
// events through eventFilter, which finds the tile and hands over to press, release or tileKey.
// Mouse and keyboard meet in apply, which emits the signal. A tile's pressed flag ties these
// together: while it is set the labels stand shifted and hover changes leave the picture alone, so
// a press has to be undone by release.
constexpr int kPressOffsetTwips = 20;

// The tile area's own picture: a calm light gradient the dark tile names read on.
class TileArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Spans the whole area, not just the visible part, so the shade changes as the area
        // scrolls.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
        g.setColorAt(1, QColor(0xDD, 0xE6, 0xF0));
        p.fillRect(rect(), g);
    }
};

// OtherFocusReason counts because tileKey passes it when an arrow key moves the focus. Clicks and
// window activation carry other reasons.
bool byKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason;
}

// A tile without pictures of its own: its name on a plain card.
QPixmap plainTilePicture(const QString& name, bool hover) {
    QPixmap pm(twipsToPixels(kTilePictureWidth), twipsToPixels(kTilePictureHeight));
    pm.fill(hover ? QColor(0xC8, 0xDC, 0xF4) : QColor(0xE4, 0xEA, 0xF2));
    QPainter p(&pm);
    p.setPen(QColor(0x70, 0x80, 0x90));
    // A one-pixel outline is drawn on the right and bottom edges of its rectangle plus one, so
    // without the adjustment those two sides would fall outside the picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(0x30, 0x40, 0x50));
    p.drawText(pm.rect().adjusted(2, 2, -2, -24), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    return pm;
}

}  // namespace

SkinChooser::SkinChooser(std::vector<SkinEntry> skins, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("SkinSet"));
    setWindowTitle(tr("皮肤设置"));
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Picture1"));
    scroll_->setGeometry(rect());
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The arrow keys move between tiles rather than scroll.
    scroll_->setFocusPolicy(Qt::NoFocus);
    area_ = new TileArea;
    area_->setMouseTracking(true);
    area_->installEventFilter(this);

    // The column count is the number of tiles level with the first one: if four of ten share its
    // top, columns_ is 4. With no skins the lambda never runs, so places[0] is not read, and max
    // keeps columns_ at 1.
    const auto places = tilePlaces(skins.size(), kWidthTwips);
    columns_ = std::max<std::size_t>(1, std::size_t(std::ranges::count_if(places, [&](const TilePlace& p) {
                                         return p.pictureTop == places[0].pictureTop;
                                     })));
    tiles_.reserve(skins.size());
    int bottom = 0;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        addTile(std::move(skins[i]), places[i], i);
        bottom = std::max(bottom, places[i].pictureTop + kTilePictureHeight);
    }
    if (tiles_.empty()) {
        auto* none = new QLabel(tr("没有可用的皮肤：skin 文件夹中没有带 skin.ini 的皮肤文件夹。"), area_);
        none->setObjectName(QStringLiteral("NoSkins"));
        none->setWordWrap(true);
        none->setAlignment(Qt::AlignCenter);
        none->setGeometry(rect().adjusted(20, 20, -20, -20));
    }
    // At least as high as the window, so the gradient fills it when there are few tiles; otherwise
    // it ends 150 twips below the lowest picture.
    area_->resize(width() - 2, std::max(height(), twipsToPixels(bottom + 150)));
    // The scroll area takes ownership of area_, and the labels go with it. It does not resize its
    // widget by default, so the size set above holds.
    scroll_->setWidget(area_);
    if (!tiles_.empty()) tiles_.front().picture->setFocus();

    if (const QScreen* screen = this->screen()) move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

void SkinChooser::addTile(SkinEntry entry, const TilePlace& place, std::size_t index) {
    Tile tile;
    const QString title = QString::fromStdString(translated(entry.title));
    // The folder name stands in for an empty title on the plain card and for screen readers.
    const QString name = title.isEmpty() ? QString::fromStdString(entry.folder) : title;
    const QString tip = QString::fromStdString(translated(entry.tip));
    // On a scaled screen a tile's double-size twin when it has one; the label
    // smooths whatever it has to scale.
    const bool scaled = devicePixelRatioF() > 1.0;
    // The double wins on a scaled screen, then the plain picture, then the drawn card. The hover
    // picture is chosen separately by the same order, so a tile may mix a skin picture with a
    // card.
    tile.normal = scaled && entry.normal2x ? toDoublePixmap(*entry.normal2x)
                  : entry.normal           ? toPixmap(*entry.normal)
                                           : plainTilePicture(name, false);
    tile.hover = scaled && entry.hover2x ? toDoublePixmap(*entry.hover2x)
                 : entry.hover           ? toPixmap(*entry.hover)
                                         : plainTilePicture(name, true);
    for (const std::string& broken : entry.brokenDoubles)
        qCWarning(lcSkin).noquote()
            << "double-size picture" << QString::fromStdString(broken) << "of skin"
            << QString::fromStdString(entry.folder)
            << "does not decode or is not twice its plain picture's size; the plain one is used";

    tile.picture = new QLabel(area_);
    tile.picture->setObjectName(QStringLiteral("AppImg%1").arg(index));
    tile.picture->setGeometry(twipsRect(place.pictureLeft, place.pictureTop, kTilePictureWidth, kTilePictureHeight));
    tile.picture->setScaledContents(true);
    tile.picture->setPixmap(tile.normal);
    tile.picture->setToolTip(tip);
    tile.picture->setAccessibleName(name);
    tile.picture->setAccessibleDescription(tip);
    tile.picture->setFocusPolicy(Qt::StrongFocus);
    // The hover look depends on MouseMove events, which a label without tracking gets only while a
    // button is held.
    tile.picture->setMouseTracking(true);
    tile.picture->installEventFilter(this);

    // Takes title, not name, so a skin without a title has an empty caption here.
    tile.title = new QLabel(title, area_);
    tile.title->setObjectName(QStringLiteral("AppTitle%1").arg(index));
    tile.title->setGeometry(twipsRect(place.titleLeft, place.titleTop, kTileTitleWidth, kTileTitleHeight));
    tile.title->setAlignment(Qt::AlignCenter);
    tile.title->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("微软雅黑"));  // not translated: font family
    font.setPointSize(9);
    tile.title->setFont(font);
    setTextColour(*tile.title, 0x202020);
    tile.title->setToolTip(tip);
    tile.title->installEventFilter(this);
    // Where the two labels overlap, the name is on top and gets the mouse events.
    tile.title->raise();

    // Moved only now, as the lines above still read entry; apply needs its appExe later.
    tile.entry = std::move(entry);
    tiles_.push_back(std::move(tile));
}

// The pointer leads into tiles_ and holds only as long as the vector does not grow. Null means the
// object is neither label of a tile.
SkinChooser::Tile* SkinChooser::tileOf(QObject* widget) {
    for (Tile& t : tiles_)
        if (t.picture == widget || t.title == widget) return &t;
    return nullptr;
}

// Skips a pressed tile but also resets one that is lit by keyboard focus.
void SkinChooser::showNormalPictures() {
    for (Tile& t : tiles_)
        if (!t.pressed) t.picture->setPixmap(t.normal);
}

void SkinChooser::press(Tile& tile) {
    // A second mouse button going down during a press must not shift the labels twice, since
    // release moves them back once.
    if (tile.pressed) return;
    tile.pressed = true;
    tile.picture->setPixmap(tile.normal);
    const QPoint by(twipsToPixels(kPressOffsetTwips), twipsToPixels(kPressOffsetTwips));
    tile.picture->move(tile.picture->pos() + by);
    tile.title->move(tile.title->pos() + by);
}

void SkinChooser::release(Tile& tile, bool onPicture, bool click) {
    // After two buttons were held, the first release ends the press and the second one stops here,
    // so the labels are not moved back too far.
    if (!tile.pressed) return;
    tile.pressed = false;
    // Back to its place wherever the button came up.
    const QPoint by(twipsToPixels(kPressOffsetTwips), twipsToPixels(kPressOffsetTwips));
    tile.picture->move(tile.picture->pos() - by);
    tile.title->move(tile.title->pos() - by);
    tile.picture->setPixmap(tile.hover);
    // Comes last, so the slots of skinChosen run with the tile back in place and no longer
    // pressed.
    if (click) apply(tile, onPicture);
}

void SkinChooser::apply(Tile& tile, bool byPicture) {
    // Chosen by its picture the caption names the skin; by its name it stays.
    if (byPicture) setWindowTitle(tr("皮肤设置") + tr(" - 当前皮肤：") + tile.title->text());
    emit skinChosen(tile.entry.appExe);
}

bool SkinChooser::tileKey(Tile& tile, const QKeyEvent& key) {
    // The index comes from the address, so tile must be an element of tiles_ and not a copy.
    const auto at = std::size_t(&tile - tiles_.data());
    std::size_t to = at;
    // With ten tiles in four columns, Up from tile 5 goes to 1 and Down to 9. Down from 7 would be
    // 11, so the focus stays. Left and Right run on across row ends: Right from 3 goes to 4.
    switch (key.key()) {
    case Qt::Key_Left: to = at > 0 ? at - 1 : at; break;
    case Qt::Key_Right: to = at + 1 < tiles_.size() ? at + 1 : at; break;
    case Qt::Key_Up: to = at >= columns_ ? at - columns_ : at; break;
    case Qt::Key_Down: to = at + columns_ < tiles_.size() ? at + columns_ : at; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: apply(tile, true); return true;
    // Other keys travel on through the parents, which is how Escape pressed on a tile reaches
    // keyPressEvent.
    default: return false;
    }
    QLabel* picture = tiles_[to].picture;
    // The reason matters: byKeyboard accepts it, so the FocusIn that follows shows the hover
    // picture.
    picture->setFocus(Qt::OtherFocusReason);
    scroll_->ensureWidgetVisible(picture);
    // An arrow key is used up even at the edge, where the focus stays put; passed on, it would
    // scroll the area.
    return true;
}

void SkinChooser::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SkinChooser::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == area_) {
        // Moves over a tile are consumed further down, so one seen here is over the space between
        // tiles and no tile is under the mouse.
        if (type == QEvent::MouseMove) showNormalPictures();
        return QWidget::eventFilter(watched, event);
    }
    Tile* tile = tileOf(watched);
    if (!tile) return QWidget::eventFilter(watched, event);
    const bool onPicture = watched == tile->picture;
    switch (type) {
    case QEvent::KeyPress:
        if (tileKey(*tile, *static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A tile reached by the keyboard looks as under the mouse; the window
        // coming and going or a click leaves the pictures to the mouse.
        if (onPicture && !tile->pressed && byKeyboard(static_cast<QFocusEvent*>(event)->reason()))
            tile->picture->setPixmap(type == QEvent::FocusIn ? tile->hover : tile->normal);
        break;
    case QEvent::MouseMove:
        if (onPicture && !tile->pressed) tile->picture->setPixmap(tile->hover);
        // Taken here: passed on to the area it would put every picture back to normal.
        return true;
    case QEvent::Enter:
        if (onPicture && !tile->pressed) tile->picture->setPixmap(tile->hover);
        break;
    case QEvent::MouseButtonPress:
    // The second press of a double click counts as a press too, so a double click applies the skin
    // twice.
    case QEvent::MouseButtonDblClick: press(*tile); return true;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        // Qt sends the release to the label that was pressed, even when the pointer has left it,
        // so the position is checked. Both sides are in the label's own coordinates, and the press
        // shift needs no correction.
        const bool click = e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
        release(*tile, onPicture, click);
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zephyr::skin
