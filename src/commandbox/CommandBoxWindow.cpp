#include "commandbox/CommandBoxWindow.h"

#include "core/Twips.h"
#include "skin/ImageButton.h"
#include "skin/SkinnedFrame.h"
#include "skin/TwipsRect.h"

#include <QPainter>
#include <QPainterPath>

namespace zephyr::commandbox {

namespace {
using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Designed); }

QPixmap drawnIcon() {
    const auto& icon = controlLayout().place(Control::BoxIcon);
    QPixmap pm(twipsToPixels(*icon.width), twipsToPixels(*icon.height));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 220));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 17, 17), 4, 4);
    p.setPen(QColor(40, 90, 160));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRectF(4, 4, 17, 17), Qt::AlignCenter, "Z");
    p.setPen(Qt::white);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(26, 0, pm.width() - 26, pm.height()), Qt::AlignVCenter | Qt::AlignLeft, "Zephyr");
    return pm;
}
}  // namespace

CommandBoxWindow::CommandBoxWindow(settings::Options& options, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    const auto& window = controlLayout().window(skin::LayoutWindow::CommandBox);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle("Zephyr");
    setFixedSize(skin::twipsSize(window));
    move(twipsToPixels(*window.left), twipsToPixels(*window.top));
    setAttribute(Qt::WA_OpaquePaintEvent);

    Text5 = new QLineEdit(this);
    skin::placeControl(*Text5, controlLayout().place(Control::BoxLine));

    Command1 = new QPushButton(QString::fromUtf8("确 定"), this);
    skin::placeControl(*Command1, controlLayout().place(Control::BoxOk));

    Image2 = new QLabel(this);
    skin::placeControl(*Image2, controlLayout().place(Control::BoxIcon));
    Image2->setPixmap(drawnIcon());

    Label4 = new QLabel(this);
    skin::placeControl(*Label4, controlLayout().place(Control::BoxMode));
    QFont captionFont(QString::fromUtf8("宋体"));
    captionFont.setPointSizeF(9.75);
    Label4->setFont(captionFont);
    Label4->setStyleSheet("color: white; background: transparent;");
    Label4->setAttribute(Qt::WA_TranslucentBackground);

    Label5 = new QLabel(this);
    skin::placeControl(*Label5, controlLayout().place(Control::BoxLyric));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setStyleSheet("color: white; background: transparent;");

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::CommandBox, options);
    mini = frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::BoxMini));
    close1 = frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::BoxClose));
    frame_->addDragSurface(this, skin::DragSurface::BoxBody);
    frame_->addDragSurface(Label4, skin::DragSurface::BoxModeCaption);
    frame_->addDragSurface(Label5, skin::DragSurface::BoxLyricLine);
    frame_->addDragSurface(Image2, skin::DragSurface::BoxIcon);
    frame_->setStep(skin::FrameStep::FocusCommandLine, [this] { Text5->setFocus(); });
    frame_->setStep(skin::FrameStep::RedrawOkButton, [this] { Command1->update(); });
    frame_->setHideWhenMinimised(true);
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        if (which != skin::FrameButton::Mini && which != skin::FrameButton::Close) return;
        frame_->resetButton(which);
        hideBox();
    });

    Timer1.setInterval(20);
    Timer1.setSingleShot(true);
    Timer3.setInterval(20);
    Timer3.setSingleShot(true);
    Timer4.setInterval(1000);
    Timer4.setSingleShot(true);
}

void CommandBoxWindow::hideBox() {
    frame_->hideMinimised();
    boxShownFlag = "0";
}

void CommandBoxWindow::showBox() {
    frame_->showNormal();
    raise();
    activateWindow();
    boxShownFlag = "1";
    Timer1.start();  // the line takes the focus once the window is up
}

void CommandBoxWindow::prepareLyricLine() {
    // Let the label size itself to a sample text to learn one line's height.
    Label5->setText(QString::fromUtf8("测试"));
    Label5->adjustSize();
    const int lineHeight = Label5->height();
    Label5->clear();
    QFont f = Label5->font();
    f.setPointSize(9);
    Label5->setFont(f);
    const auto& line = controlLayout().place(Control::BoxLyric);
    Label5->setGeometry(twipsToPixels(line.left), Label5->y(), twipsToPixels(*line.width), lineHeight);
}

void CommandBoxWindow::paintEvent(QPaintEvent*) {
    // Until a skin paints it, the box wears a plain gradient.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(52, 98, 160));
    g.setColorAt(1, QColor(24, 52, 96));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zephyr::commandbox
