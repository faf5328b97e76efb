// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window of a kind (the player window, the lyrics window): made,
// hidden, the first time anything needs it, and made again after its close
// button destroyed it. Also what such a window takes from the command box
// when it is made.
#include "skin/SkinLoading.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

namespace zephyr::skin {

class SkinnedFrame;

// What a window takes from the command box when it is made: the box's opacity
// value, the height of its lyric line (0 or less: unknown) and the current
// skin, loaded for that window.
struct BoxLook {
    std::string opacity;
    int lyricLineHeight = 0;
    SkinLook skin;
};

// The signals and the frame steps every holder shares.
class WindowHolderBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A new window was made: whoever joins its signals does so now.
    void made();
    // The window exists (true) or has gone (false).
    void openChanged(bool open);

protected:
    // Takes a window just made: its end is announced, then its making.
    void adopt(QWidget& window);
    static void applyOpacity(SkinnedFrame& frame, const std::string& value);
    static void applyStayOnTop(SkinnedFrame& frame);
};

// Window: a QWidget with frame(), made from a BoxLook by `make`.
template <class Window>
class WindowHolder : public WindowHolderBase {
public:
    using Make = std::function<Window*(const BoxLook& box)>;
    // boxLook: what the window takes from the command box, asked each time one is made.
    WindowHolder(Make make, std::function<BoxLook()> boxLook, QObject* parent = nullptr)
        : WindowHolderBase(parent), make_(std::move(make)), boxLook_(std::move(boxLook)) {}
    ~WindowHolder() override { destroy(); }

    // The window, made hidden when there is none.
    Window& window() {
        if (!window_) {
            window_ = make_(boxLook_ ? boxLook_() : BoxLook{});
            adopt(*window_);
        }
        return *window_;
    }
    // The window when it exists.
    Window* existing() const { return window_.data(); }

    // The opacity value, applied when the window exists.
    void applyOpacity(const std::string& value) {
        if (window_) WindowHolderBase::applyOpacity(window_->frame(), value);
    }
    // The stored stay-on-top setting, applied when the window exists.
    void applyStayOnTop() {
        if (window_) WindowHolderBase::applyStayOnTop(window_->frame());
    }
    // The window goes, as when the program ends.
    void destroy() { delete window_.data(); }

private:
    Make make_;
    std::function<BoxLook()> boxLook_;
    QPointer<Window> window_;
};

}  // namespace zephyr::skin
