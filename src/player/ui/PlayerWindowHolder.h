// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one player window of the program: made, hidden, the first time anything
// needs it, and made again after its close button destroyed it. It carries out
// what the rules ask of the player window.
#include "player/ui/PlayerWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

namespace zephyr::player::ui {

class PlayerWindowHolder : public QObject {
    Q_OBJECT
public:
    // boxLook: what the window takes from the command box, asked each time one is made.
    PlayerWindowHolder(MediaPlayer& player, MusicMenu& menu, settings::Options& options,
                       platform::MemoryTrim& memory, std::function<PlayerWindow::BoxLook()> boxLook,
                       QObject* parent = nullptr);
    ~PlayerWindowHolder() override;

    // The window, made hidden when there is none.
    PlayerWindow& window();
    // The window when it exists.
    PlayerWindow* existing() const { return window_.data(); }

    // Shows the window, making it first.
    void show(PlayerWindow::Keyboard keyboard);
    // Plays an address; the window is made (hidden) first, as the player lives in it.
    void play(const std::string& address);
    // The opacity value, applied when the window exists.
    void applyOpacity(const std::string& value);
    // The stored stay-on-top setting, applied when the window exists.
    void applyStayOnTop();
    // The window goes, as when the program ends.
    void destroy();

signals:
    // A new window was made: whoever joins its signals does so now.
    void made(zephyr::player::ui::PlayerWindow& window);
    // The window exists (true) or has gone (false).
    void openChanged(bool open);

private:
    MediaPlayer& player_;
    MusicMenu& menu_;
    settings::Options& options_;
    platform::MemoryTrim& memory_;
    std::function<PlayerWindow::BoxLook()> boxLook_;
    QPointer<PlayerWindow> window_;
};

}  // namespace zephyr::player::ui
