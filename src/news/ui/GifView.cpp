// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/ui/GifView.h"

#include "news/GifDecoder.h"
#include "news/NewsLog.h"

#include <QPainter>

namespace zephyr::news {

// Single-shot because each frame has its own delay: next() starts the timer again with the delay
// of the frame it has just moved to.
GifView::GifView(QWidget* parent) : QWidget(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &GifView::next);
}

bool GifView::setGif(const QByteArray& bytes) {
    // The old animation is dropped before decoding, so a failure leaves an empty view, and
    // current_ never points past the new frames.
    timer_.stop();
    frames_.clear();
    delays_.clear();
    current_ = 0;
    const auto animation = decodeGif(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!animation) {
        qCWarning(lcNews) << "the loading animation is not a GIF that can be played";
        update();
        return false;
    }
    for (const GifFrame& frame : animation->frames) {
        // ARGB32 is not premultiplied and has the same 0xAARRGGBB layout as the decoder's pixels,
        // so rows are copied without conversion.
        QImage image(animation->width, animation->height, QImage::Format_ARGB32);
        for (int y = 0; y < animation->height; ++y)
            std::copy_n(frame.pixels.data() + static_cast<std::size_t>(y) * animation->width, animation->width,
                        reinterpret_cast<QRgb*>(image.scanLine(y)));
        frames_.push_back(std::move(image));
        delays_.push_back(frame.delayMs);
    }
    update();
    // A hidden view does not start its timer here; showEvent() does it later.
    if (isVisible()) scheduleNext();
    return true;
}

// Every frame has the picture's full size, so the first one speaks for all. Without frames the
// size is invalid, which Qt takes as no preference.
QSize GifView::sizeHint() const { return frames_.empty() ? QSize() : frames_.front().size(); }

void GifView::paintEvent(QPaintEvent*) {
    if (frames_.empty()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, frames_[current_]);
}

// The animation only runs while it can be seen.
void GifView::showEvent(QShowEvent*) { scheduleNext(); }
// current_ is kept, so a view shown again goes on from the same frame, with its full delay.
void GifView::hideEvent(QHideEvent*) { timer_.stop(); }

void GifView::next() {
    if (frames_.empty()) return;
    // After the last frame comes the first again, without end: the decoded animation carries no
    // repeat count.
    current_ = (current_ + 1) % frames_.size();
    update();
    scheduleNext();
}

void GifView::scheduleNext() {
    // A single picture needs no timer.
    if (frames_.size() > 1) timer_.start(delays_[current_]);
}

}  // namespace zephyr::news
