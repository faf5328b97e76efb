// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a system frame would give a borderless skinned window: dragging by its
// surfaces with the follow-up steps of each, image buttons that change picture
// under the mouse, its stored place, stay-on-top and opacity.
#include "skin/ButtonFaces.h"
#include "skin/ControlLayout.h"
#include "skin/DragPlan.h"
#include "skin/FrameRules.h"
#include "skin/SkinLoading.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QWidget;

namespace zephyr::skin {

class ImageButton;
struct Rect;

// The screens' areas windows may take, in the logical pixels widgets are placed in.
std::vector<Rect> screenAreas();

class SkinnedFrame : public QObject {
    Q_OBJECT
public:
    // Attaches to a frameless top-level window; the frame lives as the window's child.
    SkinnedFrame(QWidget* window, FrameRole role, settings::Options& options);

    QWidget* window() const { return window_; }

    // An image button with the layout's name and place, its tooltip, and plain
    // pictures until a skin gives its own.
    ImageButton* addButton(FrameButton which, const ControlPlace& place);
    ImageButton* button(FrameButton which) const { return buttons_[index(which)]; }
    // The skin's normal, hover and pressed holders for a button.
    void setPictures(FrameButton which, const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    Face face(FrameButton which) const { return faces_.face(which); }
    // A click handler's "back to normal".
    void resetButton(FrameButton which);

    // A press on the surface runs the surface's plan (see DragPlan.h).
    void addDragSurface(QWidget* surface, DragSurface kind);
    // What the window does for a step the frame cannot do itself (focus to the
    // command line, the menus, redrawing the OK button). SavePlace and FocusWindow
    // are built in unless replaced here.
    void setStep(FrameStep step, std::function<void()> action);
    bool dragging() const { return drag_.active; }

    // A skin's look: the background paintFace draws, the button pictures it
    // reached, and once it reached its layout's places, the buttons there (the
    // full-screen button shows in the framed layout only).
    void applyLook(const SkinLook& look);
    // The skin's background, or the plain face while no skin gave one.
    void paintFace(QPainter& painter) const;
    bool hasSkinBackground() const { return !background_.isNull(); }

    // The frame operations.
    void resetFaces();
    void savePlace();
    void applyStayOnTop();
    // Applies the opacity value; the command box's value is mended and stored
    // as its rule says. Returns the alpha applied.
    int applyOpacity(std::string& opacityValue);
    int applyOpacity(const std::string& opacityValue);

    // The stored place (each coordinate only when stored and a number), else
    // the window's own, brought wholly onto a screen when it fits.
    void restorePlace();
    // Minimise as these windows do it: hidden, state minimised.
    void hideMinimised();
    // Shown again: state back to normal, then shown.
    void showNormal();
    // The command box hides itself whenever it becomes minimised by other means.
    void setHideWhenMinimised(bool on) { hideWhenMinimised_ = on; }

signals:
    // A left click on a frame button.
    void clicked(zephyr::skin::FrameButton which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        bool active = false;
        bool systemMove = false;
        QPoint pressGlobal;
        QPoint startPos;
        std::vector<FrameStep> after;
    };

    static constexpr int index(FrameButton b) { return static_cast<int>(b); }
    void showFaces();
    void applyAlpha(int alpha);
    void applyTopMost(bool on);
    void pressOnSurface(DragSurface kind, Qt::MouseButton button, QPoint global);
    void beginMove(QPoint global);
    void checkSystemMove();
    void finishMove();
    void endMove();
    void runSteps(const std::vector<FrameStep>& steps);
    void runStep(FrameStep step);

    QWidget* window_;
    FrameRole role_;
    settings::Options& options_;
    ButtonFaces faces_;
    std::array<ImageButton*, 3> buttons_{nullptr, nullptr, nullptr};
    std::array<Control, 3> buttonPlaces_{};
    QPixmap background_;
    QPixmap background2x_;  // its double for scaled screens, when the skin has one
    std::vector<std::pair<QPointer<QWidget>, DragSurface>> surfaces_;
    std::array<std::function<void()>, 6> steps_;
    Drag drag_;
    QTimer systemMoveWatch_;
    bool hideWhenMinimised_ = false;
};

}  // namespace zephyr::skin
