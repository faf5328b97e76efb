// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/commands/CommandWiring.h"

#include "player/ui/MusicMenu.h"
#include "player/ui/PlayerWindow.h"

#include <QAction>
#include <QSignalBlocker>
#include <QStringList>
#include <string>
#include <vector>

namespace zephyr::player::commands {

// Ties menu clicks and drops to PlayerCommands through Qt connections whose handlers hold a plain
// pointer to the commands. Menu signals use the window as context, so Qt cuts them when the window
// goes, even if the menu stays. Play-mode clicks take a second path, which wraps the clicked
// action in an ActionCheckMark and passes it to togglePlayMode.
void connectPlayerCommands(ui::MusicMenu& musicMenu, ui::PlayerWindow& window, PlayerCommands& commands) {
    PlayerCommands* c = &commands;
    const auto on = [&window, &musicMenu](void (ui::MusicMenu::*chosen)(), auto run) {
        QObject::connect(&musicMenu, chosen, &window, run);
    };
    on(&ui::MusicMenu::openChosen, [c] { c->openFiles(); });
    on(&ui::MusicMenu::openUrlChosen, [c] { c->openAddress(); });
    on(&ui::MusicMenu::saveAsChosen, [c] { c->saveItemAs(); });
    on(&ui::MusicMenu::savePlaylistChosen, [c] { c->savePlayingList(); });
    on(&ui::MusicMenu::saveAsPlaylistChosen, [c] { c->savePlayingListAs(); });
    QObject::connect(&window, &ui::PlayerWindow::mediaDropped, &window, [c](const QStringList& paths) {
        std::vector<std::string> dropped;
        dropped.reserve(static_cast<std::size_t>(paths.size()));
        for (const QString& p : paths) dropped.push_back(p.toStdString());
        c->mediaDrop(dropped);
    });
}

void connectPlayModeItem(QAction& item, std::string_view mode, PlayerCommands& commands, QObject* context) {
    QAction* a = &item;
    PlayerCommands* c = &commands;
    // The handler runs at later clicks, when the text behind the view may be gone, so it keeps its
    // own copy.
    const std::string m(mode);
    QObject::connect(a, &QAction::triggered, context ? context : a, [a, c, m](bool checkedNow) {
        // A checkable item has already flipped its mark: the toggle starts from the mark before the click.
        if (a->isCheckable()) {
            // Blocked so that putting the mark back sends no toggled signal; a click on an
            // unmarked item arrives with true and is set back to false.
            const QSignalBlocker quiet(a);
            a->setChecked(!checkedNow);
        }
        // Lives for this one call only, so the toggle must not keep a reference to it.
        ActionCheckMark mark(*a);
        c->togglePlayMode(m, mark);
    });
}

ActionCheckMark::ActionCheckMark(QAction& action) : action_(&action) {}

// The QPointer turns null when Qt deletes the action, which then reads as unchecked.
bool ActionCheckMark::checked() const { return action_ && action_->isChecked(); }

void ActionCheckMark::setChecked(bool on) {
    if (!action_) return;
    // A plain item becomes checkable here, before the mark is set, and from then on its clicks
    // flip the mark first.
    action_->setCheckable(true);
    action_->setChecked(on);
}

}  // namespace zephyr::player::commands
