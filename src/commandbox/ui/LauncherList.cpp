// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/LauncherList.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QIcon>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zephyr::commandbox {

namespace {

// Draws the popup list of launcher rows, places it next to the box and tracks which row is chosen.
// showRows copies the caller's rows into the model, which resets the view; the delegate then reads
// each row back through the model's roles and paints it in the colours that setColours stores on
// it. The choice is held in the view's own current index and selection, so chosen reads it there
// and choose writes it there. Clicks leave as rowClicked with the row number.
constexpr int kRowHeight = 38;
constexpr int kIconSize = 24;
constexpr int kMinWidth = 320;
enum Role { SecondLineRole = Qt::UserRole + 1, IconNameRole, KindRole };

// Relative luminance as the web contrast rules define it: each channel is made linear first, then
// weighted, which gives 0 for black and 1 for white.
double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Runs from 1 for equal colours to 21 for black on white (1.05 / 0.05); the order of the arguments
// makes no difference.
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// t is the share of b: 0 gives a, 1 gives b. It must stay within 0..1, and the result is opaque
// whatever alpha went in.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// The theme's icon, else the kind's own.
QIcon rowIcon(const QString& name, RowKind kind) {
    QIcon icon;
    if (name.startsWith('/')) icon = QIcon(name);
    else if (!name.isEmpty()) icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return icon;
    // Indexed by the kind's number, as is the table in drawLetter, so both must keep RowKind's
    // order and gain an entry with each new kind. The result can still be null when the theme
    // lacks the icon; paint then draws the letter.
    static const char* const kFallbacks[] = {"application-x-executable", "emblem-symbolic-link", "audio-x-generic",
                                             "utilities-terminal", "document-open-recent"};
    return QIcon::fromTheme(kFallbacks[static_cast<int>(kind)]);
}

// A letter drawn where the theme has no icon: the kind at a glance.
void drawLetter(QPainter& p, const QRect& at, RowKind kind, QColor text) {
    static const char* const kLetters[] = {"A", "L", "♪", ">", "↺"};
    p.save();
    p.setPen(Qt::NoPen);
    QColor disc = text;
    disc.setAlphaF(0.25f);
    p.setBrush(disc);
    p.drawRoundedRect(at, 5, 5);
    p.setPen(text);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(at, Qt::AlignCenter, QString::fromUtf8(kLetters[static_cast<int>(kind)]));
    p.restore();
}

}  // namespace

class LauncherRowModel : public QAbstractListModel {
public:
    struct Row {
        QString title, second, icon;
        RowKind kind;
    };
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(rows_.size())) return {};
        const Row& row = rows_[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return row.title;
        case SecondLineRole:
        case Qt::AccessibleDescriptionRole: return row.second;
        case IconNameRole: return row.icon;
        case KindRole: return int(row.kind);
        default: return {};
        }
    }
    void setRows(std::vector<Row> rows) {
        // The reset makes the view drop its current index and selection, which belonged to the old
        // rows.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    std::vector<Row> rows_;
};

class LauncherRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor text = Qt::black;
    QColor background = Qt::white;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {kMinWidth, kRowHeight}; }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        const QRect r = option.rect;
        const bool chosen = option.state.testFlag(QStyle::State_Selected);
        p->fillRect(r, chosen ? mix(background, text, 0.22) : background);
        const auto kind = static_cast<RowKind>(index.data(KindRole).toInt());
        const QRect iconRect(r.left() + 7, r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize);
        const QIcon icon = rowIcon(index.data(IconNameRole).toString(), kind);
        if (icon.isNull()) drawLetter(*p, iconRect, kind, text);
        else icon.paint(p, iconRect);
        const int left = iconRect.right() + 9;
        const QRect firstLine(left, r.top() + 3, r.right() - left - 6, 18);
        const QRect secondLine(left, r.top() + 20, r.right() - left - 6, 15);
        QFont f = option.font;
        f.setPixelSize(13);
        p->setFont(f);
        p->setPen(text);
        p->drawText(firstLine, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, firstLine.width()));
        f.setPixelSize(11);
        p->setFont(f);
        p->setPen(mix(text, background, 0.3));  // grey: the text faded towards the background
        p->drawText(
            secondLine, Qt::AlignLeft | Qt::AlignVCenter,
            p->fontMetrics().elidedText(index.data(SecondLineRole).toString(), Qt::ElideMiddle, secondLine.width()));
        p->restore();
    }
};

