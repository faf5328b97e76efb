// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/PlayerWindowHolder.h"

#include "player/MediaPlayer.h"
#include "skin/ui/SkinnedFrame.h"

namespace zephyr::player::ui {

// Keeps at most one player window alive and makes it on demand: show and play go through window(),
// which builds one when the pointer is null, while the apply calls do nothing without a window.
// The QPointer clears itself when the window is deleted from elsewhere, so the next window() call
// makes a fresh one.
PlayerWindowHolder::PlayerWindowHolder(MediaPlayer& player, MusicMenu& menu, settings::Options& options,
                                       platform::MemoryTrim& memory,
                                       std::function<PlayerWindow::BoxLook()> boxLook, QObject* parent)
    : QObject(parent),
      player_(player),
      menu_(menu),
      options_(options),
      memory_(memory),
      boxLook_(std::move(boxLook)) {}

// Deleting the window in this body, while the holder is still whole, lets the destroyed handler
// emit openChanged(false).
PlayerWindowHolder::~PlayerWindowHolder() { destroy(); }

PlayerWindow& PlayerWindowHolder::window() {
    if (!window_) {
        window_ = new PlayerWindow(player_, menu_, options_, memory_, boxLook_ ? boxLook_() : PlayerWindow::BoxLook{});
        connect(window_, &QObject::destroyed, this, [this] { emit openChanged(false); });
        emit openChanged(true);
        emit made(*window_);
    }
    return *window_;
}

void PlayerWindowHolder::show(PlayerWindow::Keyboard keyboard) { window().showPlayer(keyboard); }

void PlayerWindowHolder::play(const std::string& address) {
    window();
    player_.setUrl(address);
}

void PlayerWindowHolder::applyOpacity(const std::string& value) {
    if (window_) window_->frame().applyOpacity(value);
}

void PlayerWindowHolder::applyStayOnTop() {
    if (window_) window_->frame().applyStayOnTop();
}

void PlayerWindowHolder::destroy() { delete window_.data(); }

}  // namespace zephyr::player::ui
