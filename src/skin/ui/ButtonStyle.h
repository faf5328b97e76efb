// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's look for push buttons and sunken frames, over the platform's
// own style: every QPushButton (message boxes and Qt's file dialogs included) is
// drawn from the built-in blue picture with a hover glow and a fade between its
// looks; sunken frames (text boxes, lists) become one flat blue line. All else,
// check boxes and radio buttons included, and every size stay the platform's.
#include <QProxyStyle>

class QPushButton;

namespace zephyr::skin {

class ButtonFader;

class ButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Without a base: a fresh copy of the application's current style.
    explicit ButtonStyle(QStyle* base = nullptr);
    ~ButtonStyle() override;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool drawSunkenFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    ButtonFader* fader_;
};

}  // namespace zephyr::skin
