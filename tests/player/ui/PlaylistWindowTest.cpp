// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist window on the offscreen platform: what it shows of the working
// playlist file, and that every change goes to the file at once and to the
// player while it plays that list.
#include "player/ui/PlaylistWindow.h"

#include "player/PlayerSession.h"
#include "player/PlaylistFile.h"
#include "player/ui/PlaylistModel.h"
#include "settings/Options.h"
#include "support/Drops.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScratchDir.h"

#include <QDataStream>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zephyr;
using namespace zephyr::player::ui;
using zephyr::test::RecordingMediaPlayer;

namespace {

// Runs the playlist window against a list file in a scratch folder and a recording engine. A test
// writes the list, opens the window, acts on the view or the model, and then compares the shown
// titles, the entries in the file and the calls the engine got. Whether the engine hears of a
// change depends on its current address: tests that expect such calls set it to the list file
// first. The window reads the list when it opens, so the file has to be written before open().
class PlaylistWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Four small files with different media endings; the engine does not really play, so their
        // content does not matter.
        for (const char* name : {"a.mp3", "b.ogg", "c.opus", "d.m4a"}) dir.write(std::string("m/") + name, "x");
        list = dir / "Zephyr/playlist/playlist.m3u";
        // Makes the session and the window agree on which file is the working list.
        session.setWorkingPlaylist(list.string());
    }
    // The window refers to the session and the options, so it goes before them.
    void TearDown() override { window.reset(); }
    std::string song(const char* name) const { return (dir / "m" / name).string(); }
    void writeList(const std::vector<std::string>& entries) {
        // A fatal check inside a helper ends the helper alone; the test that called it goes on,
        // though marked as failed.
        ASSERT_TRUE(player::writeWorkingPlaylist(list, entries));
    }
    std::vector<std::string> fileEntries() const {
        // A file that cannot be read gives an empty list, so a comparison with expected entries
        // fails instead of crashing.
        return player::readPlaylistFile(list).value_or(std::vector<std::string>{});
    }
    PlaylistWindow& open() {
        // The new window is built before the assignment deletes an old one. Tests that reopen call
        // window.reset() first, so that the old window has let go of its state.
        window = std::make_unique<PlaylistWindow>(session, options, list);
        window->showWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    QStringList shownTitles() const {
        QStringList titles;
        const auto& m = window->model();
        // Goes through the model's rows, so a filter that is set shortens this list too.
        for (int row = 0; row < m.rowCount(); ++row) titles << m.index(row).data().toString();
        return titles;
    }
    void select(std::initializer_list<int> rows) {
        auto* selection = window->view().selectionModel();
        // Clears the old selection and makes the first row current; the rows are then added one by
        // one. The list must not be empty, since its first element is read here.
        selection->setCurrentIndex(window->model().index(*rows.begin()), QItemSelectionModel::Clear);
        for (const int row : rows) selection->select(window->model().index(row), QItemSelectionModel::Select);
    }
    // The engine calls made after `from`.
    std::vector<std::string> callsSince(std::size_t from) const {
        return {engine.calls.begin() + static_cast<std::ptrdiff_t>(from), engine.calls.end()};
    }

    // Declared first, so the folder outlasts the window and everything else that works with files
    // in it.
    test::ScratchDir dir;
    std::filesystem::path list;
    RecordingMediaPlayer engine;
    settings::Options options;
    player::PlayerSession session{engine, options};
    std::unique_ptr<PlaylistWindow> window;
};

}  // namespace

TEST_F(PlaylistWindowTest, ShowsTheWorkingListByFileNameUntilTheEngineNamesTheEntry) {
    writeList({song("a.mp3"), song("b.ogg"), song("c.opus")});
    open();
    EXPECT_EQ(window->objectName(), "PlayList");
    EXPECT_EQ(shownTitles(), (QStringList{"a.mp3", "b.ogg", "c.opus"}));

    // The fields are address, artist, title, seconds and whether there is video. 125 seconds are
    // shown as 02:05.
    engine.setMedia({song("b.ogg"), "Artist", "Title", 125, false});
    const auto& m = window->model();
    EXPECT_EQ(shownTitles(), (QStringList{"a.mp3", "Artist - Title", "c.opus"}));
    EXPECT_EQ(m.index(1).data(PlaylistModel::LengthRole).toString(), "02:05");
    EXPECT_TRUE(m.index(1).data(PlaylistModel::CurrentRole).toBool());
    EXPECT_FALSE(m.index(0).data(PlaylistModel::CurrentRole).toBool());

    // Another entry plays: the mark moves, what was learnt of the first stays.
    engine.setMedia({song("c.opus"), "", "c", 0, false});
    EXPECT_FALSE(m.index(1).data(PlaylistModel::CurrentRole).toBool());
    EXPECT_TRUE(m.index(2).data(PlaylistModel::CurrentRole).toBool());
    // The third entry has no artist, so its title stands alone. The second keeps its learnt name
    // though it no longer plays.
    EXPECT_EQ(shownTitles(), (QStringList{"a.mp3", "Artist - Title", "c"}));
}

