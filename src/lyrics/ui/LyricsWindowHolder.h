// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one lyrics window of the program: made, hidden, the first time anything
// needs it, and made again after its close button destroyed it.
#include "lyrics/ui/LyricsWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

namespace zephyr::lyrics::ui {

class LyricsWindowHolder : public QObject {
    Q_OBJECT
public:
    // boxLook: what the window takes from the command box, asked each time one is made.
    LyricsWindowHolder(settings::Options& options, platform::MemoryTrim& memory,
                       std::function<LyricsWindow::BoxLook()> boxLook, QObject* parent = nullptr);
    ~LyricsWindowHolder() override;

    // The window, made hidden when there is none.
    LyricsWindow& window();
    // The window when it exists.
    LyricsWindow* existing() const { return window_.data(); }

    // Shows the window, making it first.
    void show();
    // The opacity value, applied when the window exists.
    void applyOpacity(const std::string& value);
    // The stored stay-on-top setting, applied when the window exists.
    void applyStayOnTop();
    // The window goes, as when the player window closes or the program ends.
    void destroy();

signals:
    // A new window was made: whoever joins its signals does so now.
    void made(zephyr::lyrics::ui::LyricsWindow& window);
    // The window exists (true) or has gone (false).
    void openChanged(bool open);

private:
    settings::Options& options_;
    platform::MemoryTrim& memory_;
    std::function<LyricsWindow::BoxLook()> boxLook_;
    QPointer<LyricsWindow> window_;
};

}  // namespace zephyr::lyrics::ui
