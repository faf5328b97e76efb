// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/WindowHolder.h"

#include "skin/ui/SkinnedFrame.h"

namespace zephyr::skin {

// Announces a window's life: true and made() now, false once it is destroyed. The holder is the
// connection's context, so nothing is called after the holder has gone.
void WindowHolderBase::adopt(QWidget& window) {
    connect(&window, &QObject::destroyed, this, [this] { emit openChanged(false); });
    emit openChanged(true);
    emit made();
}

void WindowHolderBase::applyOpacity(SkinnedFrame& frame, const std::string& value) { frame.applyOpacity(value); }

void WindowHolderBase::applyStayOnTop(SkinnedFrame& frame) { frame.applyStayOnTop(); }

}  // namespace zephyr::skin
