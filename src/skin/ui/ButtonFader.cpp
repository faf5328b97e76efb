// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ui/ButtonFader.h"

#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <optional>

namespace zephyr::skin {

namespace {

// Keeps, for each push button it follows, the image to paint and the fade that leads there.
// track() creates a record keyed by the button's address and filters its events; inputOf() turns
// an event into an input for the fade, and react() either shows the new state at once or starts
// the timer. On a timer tick step() blends the state's look over the shown image, while
// shownImage() hands out the result at paint time. Both first call refresh(), so a changed
// caption, size or enabled state is taken up before the looks are used.
PushButtonLook lookOfButton(const QPushButton& button, const QStyle* style) {
    PushButtonLook look;
    look.size = button.size();
    look.pixelRatio = button.devicePixelRatioF();
    look.text = button.text();
    look.font = button.font();
    look.icon = button.icon();
    look.iconSize = button.iconSize();
    look.focus = button.hasFocus();
    look.menu = button.menu() != nullptr;
    look.showMnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &button) != 0;
    return look;
}

// The input a button event means to its look, if any.
std::optional<ButtonInput> inputOf(const QPushButton& button, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Enter: return ButtonInput::PointerMoved;
    case QEvent::HoverMove:
        // A button holding the mouse grab still gets moves from outside its edges; those must not
        // count as hovering.
        if (!button.rect().contains(static_cast<const QHoverEvent&>(event).position().toPoint())) return std::nullopt;
        return ButtonInput::PointerMoved;
    case QEvent::MouseMove:
        if (!button.rect().contains(static_cast<const QMouseEvent&>(event).position().toPoint())) return std::nullopt;
        return ButtonInput::PointerMoved;
    case QEvent::Leave: return ButtonInput::PointerLeft;
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click; without it that click would
    // show no pressed look.
    case QEvent::MouseButtonDblClick:
        if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return std::nullopt;
        return ButtonInput::Pressed;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return std::nullopt;
        return ButtonInput::Released;
    case QEvent::FocusIn:
    case QEvent::FocusOut: return ButtonInput::FocusChanged;
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent&>(event).key() != Qt::Key_Space) return std::nullopt;
        return ButtonInput::SpaceDown;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // A held key sends release and press pairs while it repeats. Those releases are dropped,
        // or the button would flicker out of its pressed look.
        if (key.key() != Qt::Key_Space || key.isAutoRepeat()) return std::nullopt;
        return ButtonInput::SpaceUp;
    }
    case QEvent::EnabledChange: return button.isEnabled() ? ButtonInput::Enabled : ButtonInput::Disabled;
    default: return std::nullopt;
    }
}

}  // namespace

ButtonFader::ButtonFader(const QStyle* style, QObject* parent) : QObject(parent), style_(style) {}

ButtonFader::~ButtonFader() {
    for (auto& [key, record] : records_) {
        // The timers are children of the buttons and would outlive this object, so they are
        // deleted here, except where the button has gone and taken its timer along.
        if (!record->button) continue;
        record->button->removeEventFilter(this);
        delete record->timer;
    }
}

void ButtonFader::track(QPushButton* button) {
    // A repeated call keeps the existing record, with its running fade, and adds no second
    // connection.
    if (tracks(button)) return;
    auto record = std::make_unique<Record>();
    record->button = button;
    record->fade = ButtonFade(button->isEnabled());
    records_.emplace(button, std::move(record));
    button->installEventFilter(this);
    // Pointer movements after a release bring the hover look back, as on entering.
    button->setAttribute(Qt::WA_Hover);
    // By the time this signal comes the push button part is already destroyed, so the pointer
    // serves as a key and nothing more. The timer is left to the button, its parent.
    connect(button, &QObject::destroyed, this, [this](QObject* gone) { records_.erase(gone); });
}

void ButtonFader::untrack(QPushButton* button) {
    const auto found = records_.find(button);
    if (found == records_.end()) return;
    button->removeEventFilter(this);
    disconnect(button, &QObject::destroyed, this, nullptr);
    delete found->second->timer;
    records_.erase(found);
}

bool ButtonFader::eventFilter(QObject* watched, QEvent* event) {
    const auto found = records_.find(watched);
    if (found == records_.end()) return false;
    Record& record = *found->second;
    // A flat button stays followed, but its events do not move the fade.
    if (!record.button || record.button->isFlat()) return false;
    if (const auto input = inputOf(*record.button, *event)) react(record, record.fade.take(*input));
    return false;
}

void ButtonFader::react(Record& record, ButtonFade::Reaction reaction) {
    switch (reaction) {
    case ButtonFade::Reaction::None: return;
    case ButtonFade::Reaction::ShowNow:
        if (record.timer) record.timer->stop();
        // A null image makes the next shownImage() take the state's look directly.
        record.shown = QImage();
        record.button->update();
        return;
    case ButtonFade::Reaction::StartStepping:
        if (!record.timer) {
            record.timer = new QTimer(record.button);
            record.timer->setInterval(ButtonFade::kStepMilliseconds);
            // The timer keeps the address rather than the record, and step() looks it up again on
            // every tick.
            const QObject* key = record.button;
            connect(record.timer, &QTimer::timeout, this, [this, key] { step(key); });
        }
        record.timer->start();
        return;
    }
}

void ButtonFader::step(const QObject* key) {
    const auto found = records_.find(key);
    if (found == records_.end()) return;
    Record& record = *found->second;
    if (!record.button) return;
    refresh(record);
    const ButtonState target = record.fade.state();
    // With nothing shown yet there is no old image to fade from, so the blend starts at the target
    // itself.
    if (record.shown.isNull()) record.shown = lookOf(record, target);
    blendFadeStep(record.shown, lookOf(record, target), record.fade.step());
    if (!record.fade.running()) record.timer->stop();
    record.button->update();
}

void ButtonFader::refresh(Record& record) {
    // An enabled change the filter never saw (the button was disabled before it was followed).
    const bool enabled = record.button->isEnabled();
    // This comes before the look is compared, since react() may drop the shown image or start the
    // timer.
    if (enabled != (record.fade.state() != ButtonState::Disabled))
        react(record, record.fade.take(enabled ? ButtonInput::Enabled : ButtonInput::Disabled));

    PushButtonLook look = lookOfButton(*record.button, style_);
    if (look == record.look) return;
    // A resized button starts from its new look; a fade running on the old size cannot go on.
    if (look.size != record.look.size || look.pixelRatio != record.look.pixelRatio) record.shown = QImage();
    record.look = std::move(look);
    // Empty slots are filled by lookOf() when next asked for. If just the caption changed during a
    // fade, the shown image stays and blends towards the new look.
    record.looks = {};
}

const QImage& ButtonFader::lookOf(Record& record, ButtonState state) {
    QImage& image = record.looks[static_cast<std::size_t>(state)];
    if (image.isNull()) image = drawButtonLook(record.look, state, style_);
    return image;
}

QImage ButtonFader::shownImage(const QPushButton* button) {
    const auto found = records_.find(button);
    if (found == records_.end()) return {};
    Record& record = *found->second;
    refresh(record);
    // The settled look is kept in shown because the next fade starts from it. The copy shares its
    // pixels with the stored look until a blend writes to it, which then detaches it.
    if (!record.fade.running() || record.shown.isNull()) record.shown = lookOf(record, record.fade.state());
    return record.shown;
}

}  // namespace zephyr::skin
