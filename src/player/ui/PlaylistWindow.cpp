// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlaylistWindow.h"

#include "player/MediaPlayer.h"
#include "player/PlayerLog.h"
#include "player/PlayerSession.h"
#include "player/PlaylistFile.h"
#include "player/commands/MediaDrop.h"
#include "player/ui/PlaylistModel.h"
#include "settings/Options.h"
#include "skin/FrameRules.h"
#include "core/Twips.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zephyr::player::ui {

namespace {

// How long after the first place a window manager's frame is still awaited.
constexpr int kFramePlaceMs = 3000;

// The bar's width in pixels. The title is indented by this plus 2, so the bar stands with one free
// pixel on each side.
constexpr int kMarkWidth = 3;

// The title at the left, its length at the right, the playing entry in bold
// with a bar before it.
class EntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paints the title into a narrowed copy of the row's rectangle; the bar and the
    // length are then painted over the space left at the two sides.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const bool current = index.data(PlaylistModel::CurrentRole).toBool();
        item.font.setBold(current);
        const QString length = index.data(PlaylistModel::LengthRole).toString();
        // A length that measures 30 pixels takes 38 from the title's rectangle: 4 stay free at the
        // row's right edge when it is drawn, the others keep it off the title. An entry without a
        // length leaves the title the full width.
        const int lengthWidth = length.isEmpty() ? 0 : item.fontMetrics.horizontalAdvance(length) + 8;
        QRect textRect = item.rect;
        item.rect.setRight(item.rect.right() - lengthWidth);
        if (current) item.rect.setLeft(item.rect.left() + kMarkWidth + 2);
        // The base paint fills the option again from the index it is given. An invalid index
        // supplies no data, so the text and the bold font already set in `item` stay as they are.
        QStyledItemDelegate::paint(painter, item, {});
        if (current) {
            // A bar at the left marks the playing entry, in the text's colour.
            const QRect mark(option.rect.left() + 1, option.rect.top() + 2, kMarkWidth, option.rect.height() - 4);
            painter->fillRect(mark, option.palette.color(QPalette::Text));
        }
        // The default painting above drew the background of the shortened rect;
        // the length's corner gets the same.
        if (lengthWidth == 0) return;
        // The view uses one painter for all its rows, so the font and pen set here must not reach
        // the next row.
        painter->save();
        // `textRect` still has the row's full width, as it was copied before the title's rectangle
        // was narrowed; now it shrinks to the length's corner.
        textRect.setLeft(textRect.right() - lengthWidth);
        if (option.state & QStyle::State_Selected) painter->fillRect(textRect, option.palette.highlight());
        painter->setFont(item.font);
        painter->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, length);
        painter->restore();
    }
};

// Row numbers in ascending order, each once. The sort must come first because `std::unique` drops
// equal neighbours only: 4, 1, 4 becomes 1, 4, 4 and then 1, 4.
std::vector<int> sortedRows(const QModelIndexList& indexes) {
    std::vector<int> rows;
    for (const QModelIndex& i : indexes) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The macro marks the text for the translators and leaves it untranslated; `paintEvent` translates
// it, under the same "Zephyr" context, each time it is drawn.
constexpr const char* kEmptyListText =
    QT_TRANSLATE_NOOP("Zephyr", "播放列表是空的。\n把歌曲或文件夹拖到这里即可加入。");
constexpr const char* kNoMatchText = QT_TRANSLATE_NOOP("Zephyr", "没有与查找内容相符的歌曲。");

// `storePlace` saves a position but no size, so the constructor gives each new window these
// measures.
constexpr int kDefaultWidth = 360;
constexpr int kDefaultHeight = 420;

}  // namespace

// ---- the view ----

void PlaylistView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    const auto* entries = qobject_cast<const PlaylistModel*>(model());
    // The cast gives null while no model is set or when it is of another class; then there is no
    // message to choose.
    if (!entries || entries->rowCount() > 0) return;
    // In a scrolling view the paint event belongs to the viewport, so the painter must be opened
    // on that and not on the view itself.
    QPainter painter(viewport());
    QColor text = palette().color(QPalette::Text);
    text.setAlphaF(0.7);
    painter.setPen(text);
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("Zephyr", entries->filtered() ? kNoMatchText : kEmptyListText));
}

PlaylistView::PlaylistView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("PlayListView"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Every row is one line high: the view lays out 100,000 of them without asking each.
    setUniformItemSizes(true);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    setItemDelegate(new EntryDelegate(this));
    // Enter is the key handler's; a single click only selects, whatever the style.
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) { emit playChosen(index.row()); });
}

QString PlaylistView::rowsMimeType() { return QStringLiteral("application/x-zephyr-playlist-rows"); }

