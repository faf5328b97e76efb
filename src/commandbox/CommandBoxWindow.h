#pragma once
// The command box: the small borderless window the user types into.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <string>

namespace zephyr::settings {
class Options;
}

namespace zephyr::skin {
class SkinnedFrame;
class ImageButton;
}  // namespace zephyr::skin

namespace zephyr::commandbox {

class CommandBoxWindow : public QWidget {
    Q_OBJECT
public:
    explicit CommandBoxWindow(settings::Options& options, QWidget* parent = nullptr);

    // Step of the start-up: sizes the lyric line to one line of its font.
    void prepareLyricLine();

    QLineEdit* Text5;
    QPushButton* Command1;
    QLabel* Image2;
    QLabel* Label4;
    QLabel* Label5;
    skin::ImageButton* mini;
    skin::ImageButton* close1;

    // Drag, the image buttons, the stored place, stay-on-top and opacity.
    skin::SkinnedFrame& frame() const { return *frame_; }
    // Hidden by its own buttons: the box-shown flag says so.
    void hideBox();
    // Brought back by the tray, the hot key or a hand-over.
    void showBox();

    // Values the box keeps for the program (the typed line's rules keep theirs
    // in the controller's state).
    std::string DdeText;           // pending hand-over text
    std::string skinName;          // current skin folder name
    std::string boxShownFlag = "0";

    QTimer Timer1;  // focus into the line after start
    QTimer Timer3;  // acts on a handed-over text
    QTimer Timer4;  // already-running balloon

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    skin::SkinnedFrame* frame_;
};

}  // namespace zephyr::commandbox
