// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/ButtonLooks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <tuple>

namespace zephyr::skin {

namespace {

// Builds a button's image in layers: the face stretched from the picture strip, then the menu
// arrow, the icon, the caption and the focus frame. buttonFace() caches bare faces by size, pixel
// ratio and state, and drawButtonLook() paints on its own copy, so the cached face stays bare.
// Blending a fade step and the outline used for clipping are separate helpers. The cache is a
// static without a lock, so calls must not overlap between threads.
constexpr QRgb kCaption = qRgb(0, 0, 0);
constexpr QRgb kDisabledCaption = qRgb(128, 128, 128);
constexpr int kCaptionInset = 2;
constexpr int kIconGap = 4;
// Enough for every button size a program's windows have at once.
constexpr std::size_t kFaceCacheSize = 64;

const QImage& sourcePicture() {
    // Built on the first call and kept for the life of the program. Format_RGB32 stores a pixel as
    // one 32-bit word with 0xFF on top, which is why rows can be written as QRgb.
    static const QImage picture = [] {
        QImage image(kButtonPictureWidth, kButtonPictureHeight, QImage::Format_RGB32);
        for (int y = 0; y < kButtonPictureHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kButtonPictureWidth; ++x) line[x] = 0xFF000000u | buttonPixel(x, y);
        }
        return image;
    }();
    return picture;
}

QRect toQRect(const ButtonSliceRect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace

bool PushButtonLook::operator==(const PushButtonLook& other) const {
    // Icons have no equality of their own, so their cache keys are compared. The same picture
    // loaded twice counts as different, which costs a redraw and nothing else.
    return size == other.size && pixelRatio == other.pixelRatio && text == other.text && font == other.font &&
           icon.cacheKey() == other.icon.cacheKey() && iconSize == other.iconSize && focus == other.focus &&
           menu == other.menu && showMnemonic == other.showMnemonic;
}

QImage buttonFace(QSize size, qreal pixelRatio, ButtonState state) {
    using Key = std::tuple<int, int, int, int>;
    static std::map<Key, QImage> cache;
    // The ratio is kept in hundredths, so 1.25 becomes 125 and the key compares exactly as
    // integers.
    const Key key{size.width(), size.height(), qRound(pixelRatio * 100), static_cast<int>(state)};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    // The image is sized in device pixels: 80 x 25 at a ratio of 1.5 gives 120 x 38. With the
    // ratio set on it, the painter below still works in button coordinates.
    QImage face(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(pixelRatio);
    // A button smaller than the corners leaves parts undrawn: they get the face colour.
    face.fill(QColor::fromRgb(buttonPixel(4, kButtonStripHeight * static_cast<int>(state) + 10)));
    {
        // The enclosing block ends the painter before the face is copied into the cache.
        QPainter painter(&face);
        for (const ButtonSlice& slice : sliceButton(size.width(), size.height(), state)) {
            if (slice.destination.width <= 0 || slice.destination.height <= 0) continue;
            painter.drawImage(toQRect(slice.destination), sourcePicture(), toQRect(slice.source));
        }
    }
    // A full cache is emptied as a whole. Images handed out earlier stay valid, since they share
    // ownership of their pixels.
    if (cache.size() >= kFaceCacheSize) cache.clear();
    cache.emplace(key, face);
    return face;
}

QImage drawButtonLook(const PushButtonLook& look, ButtonState state, const QStyle* style) {
    QImage image = buttonFace(look.size, look.pixelRatio, state);
    QPainter painter(&image);  // detaches from the shared face
    const QRect all(QPoint(0, 0), look.size);
    QRect area = all.adjusted(kCaptionInset, kCaptionInset, -kCaptionInset, -kCaptionInset);
    const bool disabled = state == ButtonState::Disabled;

    if (look.menu && style) {
        const int arrow = style->pixelMetric(QStyle::PM_MenuButtonIndicator);
        QStyleOption option;
        // QRect::right() is the last pixel inside, hence the + 1. On an 80 px wide button the area
        // spans 2 to 77; a 12 px arrow takes 66 to 77, and the caption's area then ends at 65.
        option.rect = QRect(area.right() - arrow + 1, area.top(), arrow, area.height());
        option.state = disabled ? QStyle::State_None : QStyle::State_Enabled;
        option.palette.setColor(QPalette::ButtonText, QColor::fromRgb(disabled ? kDisabledCaption : kCaption));
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter);
        area.setRight(area.right() - arrow);
    }

    const bool hasIcon = !look.icon.isNull() && !look.iconSize.isEmpty();
    const int iconRoom = hasIcon ? look.iconSize.width() + (look.text.isEmpty() ? 0 : kIconGap) : 0;
    const int mnemonic = look.showMnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const QFontMetrics metrics(look.font);
    // The '&' is not printed whether mnemonics are shown or hidden, so it is measured as a mark in
    // both cases.
    const QString caption =
        metrics.elidedText(look.text, Qt::ElideRight, std::max(0, area.width() - iconRoom), Qt::TextShowMnemonic);
    const int textWidth = caption.isEmpty() ? 0 : metrics.size(mnemonic | Qt::TextSingleLine, caption).width();
    const int contentWidth = std::min(area.width(), iconRoom + textWidth);
    // Icon and caption are centred as one block. In an area 76 px wide starting at 2, a 16 px
    // icon, the 4 px gap and 30 px of text make 50, so the icon starts at 15 and the text at 35.
    int left = area.left() + (area.width() - contentWidth) / 2;

    if (hasIcon) {
        const QRect iconRect(QPoint(left, area.top() + (area.height() - look.iconSize.height()) / 2), look.iconSize);
        look.icon.paint(&painter, iconRect, Qt::AlignCenter, disabled ? QIcon::Disabled : QIcon::Normal);
        left += iconRoom;
    }
    if (!caption.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(QColor::fromRgb(disabled ? kDisabledCaption : kCaption));
        const QRect textRect = hasIcon ? QRect(left, area.top(), area.right() - left + 1, area.height()) : area;
        const int align = hasIcon ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        painter.drawText(textRect, align | Qt::TextSingleLine | mnemonic, caption);
    }

    if (look.focus) {
        QPen dots(QColor::fromRgb(kCaption), 1);
        // A cosmetic pen stays one device pixel wide at any pixel ratio.
        dots.setCosmetic(true);
        dots.setDashPattern({1.0, 1.0});
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        const QRect frame = all.adjusted(kCaptionInset, kCaptionInset, -kCaptionInset, -kCaptionInset);
        // An outline drawn with a 1 px pen reaches one pixel past the rectangle's width and
        // height, so both are cut by one.
        if (frame.width() > 1 && frame.height() > 1) painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    return image;
}

void blendFadeStep(QImage& shown, const QImage& target, int opacity) {
    QPainter painter(&shown);
    // An opacity of 51 is 0.2: a channel at 100 under a target of 200 becomes 120. Both images
    // need the same size and pixel ratio for the target to cover what is shown.
    painter.setOpacity(std::clamp(opacity, 0, 255) / 255.0);
    painter.drawImage(QPoint(0, 0), target);
}

QPainterPath buttonOutline(const QRect& rect) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect), 1.5, 1.5);
    return outline;
}

}  // namespace zephyr::skin