// Replaces the base class's drag, which removes the dragged rows itself after a finished move.
// Here the drag carries row numbers and nothing else, and the rows change place through
// `rowsDragged` and the window's `moveDragged`.
void PlaylistView::startDrag(Qt::DropActions) {
    const std::vector<int> rows = sortedRows(selectedIndexes());
    if (rows.empty()) return;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // `dropEvent` reads the same fixed 32-bit type back, so the two must change together.
    for (const int row : rows) out << qint32(row);
    auto* mime = new QMimeData;
    mime->setData(rowsMimeType(), bytes);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Returns once the drag is over. Its result is not needed, since the drop itself has already
    // reported the move.
    drag->exec(Qt::MoveAction);
}

void PlaylistView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(rowsMimeType()) || event->mimeData()->hasUrls()) event->acceptProposedAction();
    else event->ignore();
}

void PlaylistView::dragMoveEvent(QDragMoveEvent* event) {
    // The base class goes first for its drop indicator and its scrolling at the edges. Whether it
    // accepts depends on the model, so the view's own answer is given after it.
    QListView::dragMoveEvent(event);
    if (event->mimeData()->hasFormat(rowsMimeType()) || event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Own rows are looked for before URLs. Neither branch touches the model: each emits a signal and
// leaves the change to the window.
void PlaylistView::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(rowsMimeType())) {
        std::vector<int> rows;
        QDataStream in(mime->data(rowsMimeType()));
        while (!in.atEnd()) {
            qint32 row = -1;
            in >> row;
            // A payload that ends in the middle of a number stops the reading; the rows before it
            // still count. Six bytes give one row.
            if (in.status() != QDataStream::Ok) break;
            rows.push_back(row);
        }
        // Before the row under the pointer, or after it in its lower half.
        const QPoint at = event->position().toPoint();
        // With rows 20 pixels high, row 3 covers y 60 to 79 and its centre is 69: a drop at 69
        // goes before row 3, one at 70 before row 4. Below the last row no index is found and the
        // row count stands, which means the end.
        const QModelIndex under = indexAt(at);
        int before = model() ? model()->rowCount() : 0;
        if (under.isValid()) before = under.row() + (at.y() > visualRect(under).center().y() ? 1 : 0);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        emit rowsDragged(rows, before);
        return;
    }
    if (mime->hasUrls()) {
        std::vector<std::string> paths;
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
        // Reported as a copy whatever the source proposed, so that a file manager does not take it
        // for a move and delete the originals.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (!paths.empty()) emit filesDropped(paths);
        return;
    }
    event->ignore();
}

