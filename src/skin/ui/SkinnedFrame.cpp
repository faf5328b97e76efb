// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/SkinnedFrame.h"

#include "skin/ui/SkinLog.h"
#include "skin/ui/SkinPictures.h"
#include "skin/ui/WindowFace.h"

#include "skin/ui/DefaultPictures.h"
#include "skin/ui/ImageButton.h"
#include "platform/pointer/PrimaryButton.h"
#include "skin/ScreenFit.h"
#include "skin/ui/TwipsRect.h"
#include "core/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zephyr::skin {

namespace {

// How often the pointer is asked whether the window manager's move has ended,
// and how long its last move of the window is given to arrive afterwards.
constexpr int kMoveWatchMs = 20;
constexpr int kMoveSettleMs = 60;

PointerButton toPointerButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return PointerButton::Left;
    case Qt::RightButton: return PointerButton::Right;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::Other;
    }
}

const char* tooltipOf(FrameButton which) {
    switch (which) {
    case FrameButton::Mini: return QT_TRANSLATE_NOOP("Zephyr", "最小化");
    case FrameButton::Close: return QT_TRANSLATE_NOOP("Zephyr", "关闭");
    case FrameButton::Max: return QT_TRANSLATE_NOOP("Zephyr", "全屏");
    }
    return QT_TRANSLATE_NOOP("Zephyr", "最小化");
}

}  // namespace

std::vector<Rect> screenAreas() {
    // Logical pixels, as widgets are placed; without the panels' reserved strips.
    std::vector<Rect> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->availableGeometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return screens;
}

SkinnedFrame::SkinnedFrame(QWidget* window, FrameRole role, settings::Options& options)
    : QObject(window), window_(window), role_(role), options_(options) {
    window_->setMouseTracking(true);
    window_->installEventFilter(this);
    systemMoveWatch_.setInterval(kMoveWatchMs);
    connect(&systemMoveWatch_, &QTimer::timeout, this, &SkinnedFrame::checkSystemMove);
}

ImageButton* SkinnedFrame::addButton(FrameButton which, const ControlPlace& place) {
    auto*& slot = buttons_[index(which)];
    if (!slot) {
        slot = new ImageButton(window_);
        const QString tip = QCoreApplication::translate("Zephyr", tooltipOf(which));
        slot->setToolTip(tip);
        slot->setAccessibleName(tip);
        const auto pictures = defaultButtonPictures(which);
        slot->setPictures(pictures[0], pictures[1], pictures[2]);
        connect(slot, &ImageButton::hovered, this, [this, which] {
            faces_.hover(which);
            showFaces();
        });
        connect(slot, &ImageButton::pressed, this, [this, which](Qt::MouseButton) {
            faces_.press(which);
            showFaces();
        });
        connect(slot, &ImageButton::clicked, this, [this, which] { emit clicked(which); });
    }
    placeControl(*slot, place);
    buttonPlaces_[index(which)] = place.control;
    slot->setFace(faces_.face(which));
    return slot;
}

void SkinnedFrame::applyLook(const SkinLook& look) {
    if (look.background) {
        background_ = toPixmap(*look.background);
        background2x_ = look.doubles.background ? toDoublePixmap(*look.doubles.background) : QPixmap();
        window_->update();
    }
    for (const std::string& name : look.doubles.broken)
        qCWarning(lcSkin).noquote()
            << "double-size picture" << QString::fromStdString(name)
            << "does not decode or is not twice its plain picture's size; the plain one is used";
    const auto pictures = [this](FrameButton which, const ButtonLook& skin, const DoubleButton& doubled) {
        ImageButton* b = button(which);
        if (!b) return;
        // A picture the skin did not reach keeps what the button had.
        const auto pick = [&](const std::optional<Image>& p, Face face) { return p ? toPixmap(*p) : b->picture(face); };
        b->setPictures(pick(skin.normal, Face::Normal), pick(skin.hover, Face::Hover),
                       pick(skin.pressed, Face::Pressed));
        const auto pickDouble = [](const std::optional<Image>& p) { return p ? toDoublePixmap(*p) : QPixmap(); };
        b->setDoubles(pickDouble(doubled.normal), pickDouble(doubled.hover), pickDouble(doubled.pressed));
    };
    pictures(FrameButton::Mini, look.mini, look.doubles.mini);
    pictures(FrameButton::Close, look.close, look.doubles.close);
    pictures(FrameButton::Max, look.max, look.doubles.max);
    if (!look.placed) return;
    const ControlLayout& places = layoutFor(look.layout);
    for (auto which : {FrameButton::Mini, FrameButton::Close, FrameButton::Max})
        if (ImageButton* b = button(which)) placeControl(*b, places.place(buttonPlaces_[index(which)]));
    if (ImageButton* max = button(FrameButton::Max)) max->setVisible(look.layout == LayoutKind::Framed);
}

void SkinnedFrame::paintFace(QPainter& painter) const {
    if (background_.isNull()) {
        paintPlainFace(painter, window_->rect());
        return;
    }
    // Unscaled at the top-left corner, as the skin drew it.
    drawSkinPicture(painter, {0, 0}, background_, background2x_);
}

void SkinnedFrame::setPictures(FrameButton which, const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed) {
    if (auto* b = button(which)) b->setPictures(normal, hover, pressed);
}

void SkinnedFrame::resetButton(FrameButton which) {
    faces_.reset(which);
    showFaces();
}

void SkinnedFrame::showFaces() {
    for (auto which : {FrameButton::Mini, FrameButton::Close, FrameButton::Max})
        if (auto* b = button(which)) b->setFace(faces_.face(which));
}

void SkinnedFrame::addDragSurface(QWidget* surface, DragSurface kind) {
    surfaces_.emplace_back(surface, kind);
    if (surface != window_) surface->installEventFilter(this);
}

