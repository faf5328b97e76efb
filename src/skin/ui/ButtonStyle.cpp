// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/ButtonStyle.h"

#include "skin/ui/ButtonFader.h"
#include "skin/ui/ButtonLooks.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>

namespace zephyr::skin {

namespace {

// A proxy style that paints push buttons from the picture strip and gives line edits and sunken
// frames one flat line, leaving the rest to the base style. polish() hands push buttons to the
// fader, which follows their events and asks for repaints; the paint then comes back through
// drawControl(), which fetches the fader's current image. The drawing helpers that return bool
// give false before painting anything when an element is not theirs, and the base style then draws
// it.
constexpr QRgb kFrameLine = qRgb(84, 165, 213);
constexpr QRgb kDisabledFrameLine = qRgb(204, 204, 204);

QStyle* copyOfApplicationStyle() {
    QStyle* current = QApplication::style();
    // QProxyStyle takes ownership of its base, so a new style of the same name is made instead of
    // passing the application's own, which would be deleted along with this one.
    QStyle* copy = current ? QStyleFactory::create(current->name()) : nullptr;
    return copy;  // null: QProxyStyle falls back on the platform's default
}

// Push buttons of the picture; flat ones and command links keep the platform's look.
const QPushButton* skinnedButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (!button || qobject_cast<const QCommandLinkButton*>(widget) || button->isFlat()) return nullptr;
    return button;
}

ButtonState stateOfOption(const QStyleOption& option) {
    // The order decides when several flags are set: a disabled button never looks pressed, and a
    // checked one under the pointer looks pressed, not hovered.
    if (!(option.state & QStyle::State_Enabled)) return ButtonState::Disabled;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) return ButtonState::Pressed;
    if (option.state & QStyle::State_MouseOver) return ButtonState::Hover;
    return ButtonState::Normal;
}

// One flat line outside, the control's own background on the rest of the frame.
void drawFlatFrame(QPainter* painter, const QRect& rect, int width, bool enabled, const QBrush& inside) {
    if (rect.width() < 2 || rect.height() < 2) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (width > 1) {
        // The frame takes at most half the shorter side. A 4 px frame on a 100 x 6 rectangle is
        // cut to 3, which leaves an empty hole, so the ring covers the whole rectangle.
        const int inner = std::min(width, std::min(rect.width(), rect.height()) / 2);
        const QRect hole = rect.adjusted(inner, inner, -inner, -inner);
        QRegion ring(rect);
        ring -= QRegion(hole);
        // Filling through the ring leaves the hole untouched, so contents already painted there
        // survive.
        painter->setClipRegion(ring, Qt::IntersectClip);
        painter->fillRect(rect, inside);
        painter->setClipping(false);
    }
    painter->setPen(QColor::fromRgb(enabled ? kFrameLine : kDisabledFrameLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// A line edit inside a spin box or combo box is framed by its parent.
bool framedByParent(const QWidget* widget) {
    if (!widget || !widget->parentWidget()) return false;
    // Just the direct parent is looked at. Without this test a spin box would show a second frame
    // around its inner edit.
    return qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) ||
           qobject_cast<const QComboBox*>(widget->parentWidget());
}

}  // namespace

ButtonStyle::ButtonStyle(QStyle* base)
    : QProxyStyle(base ? base : copyOfApplicationStyle()), fader_(new ButtonFader(this, this)) {}

ButtonStyle::~ButtonStyle() = default;

void ButtonStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Flat buttons are followed as well, since setFlat() may change later without another polish;
    // the fader ignores their events while they are flat.
    if (auto* button = qobject_cast<QPushButton*>(widget); button && !qobject_cast<QCommandLinkButton*>(widget))
        fader_->track(button);
}