QColor readableBackground(QColor text, QColor face) {
    // Towards black behind light text, towards white behind dark text, until
    // the contrast is that of body text on the web's rules (4.5:1).
    const QColor far = luminance(text) > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
    QColor background = face;
    // Each step mixes from the face colour again, so t is the full share of far. White text on a
    // white face stops at t = 0.6, a grey of 102 with a contrast of about 5.7. Black text on white
    // already has 21 and keeps the face unchanged.
    for (double t = 0.15; contrast(text, background) < 4.5 && t <= 1.0; t += 0.15) background = mix(face, far, t);
    // The last mix tried is at 0.9, since the next step would be 1.05; when none was enough, far
    // itself is taken.
    if (contrast(text, background) < 4.5) background = far;
    return background;
}

// A top-level window without a parent, so whoever creates it must also delete it; the view, model
// and delegate go with it.
LauncherList::LauncherList() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("BoxList"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    model_ = new LauncherRowModel;
    model_->setParent(this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("BoxListRows"));
    view_->setAccessibleName(tr("可选的程序"));
    view_->setModel(model_);
    view_->setItemDelegate(new LauncherRowDelegate(view_));
    view_->setFocusPolicy(Qt::NoFocus);
    // In this mode making a row current also selects it, which choose relies on.
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setMouseTracking(true);
    // One row is as small as the list gets; the scroll area's own hint is taller.
    view_->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    // The one-pixel margin lets the window's own colour show around the rows as a border; showRows
    // adds 2 to the height for it.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(view_);
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) { emit rowClicked(index.row()); });
    // Comes last because setColours reaches through the view to its delegate.
    setColours(text_, background_);
}

LauncherList::~LauncherList() = default;

void LauncherList::setColours(QColor text, QColor background) {
    text_ = text;
    background_ = background;
    // The cast holds only as long as the constructor installs a LauncherRowDelegate.
    auto* delegate = static_cast<LauncherRowDelegate*>(view_->itemDelegate());
    delegate->text = text;
    delegate->background = background;
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, mix(background, text, 0.35));
    view_->setPalette(palette);
    setPalette(palette);
    setAutoFillBackground(true);
    view_->viewport()->update();
}

void LauncherList::showRows(const std::vector<const LauncherRow*>& rows, const QWidget& box) {
    if (rows.empty()) {
        closeList();
        return;
    }
    // The rows are copied, so the pointers must be valid, and none of them null, only during this
    // call.
    std::vector<LauncherRowModel::Row> shown;
    for (const LauncherRow* row : rows)
        shown.push_back({QString::fromStdString(row->title), QString::fromStdString(row->secondLine),
                         QString::fromStdString(row->iconName), row->kind});
    model_->setRows(std::move(shown));
    view_->clearSelection();
    view_->setCurrentIndex({});

    const int width = std::max(kMinWidth, box.width());
    const int height = int(rows.size()) * kRowHeight + 2;
    const QPoint boxTop = box.mapToGlobal(QPoint(0, 0));
    QRect place(boxTop.x(), boxTop.y() + box.height(), width, height);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // With room down to y = 1079, a box at y = 900 that is 60 high and eight rows (306 high),
        // the list would end at 1265; it moves up to end at 899, directly above the box.
        if (place.bottom() > room.bottom()) place.moveBottom(boxTop.y() - 1);
        if (place.right() > room.right()) place.moveRight(room.right());
        // Checked after the right edge, so a list wider than the screen keeps its left side in
        // view.
        if (place.left() < room.left()) place.moveLeft(room.left());
    }
    setFixedSize(place.size());
    move(place.topLeft());
    if (!isVisible()) show();
    raise();
}

void LauncherList::closeList() {
    hide();
    model_->setRows({});
}

int LauncherList::chosen() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() && view_->selectionModel()->isSelected(current) ? current.row() : -1;
}

void LauncherList::choose(int row) {
    if (row < 0) {
        view_->clearSelection();
        view_->setCurrentIndex({});
        return;
    }
    view_->setCurrentIndex(model_->index(row));
}

void LauncherList::chooseNext() {
    const int count = model_->rowCount();
    if (count == 0) return;
    // With nothing chosen, -1 + 1 picks row 0; on the last row the choice stays put and does not
    // wrap round.
    choose(std::min(chosen() + 1, count - 1));
}

// From row 0 this passes -1, and with nothing chosen -2; choose takes both as no choice.
void LauncherList::choosePrevious() { choose(chosen() - 1); }

QStringList LauncherList::titles() const {
    QStringList out;
    for (const auto& row : model_->rows_) out << row.title;
    return out;
}

}  // namespace zephyr::commandbox
