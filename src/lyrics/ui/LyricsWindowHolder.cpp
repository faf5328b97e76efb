// SPDX-License-Identifier: GPL-3.0-or-later
#include "lyrics/ui/LyricsWindowHolder.h"

#include "skin/ui/SkinnedFrame.h"

namespace zephyr::lyrics::ui {

// Keeps at most one lyrics window and makes it when window() is called. The QPointer turns null
// when the window is destroyed, by its own close button or by destroy(), and the next call then
// builds a new one. Opacity and stay-on-top calls pass over a missing window without making one.
LyricsWindowHolder::LyricsWindowHolder(settings::Options& options, platform::MemoryTrim& memory,
                                       std::function<LyricsWindow::BoxLook()> boxLook, QObject* parent)
    : QObject(parent), options_(options), memory_(memory), boxLook_(std::move(boxLook)) {}

LyricsWindowHolder::~LyricsWindowHolder() { destroy(); }

LyricsWindow& LyricsWindowHolder::window() {
    if (!window_) {
        window_ = new LyricsWindow(options_, memory_, boxLook_ ? boxLook_() : LyricsWindow::BoxLook{});
        connect(window_, &QObject::destroyed, this, [this] { emit openChanged(false); });
        emit openChanged(true);
        // window_ is set before both signals, so a slot that calls window() gets this window and
        // does not make another.
        emit made(*window_);
    }
    return *window_;
}

void LyricsWindowHolder::show() { window().showWindow(); }

void LyricsWindowHolder::applyOpacity(const std::string& value) {
    if (window_) window_->frame().applyOpacity(value);
}

void LyricsWindowHolder::applyStayOnTop() {
    if (window_) window_->frame().applyStayOnTop();
}

// Deleting a null pointer does nothing, so this may be called with no window or twice in a row.
void LyricsWindowHolder::destroy() { delete window_.data(); }

}  // namespace zephyr::lyrics::ui