void SkinnedFrame::setStep(FrameStep step, std::function<void()> action) {
    steps_[static_cast<int>(step)] = std::move(action);
}

void SkinnedFrame::resetFaces() {
    faces_.resetFaces();
    showFaces();
}

void SkinnedFrame::savePlace() {
    const QPoint p = window_->pos();
    options_.setPlace(role_, pixelsToTwips(p.y()), pixelsToTwips(p.x()));
}

void SkinnedFrame::applyStayOnTop() { applyTopMost(options_.stayOnTop()); }

int SkinnedFrame::applyOpacity(std::string& opacityValue) {
    const int alpha = skin::applyOpacity(opacityValue, role_, options_);
    applyAlpha(alpha);
    return alpha;
}

int SkinnedFrame::applyOpacity(const std::string& opacityValue) {
    std::string copy = opacityValue;
    return applyOpacity(copy);
}

void SkinnedFrame::applyAlpha(int alpha) { window_->setWindowOpacity(alpha / 255.0); }

void SkinnedFrame::applyTopMost(bool on) {
    Qt::WindowFlags flags = window_->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Told to the existing native window directly: setWindowFlags would
    // recreate and hide it.
    window_->overrideWindowFlags(flags);
    if (QWindow* handle = window_->windowHandle()) handle->setFlags(flags);
}

void SkinnedFrame::restorePlace() {
    const auto place = options_.place(role_);
    QPoint p = window_->pos();
    if (place.top) p.setY(twipsToPixels(*place.top));
    if (place.left) p.setX(twipsToPixels(*place.left));
    // The designed place too: on a small or scaled screen it may reach past the edge.
    const Rect kept = keepOnScreens({p.x(), p.y(), window_->width(), window_->height()}, screenAreas());
    window_->move(kept.x, kept.y);
}

void SkinnedFrame::hideMinimised() {
    window_->hide();
    // Minimised for the program only. Told to the native window, the state
    // stays in its hints while it is hidden; when shown again Qt maps it
    // before it clears them, and a window manager reading them in between
    // iconifies the window, which then hides itself.
    window_->overrideWindowState(window_->windowState() | Qt::WindowMinimized);
}

void SkinnedFrame::showNormal() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange && hideWhenMinimised_ &&
        window_->windowState().testFlag(Qt::WindowMinimized) && window_->isVisible()) {
        QMetaObject::invokeMethod(window_, &QWidget::hide, Qt::QueuedConnection);
        return false;
    }

    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;

    DragSurface kind{};
    bool isSurface = false;
    for (const auto& [widget, k] : surfaces_) {
        if (widget == watched) {
            kind = k;
            isSurface = true;
            break;
        }
    }
    if (!isSurface) return false;

    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!drag_.active) pressOnSurface(kind, mouse->button(), global);
        return true;
    case QEvent::MouseMove:
        if (drag_.active) {
            if (!drag_.systemMove) window_->move(drag_.startPos + (global - drag_.pressGlobal));
            return true;
        }
        if (watched == window_) resetFaces();
        return false;
    case QEvent::MouseButtonRelease:
        if (drag_.active && mouse->button() == Qt::LeftButton) {
            // A click may be over before the window manager takes the pointer
            // for its move; it would then wait for a release that never comes,
            // holding pointer and keyboard. A move that has ended (Qt reports
            // its release too) is not touched by calling it off.
            if (drag_.systemMove) platform::cancelWindowManagerMove(*window_->windowHandle());
            finishMove();
        }
        return true;
    default: return false;
    }
}

void SkinnedFrame::pressOnSurface(DragSurface kind, Qt::MouseButton button, QPoint global) {
    const DragPlan plan = planDrag(kind, toPointerButton(button));
    runSteps(plan.before);
    if (plan.move) {
        drag_.active = true;
        drag_.after = plan.after;
        beginMove(global);
        return;
    }
    runSteps(plan.after);
}

void SkinnedFrame::beginMove(QPoint global) {
    drag_.pressGlobal = global;
    drag_.startPos = window_->pos();
    QWindow* handle = window_->windowHandle();
    // The window manager moves the window when it can; without one (or when it
    // refuses) the window follows the pointer's moves itself.
    if (handle && handle->startSystemMove()) {
        drag_.systemMove = true;
        systemMoveWatch_.start();
    }
}

void SkinnedFrame::checkSystemMove() {
    const auto held = platform::primaryButtonHeld();
    const bool down = held ? *held : QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (!down) finishMove();
}

// The window manager's last move of the window may still be on its way when
// the button is seen up; it is given a moment before the place is read.
void SkinnedFrame::finishMove() {
    if (!drag_.systemMove) {
        endMove();
        return;
    }
    if (!systemMoveWatch_.isActive()) return;  // already settling
    systemMoveWatch_.stop();
    QTimer::singleShot(kMoveSettleMs, this, &SkinnedFrame::endMove);
}

void SkinnedFrame::endMove() {
    if (!drag_.active) return;
    systemMoveWatch_.stop();
    const auto after = std::move(drag_.after);
    drag_ = Drag{};
    runSteps(after);
}

void SkinnedFrame::runSteps(const std::vector<FrameStep>& steps) {
    for (auto step : steps) runStep(step);
}

void SkinnedFrame::runStep(FrameStep step) {
    if (const auto& action = steps_[static_cast<int>(step)]) {
        action();
        return;
    }
    switch (step) {
    case FrameStep::SavePlace: savePlace(); break;
    case FrameStep::FocusWindow:
        window_->activateWindow();
        window_->setFocus(Qt::MouseFocusReason);
        break;
    default: break;  // nothing to do until the window wires it
    }
}

}  // namespace zephyr::skin
