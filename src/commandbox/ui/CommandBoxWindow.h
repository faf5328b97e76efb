// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command box: the small borderless window the user types into. Its
// controls are its own; the rules reach it through CommandBoxView and hear of
// the user through its signals.
#include "commandbox/CommandBoxView.h"
#include "skin/SkinLoading.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zephyr::settings {
class Options;
}

namespace zephyr::skin {
class SkinnedFrame;
class ImageButton;
}  // namespace zephyr::skin

namespace zephyr::commandbox {

class LauncherList;

class CommandBoxWindow : public QWidget, public CommandBoxView {
    Q_OBJECT
public:
    explicit CommandBoxWindow(settings::Options& options, QWidget* parent = nullptr);
    ~CommandBoxWindow() override;

    // Step of the start-up: sizes the lyric line to one line of its font. From
    // here on the box counts as shown.
    void prepareLyricLine();

    // Drag, the image buttons, the stored place, stay-on-top and opacity.
    skin::SkinnedFrame& frame() const { return *frame_; }

    // A key pressed in the line; the handler answers whether the key is used
    // up (true) or left to the line's own editing (false).
    using KeyHandler = std::function<bool(const QKeyEvent&)>;
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // The name of the skin the box wears.
    const std::string& skinName() const { return skinName_; }
    void setSkinName(std::string name) { skinName_ = std::move(name); }
    // What the current skin's loading reached: background, buttons, places, text colour.
    void applySkin(const skin::SkinLook& look);

    // CommandBoxView
    void showLine(const std::string& line) override;
    void showModeCaption(const std::string& caption) override;
    void showLyricLine(const std::string& text) override;
    int lyricLineHeight() const override;
    void focusLine() override;
    void selectWholeLine() override;
    void moveControls(const MoveBoxControlsEffect& places) override;
    void showBox() override;
    void hideBox() override;
    bool boxShown() const override { return shown_; }
    void redraw() override;

    // The list of applications, shortcuts and earlier lines under the box.
    LauncherList& launcherList() { return *launcherList_; }

    // Shortly after start the line takes the keyboard.
    void focusLineSoon() { focusTimer_.start(); }

signals:
    void lineEdited(const QString& text);
    // The OK button.
    void okClicked();
    void lineDoubleClicked();
    void lyricLineClicked();
    // Local files dropped on the box, in drop order.
    void filesDropped(const std::vector<std::string>& paths);
    // Hidden by its own close or minimise button.
    void hiddenByButton();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The mode caption at its layout's place, on the title's baseline.
    void placeModeCaption(skin::LayoutKind layout);
    // The list takes the skin's text colour over a background drawn from the face.
    void colourList(QColor text);
    QLineEdit* line_;
    QPushButton* okButton_;
    QLabel* icon_;
    QLabel* modeCaption_;
    QLabel* lyricLine_;
    skin::SkinnedFrame* frame_;
    KeyHandler keyHandler_;
    std::string skinName_;
    bool shown_ = false;
    QTimer focusTimer_;  // focus into the line once the window is up
    std::unique_ptr<LauncherList> launcherList_;
};

}  // namespace zephyr::commandbox