TEST_F(PlaylistWindowTest, EnterOrADoubleClickPlaysTheEntryOpeningTheListWhenAnotherPlays) {
    writeList({song("a.mp3"), song("b.ogg")});
    open();
    select({1});
    QTest::keyClick(&window->view(), Qt::Key_Return);
    EXPECT_EQ(engine.urls, std::vector<std::string>{list.string()}) << "something else played: the list opens";
    EXPECT_EQ(engine.calls.back(), "playListEntry " + song("b.ogg"));

    // Marks the end of the calls so far, so that the later comparison sees the mouse clicks alone.
    const std::size_t before = engine.calls.size();
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the view.
    const QRect first = window->view().visualRect(window->model().index(0));
    QTest::mouseClick(window->view().viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(window->view().viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(engine.urls.size(), 1u) << "the list plays already: it is not opened again";
    // One call for both clicks: the single click selects without playing, and the double click
    // plays.
    EXPECT_EQ(callsSince(before), std::vector<std::string>{"playListEntry " + song("a.mp3")});
}

TEST_F(PlaylistWindowTest, DeleteRemovesTheSelectedEntriesFromTheFileAndThePlayingList) {
    writeList({song("a.mp3"), song("b.ogg"), song("c.opus"), song("d.m4a")});
    // With the list as its address the engine counts as playing it, so the removals are passed on.
    engine.setUrl(list.string());
    open();
    select({1, 3});
    const std::size_t before = engine.calls.size();
    QTest::keyClick(&window->view(), Qt::Key_Delete);
    EXPECT_EQ(shownTitles(), (QStringList{"a.mp3", "c.opus"}));
    // Rows 1 and 3 are gone from the file as soon as the key is handled, without closing the
    // window.
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("a.mp3"), song("c.opus")}));
    // The last first, so each index is the one the engine still has.
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{"removeListEntry 3 " + song("d.m4a"), "removeListEntry 1 " + song("b.ogg")}));
}

TEST_F(PlaylistWindowTest, ADragOfRowsMovesThemInTheFileAndThePlayingList) {
    writeList({song("a.mp3"), song("b.ogg"), song("c.opus"), song("d.m4a")});
    engine.setUrl(list.string());
    open();
    // The rows 0 and 1 dragged into the lower half of the last row: to the end.
    QMimeData rows;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The drag data is the row numbers, one after the other, as 32-bit integers in a QDataStream.
    out << qint32(0) << qint32(1);
    rows.setData(PlaylistView::rowsMimeType(), bytes);
    const QRect last = window->view().visualRect(window->model().index(3));
    const std::size_t before = engine.calls.size();
    // Just above the bottom edge of the last row, so the drop counts as after row 3, which is
    // place 4.
    test::sendDrop(window->view().viewport(), QPointF(last.center().x(), last.bottom() - 1), rows);
    EXPECT_EQ(shownTitles(), (QStringList{"c.opus", "d.m4a", "a.mp3", "b.ogg"}));
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("c.opus"), song("d.m4a"), song("a.mp3"), song("b.ogg")}));
    // The target is counted before the entry is taken out. Moving 0 to 4 turns a b c d into b c d
    // a; b is now first, so the same call again gives c d a b.
    EXPECT_EQ(callsSince(before), (std::vector<std::string>{"moveListEntry 0 4", "moveListEntry 0 4"}));

    // Upwards through the model, as a list view moves rows.
    ASSERT_TRUE(window->model().moveRows({}, 3, 1, {}, 0));
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("b.ogg"), song("c.opus"), song("d.m4a"), song("a.mp3")}));
    EXPECT_FALSE(window->model().moveRows({}, 1, 1, {}, 2)) << "before its own successor: no move";
}

