// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlaylistModel.h"

#include "player/FormatTime.h"

#include <algorithm>
#include <numeric>

namespace zephyr::player::ui {

// Keeps the full playlist in entries_ and, in visible_, the ascending entry indices behind the
// view's rows, so filtering never alters the entries themselves. Without a filter row and entry
// index are equal, which moving entries depends on. Appending, removing and moving tell the view
// through the model notices and then emit listChanged; setEntries, filtering and setCurrent leave
// that signal out.
PlaylistModel::Entry PlaylistModel::entryFor(std::string path) {
    const std::size_t slash = path.rfind('/');
    QString name = QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1));
    // The name was taken from the path above, before the path is moved from.
    return Entry{std::move(path), std::move(name), {}, 0};
}

// Titles and lengths learned so far go with the old entries. currentPath_ stays, so an entry with
// that path in the new list is marked as playing at once.
void PlaylistModel::setEntries(std::vector<std::string> paths) {
    beginResetModel();
    entries_.clear();
    entries_.reserve(paths.size());
    for (auto& path : paths) entries_.push_back(entryFor(std::move(path)));
    visible_.clear();
    if (filter_.isEmpty()) {
        visible_.resize(entries_.size());
        std::iota(visible_.begin(), visible_.end(), std::size_t{0});
    } else {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (matches(entries_[i])) visible_.push_back(i);
    }
    endResetModel();
}

std::vector<std::string> PlaylistModel::entries() const {
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const auto& e : entries_) paths.push_back(e.path);
    return paths;
}

bool PlaylistModel::matches(const Entry& entry) const {
    return entry.name.contains(filter_, Qt::CaseInsensitive) || entry.title.contains(filter_, Qt::CaseInsensitive);
}

void PlaylistModel::setFilter(const QString& text) {
    if (text == filter_) return;
    filter_ = text;
    refilter();
}

void PlaylistModel::refilter() {
    beginResetModel();
    visible_.clear();
    visible_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (filter_.isEmpty() || matches(entries_[i])) visible_.push_back(i);
    endResetModel();
}

// Finds the row showing an entry, or -1 when the filter hides it. The binary search works because
// visible_ is ascending: with visible_ {1, 4, 7}, entry 4 is row 1 and entry 5 gives -1.
int PlaylistModel::rowOfEntry(std::size_t entry) const {
    if (filter_.isEmpty()) return entry < visible_.size() ? static_cast<int>(entry) : -1;
    const auto at = std::lower_bound(visible_.begin(), visible_.end(), entry);
    return at != visible_.end() && *at == entry ? static_cast<int>(at - visible_.begin()) : -1;
}

// Entries are matched by path, so a path listed twice is marked, titled and repainted in both
// places.
void PlaylistModel::setCurrent(const std::string& path, const QString& title, double seconds) {
    const auto rowsOf = [this](const std::string& p) {
        std::vector<int> rows;
        if (p.empty()) return rows;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].path == p)
                if (const int row = rowOfEntry(i); row >= 0) rows.push_back(row);
        return rows;
    };
    // Collected before currentPath_ changes, so the rows losing the mark are repainted as well as
    // those gaining it.
    const std::vector<int> before = rowsOf(currentPath_);
    currentPath_ = path;
    // What the engine tells of the entry stays with it, also once another plays.
    if (!path.empty())
        for (auto& e : entries_)
            if (e.path == path) {
                // An empty title or a length of 0 means not known yet and must not wipe out what
                // was learned earlier.
                if (!title.isEmpty()) e.title = title;
                if (seconds > 0) e.length = seconds;
            }
    for (const std::vector<int>& rows : {before, rowsOf(currentPath_)})
        for (const int row : rows) emit dataChanged(index(row), index(row));
}