// Delete acts on the selection, which the window looks up itself, while Enter plays the current
// row even when several are selected. Without a current row Enter goes on to the base class.
void PlaylistView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit removeChosen();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        event->accept();
        emit playChosen(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

// ---- the window ----

PlaylistWindow::PlaylistWindow(PlayerSession& player, settings::Options& options, std::filesystem::path workingPlaylist,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool),
      player_(player),
      options_(options),
      workingPlaylist_(std::move(workingPlaylist)),
      model_(new PlaylistModel(this)),
      view_(new PlaylistView(this)),
      filter_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("PlayList"));
    setWindowTitle(tr("播放列表"));
    // Closing destroys the window, so a plain pointer to it is invalid afterwards. The close hides
    // it first, and `hideEvent` has then stored its position.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kDefaultWidth, kDefaultHeight);
    const settings::StoredPlace place = options_.place(settings::WindowPlace::Playlist);
    // A position counts only when both halves are stored; otherwise `placeBeside` may choose one.
    // The settings hold twips, the window moves in pixels.
    if (place.top && place.left) move(twipsToPixels(*place.left), twipsToPixels(*place.top));

    filter_->setObjectName(QStringLiteral("PlayListFilter"));
    filter_->setPlaceholderText(tr("查找"));
    filter_->setAccessibleName(tr("查找"));
    filter_->setAccessibleDescription(tr("只列出名字含有这段文字的条目"));
    view_->setAccessibleName(tr("播放列表"));
    filter_->setClearButtonEnabled(true);
    // The clear button is a child that the line edit creates when the button is enabled, so this
    // search has to come after that call.
    for (QToolButton* clear : filter_->findChildren<QToolButton*>()) clear->setAccessibleName(tr("清除"));
    view_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(filter_);
    layout->addWidget(view_);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->setFilter(text);
        // Rows only move in the whole list.
        view_->setDragEnabled(text.isEmpty());
    });
    connect(view_, &PlaylistView::playChosen, this, [this](int row) {
        // The signal carries a bare number, so it is checked against the rows there are now before
        // it becomes an index.
        if (row < 0 || row >= model_->rowCount()) return;
        // The session gets the entry's path and not its row, because under a filter the rows count
        // only the entries that match.
        player_.playWorkingEntry(model_->index(row).data(PlaylistModel::PathRole).toString().toStdString());
    });
    connect(view_, &PlaylistView::removeChosen, this,
            [this] { model_->removeRowsOf(sortedRows(view_->selectionModel()->selectedIndexes())); });
    connect(view_, &PlaylistView::rowsDragged, this, &PlaylistWindow::moveDragged);
    connect(view_, &PlaylistView::filesDropped, this, [this](const std::vector<std::string>& paths) {
        const commands::MediaDropPlan plan = commands::planMediaDrop(paths);
        // A plan without a working list starts from an empty one. Its play item is added last, as
        // an ordinary entry; nothing here starts it.
        std::vector<std::string> added = plan.workingList ? *plan.workingList : std::vector<std::string>{};
        if (plan.playItem) added.push_back(*plan.playItem);
        // What cannot stand on one line of the file is no entry of it.
        std::erase_if(added, [](const std::string& p) { return p.find_first_of("\r\n") != std::string::npos; });
        model_->append(added);
    });

    // Edits are made in the model alone. Its signals carry them on, to the file through `write`
    // and to the session entry by entry, so a new way to edit the list needs no calls of its own
    // to either.
    connect(model_, &PlaylistModel::listChanged, this, &PlaylistWindow::write);
    connect(model_, &PlaylistModel::entryRemoved, this,
            [this](std::size_t index, const std::string& path) { player_.workingEntryRemoved(index, path); });
    connect(model_, &PlaylistModel::entryMoved, this,
            [this](std::size_t from, std::size_t to) { player_.workingEntryMoved(from, to); });
    connect(model_, &PlaylistModel::entriesAppended, this, [this](const std::vector<std::string>& paths) {
        for (const auto& path : paths) player_.workingEntryAppended(path);
    });

    connect(&player_.engine(), &MediaPlayer::mediaChanged, this, &PlaylistWindow::followPlayer);
    // Another part rewrites the list before it opens it (a drop, the open dialog).
    connect(&player_, &PlayerSession::aboutToOpen, this, &PlaylistWindow::reload);
    // Comes after the connections and the model's set-up. It also asks the engine for the current
    // item, so a window opened during playback need not wait for the next `mediaChanged`.
    reload();
    applyStayOnTop();
}

PlaylistWindow::~PlaylistWindow() = default;

void PlaylistWindow::reload() {
    auto entries = readPlaylistFile(workingPlaylist_);
    // When the file gives no entries to read, the list is emptied rather than left with its old
    // content.
    model_->setEntries(entries ? std::move(*entries) : std::vector<std::string>{});
    // The new entries need the playing item set again, so this has to follow `setEntries`.
    followPlayer();
}

void PlaylistWindow::followPlayer() {
    const MediaInfo media = player_.engine().media();
    QString title = QString::fromStdString(media.title);
    // Artist "A" and title "B" show as "A - B"; without an artist the title stands alone.
    if (!media.artist.empty()) title = QString::fromStdString(media.artist) + QStringLiteral(" - ") + title;
    model_->setCurrent(media.source, title, media.duration);
}

// A failed write is logged and the model keeps its change. The file then still holds the earlier
// list, and that is what a `reload` would bring back.
void PlaylistWindow::write() {
    std::string problem;
    if (!writeWorkingPlaylist(workingPlaylist_, model_->entries(), &problem))
        qCWarning(lcPlayer).noquote() << "the working playlist was not written:" << QString::fromStdString(problem);
}

void PlaylistWindow::moveDragged(const std::vector<int>& rows, int before) {
    // Under a filter a row number says nothing about the entry's place in the whole list.
    if (model_->filtered()) return;
    // As a list view moves its rows: the dragged ones land together before
    // `before`, in their order.
    std::vector<QPersistentModelIndex> moving;
    // Each move shifts the numbers of other rows; persistent indexes follow their entries through
    // it. Rows outside the list are left out.
    for (const int row : rows)
        if (row >= 0 && row < model_->rowCount()) moving.emplace_back(model_->index(row));
    int target = before;
    // Rows 0 and 2 of A B C D E, dropped before 4: A moves first and gives B C D A E, with A now
    // at 3 and the target at 4. C, by now at row 1, moves before 4 and gives B D A C E. Taking the
    // target from the entry just placed keeps the dragged ones together.
    for (const QPersistentModelIndex& index : moving) {
        if (!index.isValid()) continue;
        const int row = index.row();
        // A row moved before itself or before its next neighbour would stay where it is, and Qt's
        // models refuse such a move.
        if (target != row && target != row + 1) model_->moveRows({}, row, 1, {}, target);
        target = index.row() + 1;
    }
}

