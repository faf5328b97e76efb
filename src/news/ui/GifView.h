// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays an animated GIF in place: the decoded frames are painted one after the
// other at their own delays while the view is shown.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace zephyr::news {

class GifView : public QWidget {
    Q_OBJECT
public:
    explicit GifView(QWidget* parent = nullptr);
    // False (and nothing shown) when the bytes are not a GIF it can play.
    bool setGif(const QByteArray& bytes);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void next();
    void scheduleNext();

    std::vector<QImage> frames_;
    std::vector<int> delays_;
    std::size_t current_ = 0;
    QTimer timer_;
};

}  // namespace zephyr::news
