// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/ui/CommandBoxWindow.h"

#include "commandbox/ui/LauncherList.h"
#include "core/Twips.h"
#include "core/UserText.h"
#include "skin/ui/ImageButton.h"
#include "skin/ui/SkinPictures.h"
#include "skin/ui/SkinnedFrame.h"
#include "skin/ui/WindowFace.h"
#include "skin/ui/TwipsRect.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

namespace zephyr::commandbox {

namespace {
using skin::Control;

const skin::ControlLayout& controlLayout() { return skin::layoutFor(skin::LayoutKind::Framed); }

QPixmap drawnIcon() {
    const auto& icon = controlLayout().place(Control::BoxIcon);
    QPixmap pm = skin::screenPixmap(twipsToPixels(*icon.width), twipsToPixels(*icon.height));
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
    const QSizeF size = pm.deviceIndependentSize();
    p.drawText(QRectF(26, 0, size.width() - 26, size.height()), Qt::AlignVCenter | Qt::AlignLeft, "Zephyr");
    return pm;
}

// The local files a drag carries, in its order, as paths.
std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data) return paths;
    for (const QString& file : skin::droppedLocalFiles(data))
        paths.push_back(QDir::toNativeSeparators(file).toStdString());
    return paths;
}
}  // namespace

CommandBoxWindow::CommandBoxWindow(settings::Options& options, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    const auto& window = controlLayout().window(skin::LayoutWindow::CommandBox);
    setObjectName(skin::objectName(window.objectName));
    setWindowTitle("Zephyr");  // not translated: the program's name
    setFixedSize(skin::twipsSize(window));
    move(twipsToPixels(*window.left), twipsToPixels(*window.top));
    setAttribute(Qt::WA_OpaquePaintEvent);

    line_ = new QLineEdit(this);
    line_->setAccessibleName(tr("命令"));
    line_->setAccessibleDescription(tr("程序、文件夹、网址或要搜索的文字"));
    skin::placeControl(*line_, controlLayout().place(Control::BoxLine));

    okButton_ = new QPushButton(tr("确 定"), this);
    okButton_->setAccessibleName(tr("确定"));
    okButton_->setAccessibleDescription(tr("执行输入的命令"));
    skin::placeControl(*okButton_, controlLayout().place(Control::BoxOk));

    icon_ = new QLabel(this);
    skin::placeControl(*icon_, controlLayout().place(Control::BoxIcon));
    icon_->setPixmap(drawnIcon());

    modeCaption_ = new QLabel(this);
    skin::placeControl(*modeCaption_, controlLayout().place(Control::BoxMode));
    QFont captionFont(QStringLiteral("宋体"));  // not translated: font family
    captionFont.setPointSizeF(9.75);
    modeCaption_->setFont(captionFont);
    modeCaption_->setStyleSheet("color: white; background: transparent;");
    modeCaption_->setAttribute(Qt::WA_TranslucentBackground);
    // Its text starts at its top, so its baseline lies one ascent below.
    modeCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeModeCaption(skin::LayoutKind::Framed);

    lyricLine_ = new QLabel(this);
    lyricLine_->setAccessibleDescription(tr("歌词"));
    skin::placeControl(*lyricLine_, controlLayout().place(Control::BoxLyric));
    lyricLine_->setAlignment(Qt::AlignCenter);
    lyricLine_->setStyleSheet("color: white; background: transparent;");

    frame_ = new skin::SkinnedFrame(this, skin::FrameRole::CommandBox, options);
    frame_->addButton(skin::FrameButton::Mini, controlLayout().place(Control::BoxMini));
    frame_->addButton(skin::FrameButton::Close, controlLayout().place(Control::BoxClose));
    frame_->addDragSurface(this, skin::DragSurface::BoxBody);
    frame_->addDragSurface(modeCaption_, skin::DragSurface::BoxModeCaption);
    frame_->addDragSurface(lyricLine_, skin::DragSurface::BoxLyricLine);
    frame_->addDragSurface(icon_, skin::DragSurface::BoxIcon);
    frame_->setStep(skin::FrameStep::FocusCommandLine, [this] { line_->setFocus(); });
    frame_->setStep(skin::FrameStep::RedrawOkButton, [this] { okButton_->update(); });
    frame_->setHideWhenMinimised(true);
    connect(frame_, &skin::SkinnedFrame::clicked, this, [this](skin::FrameButton which) {
        if (which != skin::FrameButton::Mini && which != skin::FrameButton::Close) return;
        frame_->resetButton(which);
        hideBox();
        emit hiddenByButton();
    });

    connect(line_, &QLineEdit::textChanged, this, &CommandBoxWindow::lineEdited);
    connect(okButton_, &QPushButton::clicked, this, &CommandBoxWindow::okClicked);
    line_->installEventFilter(this);
    lyricLine_->installEventFilter(this);
    installEventFilter(this);
    setAcceptDrops(true);
    line_->setAcceptDrops(true);

    launcherList_ = std::make_unique<LauncherList>();
    colourList(Qt::white);

    focusTimer_.setInterval(20);
    focusTimer_.setSingleShot(true);
    connect(&focusTimer_, &QTimer::timeout, this, [this] {
        activateWindow();
        line_->setFocus();
    });
}