TEST_F(PlaylistWindowTest, DroppedFilesAndFoldersAreAddedByTheDropRules) {
    writeList({song("a.mp3")});
    // Written in the order 2 before 1, so the sorted result cannot come from the order of
    // creation. The capital ending counts as media, and the text file is left out.
    dir.write("album/2.flac", "x");
    dir.write("album/1.OPUS", "x");
    dir.write("album/notes.txt", "x");
    open();
    // A folder first: its media, by name.
    EXPECT_TRUE(test::dropFiles(window->view().viewport(), {5, 5}, {QString::fromStdString((dir / "album").string())}));
    const std::string album = (dir / "album").string();
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("a.mp3"), album + "/1.OPUS", album + "/2.flac"}));
    // Files: each as dropped, in drop order.
    test::dropFiles(window->view().viewport(), {5, 5},
                    {QString::fromStdString(song("d.m4a")), QString::fromStdString(song("b.ogg"))});
    // d stays ahead of b: files dropped directly are not sorted, unlike the content of a folder.
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("a.mp3"), album + "/1.OPUS", album + "/2.flac",
                                                       song("d.m4a"), song("b.ogg")}));
    EXPECT_EQ(window->model().rowCount(), 5);
    EXPECT_FALSE(engine.called("appendListEntry " + song("b.ogg"))) << "the engine plays no list of ours";
}

TEST_F(PlaylistWindowTest, TheFilterLineShowsEntriesByNameAndKeepsTheFileWhole) {
    writeList({song("a.mp3"), song("b.ogg"), song("c.opus")});
    open();
    auto* filter = window->findChild<QLineEdit*>("PlayListFilter");
    // Fatal, since the typing below needs the line edit.
    ASSERT_TRUE(filter);
    // Capitals match b.ogg, so the filter ignores letter case.
    QTest::keyClicks(filter, "OG");
    EXPECT_EQ(shownTitles(), QStringList{"b.ogg"});
    // Removing in a filtered view removes what is shown, and only that.
    select({0});
    // Row 0 of the filtered view is the second entry of the file. The row has to be translated
    // back, or a.mp3 would be removed instead.
    QTest::keyClick(&window->view(), Qt::Key_Delete);
    EXPECT_EQ(fileEntries(), (std::vector<std::string>{song("a.mp3"), song("c.opus")}));
    filter->clear();
    EXPECT_EQ(shownTitles(), (QStringList{"a.mp3", "c.opus"}));
}

TEST_F(PlaylistWindowTest, ItsPlaceIsStoredAndComesBack) {
    writeList({});
    open().move(210, 120);
    window->hide();
    // Hiding stores the place in units of 15 to the pixel: 210 gives 3150 and 120 gives 1800.
    EXPECT_EQ(options.place(settings::WindowPlace::Playlist).left, 210 * 15);
    EXPECT_EQ(options.place(settings::WindowPlace::Playlist).top, 120 * 15);
    // The second window is a new object, so its place can come from nowhere but the options.
    window.reset();
    open();
    EXPECT_EQ(window->pos(), QPoint(210, 120));
}

TEST_F(PlaylistWindowTest, StayOnTopFollowsTheSetting) {
    writeList({});
    open();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    options.setStayOnTop(true);
    // Changing the option does not touch an open window; this call applies it.
    window->applyStayOnTop();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed, so it has to be shown again afterwards.
    EXPECT_TRUE(window->isVisible());
    window->applyOpacity("128");
    // 128 of 255 is about 0.502.
    EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 0.01);
}

TEST_F(PlaylistWindowTest, AnEmptyListSaysHowToFillIt) {
    // Pixels unlike the list's background in the middle of the view, where
    // a short list draws no rows.
    const auto markedPixelsInTheMiddle = [this] {
        QWidget* viewport = window->view().viewport();
        const QImage shot = viewport->grab().toImage();
        const QColor background = viewport->palette().color(QPalette::Base);
        const QRect middle(0, shot.height() / 3, shot.width(), shot.height() / 3);
        int marked = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (shot.pixelColor(x, y) != background) ++marked;
        return marked;
    };
    writeList({});
    open();
    // The threshold asks for something as large as a line of text, not a few stray pixels.
    EXPECT_GT(markedPixelsInTheMiddle(), 50);
    window.reset();
    writeList({song("a.mp3")});
    open();
    // With one entry the hint must be gone, and the row itself lies above the measured part.
    EXPECT_EQ(markedPixelsInTheMiddle(), 0);
}