void PlaylistWindow::placeBeside(const QRect& player) {
    const settings::StoredPlace place = options_.place(settings::WindowPlace::Playlist);
    if (place.top && place.left) return;
    const QSize size = frameGeometry().size();
    // A player at y 500 and a window 420 high give 80, so the window goes above with its right
    // edge near the player's. At y 300 the result is -120 and it goes to the left instead, with x
    // no lower than 0.
    const int above = player.top() - size.height();
    if (above >= 0) move(player.right() - size.width(), above);
    else move(std::max(0, player.left() - size.width()), player.top());
    // The window manager's title bar is known only once the window shows; the
    // place is taken again then, so the bar does not cover the player's.
    besidePlayer_ = player;
    // After this time a move is taken as the user's own and is not corrected. With `this` as
    // context the timer does nothing once the window is gone.
    QTimer::singleShot(kFramePlaceMs, this, [this] { besidePlayer_.reset(); });
}

void PlaylistWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!besidePlayer_ || !isVisible()) return;
    const QRect frame = frameGeometry();
    // Nothing to correct while the frame ends above the player's top or starts at or below it, as
    // it does when placed at the left. The wait goes on in both cases.
    if (frame.bottom() < besidePlayer_->top() || frame.top() >= besidePlayer_->top()) return;
    // Placed at 80 above a player at 500, a window of 420 that gains a 30 pixel title bar reaches
    // down to 529. Its frame is now 450 high, so it moves to 50 and ends at 499. The move can
    // bring another move event before the reset below; the check above then ends it.
    if (const int above = besidePlayer_->top() - frame.height(); above >= 0) move(frame.left(), above);
    besidePlayer_.reset();
}

void PlaylistWindow::showWindow() {
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void PlaylistWindow::applySkin(const skin::SkinLook& look) {
    // Starts from the list's present palette: a colour the look does not supply stays as it is.
    QPalette palette = view_->palette();
    if (look.background && !look.background->pixels.empty()) {
        // The average of the skin's background, so the list sits in the skin's colours.
        unsigned long long r = 0, g = 0, b = 0;
        const auto& pixels = look.background->pixels;
        // Large pictures are sampled. 100,000 pixels give a step of 24 and 4,167 samples; below
        // 8,192 pixels the step is 1 and each pixel counts. The picture is not empty here, so `n`
        // is at least 1 when it divides.
        const std::size_t step = std::max<std::size_t>(1, pixels.size() / 4096);
        std::size_t n = 0;
        for (std::size_t i = 0; i < pixels.size(); i += step, ++n) {
            // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the byte above them is
            // ignored.
            r += (pixels[i] >> 16) & 0xFF;
            g += (pixels[i] >> 8) & 0xFF;
            b += pixels[i] & 0xFF;
        }
        palette.setColor(QPalette::Base, QColor(int(r / n), int(g / n), int(b / n)));
        palette.setColor(QPalette::Window, QColor(int(r / n), int(g / n), int(b / n)));
    }
    if (look.textColor) palette.setColor(QPalette::Text, QColor::fromRgb(*look.textColor));
    view_->setPalette(palette);
    QPalette windowPalette = this->palette();
    // The margins around the list and the filter line take the list's own background, so the
    // window looks like one surface.
    windowPalette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(windowPalette);
    setAutoFillBackground(true);
}

void PlaylistWindow::applyOpacity(const std::string& opacityValue) {
    // Alpha runs to 255 and Qt's opacity to 1.0, so 128 becomes about 0.5. The divisor must stay a
    // floating-point number, or the fraction would be lost.
    setWindowOpacity(skin::decideOpacity(opacityValue, skin::FrameRole::Playlist).alpha / 255.0);
}

void PlaylistWindow::applyStayOnTop() {
    const bool on = options_.stayOnTop();
    // Changing a window flag hides a visible window, so nothing is touched when the setting
    // already holds.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    // Has to be read before the flag changes, because the window is hidden afterwards either way.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
}

void PlaylistWindow::hideEvent(QHideEvent* event) {
    // Closing passes through here as well, so the position is stored then too.
    storePlace();
    QWidget::hideEvent(event);
}

void PlaylistWindow::storePlace() {
    const QPoint at = pos();
    // The top comes before the left, so y is passed first. `pos` includes the window's frame, as
    // does the `move` in the constructor that restores it.
    options_.setPlace(settings::WindowPlace::Playlist, pixelsToTwips(at.y()), pixelsToTwips(at.x()));
}

}  // namespace zephyr::player::ui