void ButtonStyle::unpolish(QWidget* widget) {
    // No test for command links is needed: untrack() returns at once for a button that has no
    // record.
    if (auto* button = qobject_cast<QPushButton*>(widget)) fader_->untrack(button);
    QProxyStyle::unpolish(widget);
}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    switch (element) {
    case CE_PushButton:
        if (drawPushButton(option, painter, widget)) return;
        break;
    case CE_ShapedFrame:
        if (drawSunkenFrame(option, painter, widget)) return;
        break;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    switch (element) {
    case PE_PanelLineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // An edit without a frame, or one framed by its parent, gets its panel from the base
        // style.
        if (!frame || frame->lineWidth <= 0 || framedByParent(widget)) break;
        // The outermost pixel is left for the line that the next call draws.
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
        drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        return;
    }
    case PE_FrameLineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame || framedByParent(widget)) break;
        // When the frame is asked for by itself, a line width of 0 still gives a line of one
        // pixel.
        drawFlatFrame(painter, option->rect, std::max(1, frame->lineWidth), option->state & State_Enabled,
                      option->palette.base());
        return;
    }
    case PE_Frame:
        if (drawSunkenFrame(option, painter, widget)) return;
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ButtonStyle::drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!buttonOption || (buttonOption->features & (QStyleOptionButton::Flat | QStyleOptionButton::CommandLinkButton)))
        return false;
    // The button is asked as well as the option, so a flat button or command link is refused even
    // if the option lacks the flag. No widget, or one that is not a push button, passes and is
    // drawn from the option.
    if (widget && qobject_cast<const QPushButton*>(widget) && !skinnedButton(widget)) return false;

    QImage image;
    if (const QPushButton* button = skinnedButton(widget); button && fader_->tracks(button)) {
        // For a followed button the state flags in the option are not used; the fader's record
        // decides, or a running fade would jump to its end on a repaint.
        image = fader_->shownImage(button);
    } else {
        // Drawn for something else than a followed button: its look from the option, no fade.
        PushButtonLook look;
        look.size = option->rect.size();
        look.pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        look.text = buttonOption->text;
        look.font = widget ? widget->font() : QApplication::font();
        look.icon = buttonOption->icon;
        look.iconSize = buttonOption->iconSize;
        look.focus = option->state & State_HasFocus;
        look.menu = buttonOption->features & QStyleOptionButton::HasMenu;
        // proxy() is the outermost style, so a style wrapped around this one has its say in hints
        // and in the menu arrow.
        look.showMnemonic = proxy()->styleHint(SH_UnderlineShortcut, option, widget) != 0;
        image = drawButtonLook(look, stateOfOption(*option), proxy());
    }
    if (image.isNull()) return false;
    painter->save();
    // The clip cuts the corners, so what lies behind the button stays visible there. Intersecting
    // keeps a clip the caller has set.
    painter->setClipPath(buttonOutline(option->rect), Qt::IntersectClip);
    painter->drawImage(option->rect.topLeft(), image);
    painter->restore();
    return true;
}

bool ButtonStyle::drawSunkenFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    // Raised and plain frames stay with the base style.
    if (!(option->state & State_Sunken)) return false;
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame) return false;
    switch (frame->frameShape) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::StyledPanel:
    case QFrame::WinPanel: break;
    default:
        // PE_Frame asked for directly (no shape given) is a styled panel.
        if (frame->frameShape != QFrame::NoFrame || frame->lineWidth <= 0) return false;
    }
    int width = frame->lineWidth;
    // frameWidth() is the full width the widget reserves, which can exceed the line width: a
    // sunken box with line and mid line of 1 reserves 3. The part inside the outer line has to be
    // filled, or it would keep old pixels.
    if (const auto* qframe = qobject_cast<const QFrame*>(widget)) width = qframe->frameWidth();
    if (width <= 0) return false;
    // Lists and text areas: their viewport's colour up to the line; other frames: the window's.
    const QBrush inside = qobject_cast<const QAbstractScrollArea*>(widget)
                              ? option->palette.brush(QPalette::Base)
                              : option->palette.brush(widget ? widget->backgroundRole() : QPalette::Window);
    drawFlatFrame(painter, option->rect, width, option->state & State_Enabled, inside);
    return true;
}

}  // namespace zephyr::skin
