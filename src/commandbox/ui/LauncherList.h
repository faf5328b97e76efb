// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list under the command box: at most eight rows, each an icon, a name and
// a grey second line, in the box's skin colours. It never takes the keyboard:
// the line keeps it, and its controller moves the chosen row.
#include "commandbox/LauncherRanking.h"

#include <QColor>
#include <QWidget>
#include <vector>

class QListView;

namespace zephyr::commandbox {

class LauncherRowModel;

class LauncherList : public QWidget {
    Q_OBJECT
public:
    LauncherList();
    ~LauncherList() override;

    // Shows the rows under (or, without room there, above) the box; no rows
    // close the list. No row is chosen afterwards.
    void showRows(const std::vector<const LauncherRow*>& rows, const QWidget& box);
    void closeList();
    bool isOpen() const { return isVisible(); }

    // The chosen row's index, -1 for none.
    int chosen() const;
    // One row on (towards the end) or back; back from the first row is none.
    void chooseNext();
    void choosePrevious();

    // The box's text colour and a background behind it that keeps it readable.
    void setColours(QColor text, QColor background);

    // The rows' first lines as shown, for the tests and the accessibility tree.
    QStringList titles() const;

signals:
    void rowClicked(int row);

private:
    void choose(int row);
    LauncherRowModel* model_;
    QListView* view_;
    QColor text_ = Qt::black;
    QColor background_ = Qt::white;
};

// The background under a skin's text colour: the face's own average colour,
// darkened or lightened until the text stands out from it.
QColor readableBackground(QColor text, QColor face);

}  // namespace zephyr::commandbox