void PlaylistModel::append(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const std::size_t first = entries_.size();
    for (const auto& path : paths) entries_.push_back(entryFor(path));
    std::vector<std::size_t> shown;
    // New entries have the highest indices, so adding the matching ones at the end keeps visible_
    // ascending.
    for (std::size_t i = first; i < entries_.size(); ++i)
        if (filter_.isEmpty() || matches(entries_[i])) shown.push_back(i);
    // Entries the filter hides insert no rows, since an empty row range is not valid for
    // beginInsertRows; the signals below still report them. With 2 rows shown and 2 matches among
    // 3 new entries, rows 2 to 3 are inserted.
    if (!shown.empty()) {
        const int row = static_cast<int>(visible_.size());
        beginInsertRows({}, row, row + static_cast<int>(shown.size()) - 1);
        visible_.insert(visible_.end(), shown.begin(), shown.end());
        endInsertRows();
    }
    emit entriesAppended(paths);
    emit listChanged();
}

void PlaylistModel::removeRowsOf(std::vector<int> rows) {
    std::erase_if(rows, [this](int row) { return row < 0 || row >= rowCount(); });
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise erase a second, unrelated entry once the first had gone.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::size_t> gone;
    // Rows are turned into entry indices while visible_ still describes the old list. Rows {3, 1,
    // 1} without a filter give {1, 3}, and entry 3 is then erased before entry 1.
    for (const int row : rows) gone.push_back(entryAt(row));
    beginResetModel();
    // Last first: the indices of the ones before stay as they were.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        // Copied because the erase destroys the entry, and the signal needs its path afterwards.
        const std::string path = entries_[*it].path;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*it));
        emit entryRemoved(*it, path);
    }
    visible_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (filter_.isEmpty() || matches(entries_[i])) visible_.push_back(i);
    endResetModel();
    emit listChanged();
}

bool PlaylistModel::moveEntry(std::size_t from, std::size_t to) {
    // Under a filter, rows and entry indices differ, so a move is refused. A destination of from
    // or from + 1 would leave the entry where it is.
    if (filtered() || from >= entries_.size() || to > entries_.size() || to == from || to == from + 1) return false;
    const int row = static_cast<int>(from);
    if (!beginMoveRows({}, row, row, {}, static_cast<int>(to))) return false;
    Entry moving = std::move(entries_[from]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from));
    // The destination counts positions before the removal. Moving 1 to 4 in A B C D E erases B,
    // then inserts it at 3, giving A C D B E.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(to > from ? to - 1 : to), std::move(moving));
    endMoveRows();
    emit entryMoved(from, to);
    emit listChanged();
    return true;
}

bool PlaylistModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || filtered()) return false;
    if (sourceRow < 0 || sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // A destination inside the block or at either edge changes nothing, and beginMoveRows does not
    // accept it.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count) return false;
    // One entry at a time, in the order that lands the block before the destination.
    const auto from = static_cast<std::size_t>(sourceRow);
    const auto to = static_cast<std::size_t>(destinationChild);
    for (int i = 0; i < count; ++i) {
        // Moving down, the next entry of the block slides into the same source place, so both
        // indices stay fixed; moving up, both advance. Taking 2 rows from 3 to 1 in A B C D E
        // gives A D B C E, then A D E B C.
        const bool moved = to > from ? moveEntry(from, to) : moveEntry(from + i, to + i);
        if (!moved) return false;
    }
    return true;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent reports zero rows.
    return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Entry& e = entries_[entryAt(index.row())];
    switch (role) {
    case Qt::DisplayRole: return e.title.isEmpty() ? e.name : e.title;
    case Qt::ToolTipRole: return QString::fromStdString(e.path);
    case PathRole: return QString::fromStdString(e.path);
    case LengthRole: return e.length > 0 ? QString::fromStdString(formatMinutesSeconds(e.length)) : QString();
    case CurrentRole: return !currentPath_.empty() && e.path == currentPath_;
    default: return {};
    }
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // Only the root accepts drops, so a dragged entry lands between rows and not on top of one.
    if (!index.isValid()) return base | Qt::ItemIsDropEnabled;
    return base | Qt::ItemIsDragEnabled;
}

}  // namespace zephyr::player::ui