CommandBoxWindow::~CommandBoxWindow() = default;

void CommandBoxWindow::colourList(QColor text) {
    // The face's average colour: the image scaled down to one pixel.
    const QImage face = grab().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor average = face.isNull() ? QColor(40, 60, 90) : face.pixelColor(0, 0);
    launcherList_->setColours(text, readableBackground(text, average));
}

void CommandBoxWindow::showLine(const std::string& line) {
    const QString text = QString::fromStdString(line);
    if (line_->text() != text) line_->setText(text);
}

void CommandBoxWindow::showModeCaption(const std::string& caption) {
    modeCaption_->setText(QString::fromStdString(translated(caption)));  // the box keeps the Chinese one
    modeCaption_->adjustSize();
}

void CommandBoxWindow::placeModeCaption(skin::LayoutKind layout) {
    const auto& place = skin::layoutFor(layout).place(Control::BoxMode);
    const int ascent = QFontMetrics(modeCaption_->font()).ascent();
    modeCaption_->move(twipsToPixels(place.left), skin::modeCaptionTop(layout, ascent));
}

void CommandBoxWindow::showLyricLine(const std::string& text) { lyricLine_->setText(QString::fromStdString(text)); }

int CommandBoxWindow::lyricLineHeight() const { return lyricLine_->height(); }

void CommandBoxWindow::focusLine() { line_->setFocus(); }

void CommandBoxWindow::selectWholeLine() {
    line_->selectAll();
    line_->setFocus();
}

void CommandBoxWindow::moveControls(const MoveBoxControlsEffect& places) {
    line_->move(twipsToPixels(places.textLeft), twipsToPixels(places.textTop));
    okButton_->move(twipsToPixels(places.buttonLeft), twipsToPixels(places.buttonTop));
    update();
}

void CommandBoxWindow::redraw() { update(); }

void CommandBoxWindow::hideBox() {
    launcherList_->closeList();
    frame_->hideMinimised();
    shown_ = false;
}

void CommandBoxWindow::showBox() {
    frame_->showNormal();
    raise();
    activateWindow();
    shown_ = true;
    focusTimer_.start();  // the line takes the focus once the window is up
}

void CommandBoxWindow::prepareLyricLine() {
    // Let the label size itself to a sample text to learn one line's height.
    lyricLine_->setText(QStringLiteral("测试"));  // not translated: measured, never shown
    lyricLine_->adjustSize();
    const int lineHeight = lyricLine_->height();
    lyricLine_->clear();
    QFont f = lyricLine_->font();
    f.setPointSize(9);
    lyricLine_->setFont(f);
    const auto& line = controlLayout().place(Control::BoxLyric);
    lyricLine_->setGeometry(twipsToPixels(line.left), lyricLine_->y(), twipsToPixels(*line.width), lineHeight);
    shown_ = true;
}

bool CommandBoxWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == line_ && keyHandler_) return keyHandler_(*static_cast<QKeyEvent*>(event));
        break;
    // The list belongs under the box where it is now.
    case QEvent::Move:
    case QEvent::Hide:
        if (watched == this) launcherList_->closeList();
        break;
    // A dialog or menu over the box takes the keyboard: the list goes with it.
    case QEvent::FocusOut:
        if (watched == line_) launcherList_->closeList();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == line_) {
            emit lineDoubleClicked();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lyricLine_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit lyricLineClicked();
        break;
    // Only local files may be dropped. Anything else (text, a link) gets no drop
    // cursor, and the line's own drop handling never sees it: it would insert it.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (localFiles(e->mimeData()).empty()) e->ignore();
        else e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const std::vector<std::string> paths = localFiles(e->mimeData());
        if (paths.empty()) {
            e->ignore();
            return true;
        }
        emit filesDropped(paths);
        e->acceptProposedAction();
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void CommandBoxWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    frame_->paintFace(p);
}

void CommandBoxWindow::applySkin(const skin::SkinLook& look) {
    frame_->applyLook(look);
    // The skin's own picture (its title overlay) stands where the drawn icon was.
    if (frame_->hasSkinBackground()) icon_->setPixmap(QPixmap());
    if (look.textColor) {
        const QString colour = QColor::fromRgb(*look.textColor).name();
        for (QLabel* label : {modeCaption_, lyricLine_})
            label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    }
    if (look.placed) placeModeCaption(look.layout);
    colourList(look.textColor ? QColor::fromRgb(*look.textColor) : QColor(Qt::white));
}

}  // namespace zephyr::commandbox
