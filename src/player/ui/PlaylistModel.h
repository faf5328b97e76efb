// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working playlist as rows of a list view: every entry with its title and
// length once the engine has told them (until then its file name), the
// playing entry marked, and a filter that shows only the entries whose name
// or title holds a text. One row object per entry, never a widget: 100,000
// entries scroll and filter as fast as a few.
#include <QAbstractListModel>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace zephyr::player::ui {

class PlaylistModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PathRole = Qt::UserRole + 1, LengthRole, CurrentRole };

    using QAbstractListModel::QAbstractListModel;

    // The whole list, in list order; the filter is kept.
    void setEntries(std::vector<std::string> paths);
    std::vector<std::string> entries() const;
    std::size_t entryCount() const { return entries_.size(); }

    // Shows only the entries whose name or title holds `text` (letter case
    // ignored); "" shows all.
    void setFilter(const QString& text);
    bool filtered() const { return !filter_.isEmpty(); }

    // The entry `path` is the one that plays, titled `title` and `seconds` long
    // (0: not known); "" marks none.
    void setCurrent(const std::string& path, const QString& title, double seconds);

    // The entry index behind a row of the view.
    std::size_t entryAt(int row) const { return visible_[static_cast<std::size_t>(row)]; }

    // Appends entries at the end of the list.
    void append(const std::vector<std::string>& paths);
    // Removes the entries behind `rows`; each removed entry is reported, last
    // first, by its index in the list before it went.
    void removeRowsOf(std::vector<int> rows);
    // Moves the entry at `from` to stand before the one at `to` (entryCount():
    // the end), as the engine moves list entries; reported as it was done.
    // Only while nothing is filtered out.
    bool moveEntry(std::size_t from, std::size_t to);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

signals:
    void entryRemoved(std::size_t index, const std::string& path);
    void entryMoved(std::size_t from, std::size_t to);
    void entriesAppended(const std::vector<std::string>& paths);
    // The list changed: its file is to be written.
    void listChanged();

private:
    struct Entry {
        std::string path;
        QString name;       // the file name, shown until a title is known
        QString title;      // "" until the engine named it
        double length = 0;  // seconds; 0 until known
    };
    static Entry entryFor(std::string path);
    bool matches(const Entry& entry) const;
    void refilter();
    int rowOfEntry(std::size_t entry) const;

    std::vector<Entry> entries_;
    std::vector<std::size_t> visible_;  // entry index of each row
    QString filter_;
    std::string currentPath_;
};

}  // namespace zephyr::player::ui
