// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows each push button's pointer, keys, focus and enabled state and keeps
// what it shows: settled, the look of its state; while a fade runs, an image the
// state's look is blended over every 15 ms. The fade timer is a child of the
// button and runs only while a fade does.
#include "skin/buttons/ButtonFade.h"
#include "skin/ui/ButtonLooks.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <unordered_map>

class QPushButton;
class QStyle;
class QTimer;

namespace zephyr::skin {

class ButtonFader : public QObject {
    Q_OBJECT
public:
    explicit ButtonFader(const QStyle* style, QObject* parent = nullptr);
    ~ButtonFader() override;

    void track(QPushButton* button);
    void untrack(QPushButton* button);
    bool tracks(const QObject* button) const { return records_.count(button) != 0; }

    // What the button shows now.
    QImage shownImage(const QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Record {
        QPointer<QPushButton> button;
        ButtonFade fade;
        PushButtonLook look;
        std::array<QImage, kButtonStates> looks;  // drawn when first needed
        QImage shown;                             // the blend buffer while a fade runs
        QTimer* timer = nullptr;                  // child of the button
    };

    void react(Record& record, ButtonFade::Reaction reaction);
    void step(const QObject* key);
    // Draws the looks again when what they show has changed.
    void refresh(Record& record);
    const QImage& lookOf(Record& record, ButtonState state);

    const QStyle* style_;
    std::unordered_map<const QObject*, std::unique_ptr<Record>> records_;
};

}  // namespace zephyr::skin
