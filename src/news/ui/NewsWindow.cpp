// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/ui/NewsWindow.h"

#include "news/ui/GifView.h"
#include "news/LoadGuard.h"
#include "news/NewsLog.h"
#include "news/PageTitle.h"
#include "news/Pictures.h"

#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>

namespace zephyr::news {

namespace {

// Places and sizes in pixels (the window's design gives them in twips, 15 a pixel).
constexpr QSize kWindowSize(601, 431);
constexpr QRect kTitleBar(0, 0, 601, 30);
constexpr QRect kLeftEdge(0, 30, 1, 401);
constexpr QRect kBottomBar(0, 398, 601, 33);
constexpr QRect kRightEdge(599, 30, 1, 401);
constexpr QRect kCover(1, 30, 598, 369);
// The browser reaches past the window's left side and under the title and
// bottom bars, so only the middle of the page shows between the panels.
constexpr QRect kBrowser(-11, 15, 610, 387);
constexpr QRect kMini(526, 1, 26, 21);
constexpr QRect kClose(552, 1, 28, 21);

const QColor kProgramNameDimmed(216, 229, 243);
const QColor kLinkBlue(15, 67, 144);

QFont fontOf(const QWidget* w, int points, bool bold, bool underline = false) {
    QFont font = w->font();
    font.setPointSize(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(at);
    l->adjustSize();
    return l;
}

ClickLabel* clickLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* l = new ClickLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMouseTracking(true);
    l->move(at);
    l->adjustSize();
    return l;
}

}  // namespace

void ClickLabel::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

void ClickLabel::mousePressEvent(QMouseEvent*) { emit pressed(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

NewsWindow::NewsWindow(QUrl newsPage, std::string siteAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      newsPage_(std::move(newsPage)),
      siteAddress_(std::move(siteAddress)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("青鸟"));
    setWindowIcon(pictures::windowIcon());
    setFixedSize(kWindowSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    buildFace();

    // Load: the loading text's size and the rounded outline.
    label1_->setFont(fontOf(label1_, 9, false));
    label1_->adjustSize();
    setMask(pictures::roundedRegion(size(), 2));
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

    timer1_->start();
}

void NewsWindow::buildFace() {
    const std::array<QRect, 5> places{kTitleBar, kLeftEdge, kBottomBar, kRightEdge, kCover};
    const std::array<QPixmap, 5> faces{pictures::titleBar(kTitleBar.size()), pictures::edge(kLeftEdge.size()),
                                       pictures::bottomBar(kBottomBar.size()), pictures::edge(kRightEdge.size()),
                                       pictures::cover(kCover.size())};

    miniUrl_ = new QWebEngineView(this);
    miniUrl_->setObjectName(QStringLiteral("MiniUrl"));
    miniUrl_->setGeometry(kBrowser);
    miniUrl_->hide();
    // The page is made before the window first shows: made on the first load,
    // its drawing surface would make Qt recreate the shown window (it blinks
    // and comes back under a new window id).
    miniUrl_->page();
    // The browser reports the end of the top-level document's load only (a
    // frame inside it finishing does not emit this), so each report is a
    // completed page, whether it loaded or ended in the browser's error page.
    connect(miniUrl_, &QWebEngineView::loadFinished, this, &NewsWindow::pageCompleted);
    loadGuard_ = new LoadGuard(*miniUrl_, this);
    connect(miniUrl_, &QWebEngineView::loadStarted, loadGuard_, &LoadGuard::watch);
    connect(miniUrl_, &QWebEngineView::loadFinished, loadGuard_, &LoadGuard::finished);

    for (std::size_t i = 0; i < skin_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Skin%1").arg(i));
        panel->setGeometry(places[i]);
        panel->setPixmap(faces[i]);
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
        skin_[i] = panel;
    }
    // Stacking: the browser at the bottom, the bars over the edges' ends.
    for (const std::size_t i : {1, 3, 4, 2, 0}) skin_[i]->raise();

    // Title bar.
    label6_ = label(skin_[0], "Label6", QStringLiteral("青鸟"), {8, 8});
    setColour(label6_, Qt::white);
    label7_ = clickLabel(skin_[0], "Label7", QStringLiteral("云杉小站 - 电脑技术论坛"), {79, 8});
    setColour(label7_, Qt::white);
    label7_->setCursor(Qt::PointingHandCursor);
    connect(label7_, &ClickLabel::hovered, this, [this] { label7_->setFont(fontOf(label7_, label7_->font().pointSize(), label7_->font().bold(), true)); });
    connect(label7_, &ClickLabel::clicked, this, &NewsWindow::openSite);
    title_ = label(skin_[0], "Title", QStringLiteral("Title"), {300, 8});
    title_->hide();

    using pictures::ButtonState;
    using pictures::Glyph;
    miniNor_ = pictures::button(Glyph::Minimise, ButtonState::Normal, kMini.size());
    miniMove_ = pictures::button(Glyph::Minimise, ButtonState::Hover, kMini.size());
    miniDown_ = pictures::button(Glyph::Minimise, ButtonState::Pressed, kMini.size());
    closeNor_ = pictures::button(Glyph::Close, ButtonState::Normal, kClose.size());
    closeMove_ = pictures::button(Glyph::Close, ButtonState::Hover, kClose.size());
    closeDown_ = pictures::button(Glyph::Close, ButtonState::Pressed, kClose.size());
    mini_ = clickLabel(skin_[0], "Mini", QString(), kMini.topLeft());
    mini_->setFixedSize(kMini.size());
    mini_->setPixmap(miniNor_);
    mini_->setToolTip(QStringLiteral("最小化"));
    close1_ = clickLabel(skin_[0], "Close1", QString(), kClose.topLeft());
    close1_->setFixedSize(kClose.size());
    close1_->setPixmap(closeNor_);
    close1_->setToolTip(QStringLiteral("关闭"));
    // Over one button the other goes back to its normal face.
    connect(mini_, &ClickLabel::hovered, this, [this] {
        mini_->setPixmap(miniMove_);
        close1_->setPixmap(closeNor_);
    });
    connect(close1_, &ClickLabel::hovered, this, [this] {
        close1_->setPixmap(closeMove_);
        mini_->setPixmap(miniNor_);
    });
    connect(mini_, &ClickLabel::pressed, this, [this] { mini_->setPixmap(miniDown_); });
    connect(close1_, &ClickLabel::pressed, this, [this] { close1_->setPixmap(closeDown_); });
    connect(mini_, &ClickLabel::clicked, this, [this] {
        showMinimized();
        mini_->setPixmap(miniNor_);
    });
    connect(close1_, &ClickLabel::clicked, this, [this] {
        close1_->setPixmap(closeNor_);
        close();
    });

    // Bottom bar: the start-up timer.
    timer1_ = new QTimer(skin_[2]);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(20);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &NewsWindow::startUp);

    // Cover: the loading panel, the error panel and the fallback timer.
    QWidget* cover = skin_[4];
    label1_ = label(cover, "Label1", QStringLiteral("正在加载界面，请稍后…"), {232, 180});
    gif1_ = new GifView(cover);
    gif1_->setObjectName(QStringLiteral("GIF1"));
    gif1_->setGeometry(228, 160, 140, 9);
    if (QFile gif(QStringLiteral(":/news/loading.gif")); gif.open(QIODevice::ReadOnly)) {
        gif1_->setGif(gif.readAll());
    } else {
        qCWarning(lcNews) << "the loading animation is missing from the program";
    }
    label2_ = label(cover, "Label2", QStringLiteral("该页面暂时无法显示"), {232, 167});
    label3_ = label(cover, "Label3", QStringLiteral("你可以点击"), {232, 193});
    label4_ = clickLabel(cover, "Label4", QStringLiteral("刷新"), {297, 193});
    label4_->setCursor(Qt::PointingHandCursor);
    connect(label4_, &ClickLabel::clicked, this, &NewsWindow::refresh);
    label5_ = label(cover, "Label5", QStringLiteral("或稍后再试。"), {327, 193});
    for (QLabel* l : {static_cast<QLabel*>(label2_), label3_, static_cast<QLabel*>(label4_), label5_}) l->hide();

    timer2_ = new QTimer(cover);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(10000);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, &NewsWindow::fallback);
}

QString NewsWindow::pageTitleShown() const { return title_->text(); }

void NewsWindow::startUp() {
    label6_->setFont(fontOf(label6_, 10, true));
    label7_->setFont(fontOf(label7_, 10, true));
    label2_->setFont(fontOf(label2_, 9, true));
    label3_->setFont(fontOf(label3_, 9, false));
    label4_->setFont(fontOf(label4_, 9, false, true));
    setColour(label4_, kLinkBlue);
    setColour(label6_, kProgramNameDimmed);
    for (QLabel* l : {label2_, label3_, static_cast<QLabel*>(label4_), label5_, label6_, static_cast<QLabel*>(label7_)})
        l->adjustSize();
    web_.lookUpBrowser();
    timer2_->start();
    miniUrl_->show();
    qCDebug(lcNews).noquote() << "loading" << newsPage_.toString();
    miniUrl_->load(newsPage_);
}

void NewsWindow::pageCompleted(bool ok) {
    qCDebug(lcNews) << "page completed, loaded:" << ok;
    const QPointer<NewsWindow> self(this);
    miniUrl_->page()->toHtml([self](const QString& html) {
        if (self) self->titleRead(html);
    });
}

void NewsWindow::titleRead(const QString& html) {
    const QString title = QString::fromStdString(pageTitle(html.toStdString()));
    title_->setText(title);
    qCDebug(lcNews).noquote() << "page title:" << title;
    // No scroll bars beside the page; a page without a body just stays as it is.
    miniUrl_->page()->runJavaScript(QStringLiteral("if (document.body) document.body.style.overflow = 'hidden';"));
    if (title == QLatin1StringView(kNewsPageTitle.data(), static_cast<qsizetype>(kNewsPageTitle.size()))) uncover();
}

void NewsWindow::fallback() {
    if (title_->text() != QLatin1StringView(kNewsPageTitle.data(), static_cast<qsizetype>(kNewsPageTitle.size()))) {
        label1_->hide();
        gif1_->hide();
        for (QLabel* l : {label2_, label3_, static_cast<QLabel*>(label4_), label5_}) l->show();
        qCDebug(lcNews) << "error panel shown: no news page 10 s after the load began";
        loadGuard_->giveUp();
    } else {
        uncover();
    }
    timer2_->stop();
}

void NewsWindow::refresh() {
    label1_->show();
    gif1_->show();
    for (QLabel* l : {label2_, label3_, static_cast<QLabel*>(label4_), label5_}) l->hide();
    qCDebug(lcNews).noquote() << "refresh: loading" << newsPage_.toString();
    miniUrl_->load(newsPage_);
    timer2_->start();
}

void NewsWindow::uncover() {
    if (skin_[4]->isVisible()) qCDebug(lcNews) << "news page shown";
    skin_[4]->hide();
    setColour(label6_, Qt::white);
}

void NewsWindow::restoreNormal() {
    mini_->setPixmap(miniNor_);
    close1_->setPixmap(closeNor_);
    if (label7_->font().underline()) label7_->setFont(fontOf(label7_, label7_->font().pointSize(), label7_->font().bold()));
}

void NewsWindow::openSite() {
    if (!launcher_.run(web_.launchFor(siteAddress_)))
        qCWarning(lcNews).noquote() << "the site" << QString::fromStdString(siteAddress_) << "could not be opened";
}

bool NewsWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool panel = std::find(skin_.begin(), skin_.end(), watched) != skin_.end();
    if (!panel) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        QWindow* window = windowHandle();
        if (window && window->startSystemMove()) return true;
        dragging_ = true;
        dragOffset_ = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging_ && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        restoreNormal();
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zephyr::news
