// SPDX-License-Identifier: GPL-3.0-or-later
#include "news/ui/NewsWindow.h"

#include "news/ui/GifView.h"
#include "news/LoadGuard.h"
#include "news/NewsLog.h"
#include "news/PageTitle.h"
#include "news/Pictures.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QOpenGLWidget>
#include <QWindow>
#include <algorithm>

namespace zephyr::news {

namespace {

// Places and sizes in pixels (the window's design gives them in twips, 15 a pixel).
constexpr QSize kWindowSize(601, 431);
constexpr QRect kTitleBar(0, 0, 601, 30);
constexpr QRect kLeftEdge(0, 30, 1, 401);
// Starts at row 398, which is also the cover's last row (30 + 369 - 1). buildFace() raises the bar
// above the cover, so the bar wins there.
constexpr QRect kBottomBar(0, 398, 601, 33);
constexpr QRect kRightEdge(599, 30, 1, 401);
constexpr QRect kCover(1, 30, 598, 369);
// The browser reaches past the window's left side and under the title and
// bottom bars, so only the middle of the page shows between the panels.
constexpr QRect kBrowser(-11, 15, 610, 387);
// Used as places inside the title bar, which sits at the window's corner, so they are window
// coordinates as well. The two buttons touch at x = 552.
constexpr QRect kMinimiseButton(526, 1, 26, 21);
constexpr QRect kCloseButton(552, 1, 28, 21);

// The panels in the order of their places above.
enum Panel : std::size_t { TitleBar, LeftEdge, BottomBar, RightEdge, Cover };

// The program name has this colour from startUp() until uncover() turns it white.
const QColor kProgramNameDimmed(216, 229, 243);
const QColor kLinkBlue(15, 67, 144);

// Starts from the widget's present font, so the family stays. Leaving out `underline` removes an
// underline, which is how restoreNormal() clears the link's.
QFont fontOf(const QWidget* w, int points, bool bold, bool underline = false) {
    QFont font = w->font();
    font.setPointSize(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Changes a copy of the widget's palette, so its other colours stay. ClickLabel's focus frame
// takes its colour from the same palette.
void setColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

// The parent owns the label. The size is fitted to the text once here, so a later change of font
// needs another adjustSize().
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
    // Without tracking, Qt reports moves only while a button is held, and hovered() would not fire
    // on plain hovering.
    l->setMouseTracking(true);
    l->move(at);
    l->adjustSize();
    return l;
}

// Texts that read as one line keep their places, unless one runs longer (as
// an English text does) and pushes the next along by a space.
void keepOnOneLine(std::initializer_list<QWidget*> words) {
    // Works from left to right, since a word that was moved also decides where the next may start.
    // Words only ever move right. With the first at x = 8, 80 wide and a blank of 4, the next must
    // start at 92 or later, so one placed at 79 moves to 92.
    const QWidget* before = nullptr;
    for (QWidget* word : words) {
        word->adjustSize();
        if (before) {
            const int right = before->x() + before->width() + before->fontMetrics().horizontalAdvance(u' ');
            if (word->x() < right) word->move(right, word->y());
        }
        before = word;
    }
}

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, label->text().isEmpty() ? QAccessible::Button : QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // A name set with setAccessibleName() goes first, and the link's visible text is used only
        // when there is none.
        if (t == QAccessible::Name && own.isEmpty()) return static_cast<const ClickLabel*>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Emits the same signal as a mouse click, so assistive tools run the very same handlers.
        if (action == pressAction()) emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

// Qt asks this for other objects too. Returning null for anything but a ClickLabel leaves those to
// the other factories.
QAccessibleInterface* clickLabelAccessible(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickLabel*>(object);
    return label ? new ClickLabelAccessible(label) : nullptr;
}

}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static local runs its initialiser once, however many labels are made, so the factory is
    // not installed again with each one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Tab can reach the label, but a mouse click does not give it the focus, so clicking does not
    // bring up the dotted frame.
    setFocusPolicy(Qt::TabFocus);
}

// The base handler is left out on purpose in the mouse handlers: it could ignore the event, which
// would then go on to the panel, where eventFilter() resets the button faces or starts dragging
// the window.
void ClickLabel::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

void ClickLabel::mousePressEvent(QMouseEvent*) { emit pressed(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that slides off the label before the release does not count as a click, so the user
    // can still back out.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit clicked(); break;
    // Keys the label has no use for go to the base class, so that they can travel on to the
    // parent.
    default: QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    // Drawn after the text so that it lies on top. A one-pixel outline reaches one pixel past the
    // rectangle's right and bottom, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

NewsWindow::NewsWindow(QUrl newsPage, std::string siteAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      newsPage_(std::move(newsPage)),
      siteAddress_(std::move(siteAddress)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("青鸟"));
    setWindowIcon(pictures::windowIcon());
    setFixedSize(kWindowSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Creates the child widgets and both timers, so it has to run before anything below touches
    // loadingText_ or startUpTimer_.
    buildFace();

    // Load: the loading text's size and the rounded outline.
    loadingText_->setFont(fontOf(loadingText_, 9, false));
    loadingText_->adjustSize();
    // With an ellipse of 2 the radius is 1, which cuts just one pixel off each corner.
    setMask(pictures::roundedRegion(size(), 2));
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

    // The timer can fire only once the event loop runs, so the load starts in startUp() and not in
    // the constructor.
    startUpTimer_->start();
}

void NewsWindow::buildFace() {
    // Both arrays follow the order of the Panel enum, because the loop below uses one index for
    // places, faces and panels_. Adding or moving a panel means changing all of them together.
    const std::array<QRect, 5> places{kTitleBar, kLeftEdge, kBottomBar, kRightEdge, kCover};
    const std::array<QPixmap, 5> faces{pictures::titleBar(kTitleBar.size()), pictures::edge(kLeftEdge.size()),
                                       pictures::bottomBar(kBottomBar.size()), pictures::edge(kRightEdge.size()),
                                       pictures::cover(kCover.size())};

    browser_ = new QWebEngineView(this);
    browser_->setObjectName(QStringLiteral("MiniUrl"));
    browser_->setGeometry(kBrowser);
    browser_->setAccessibleName(tr("新闻页面"));
    // Stays hidden until startUp(), and even then the cover lies over it until a page with the
    // right title has arrived.
    browser_->hide();
    // The page is made before the window first shows: made on the first load,
    // its drawing surface would make Qt recreate the shown window (it blinks
    // and comes back under a new window id).
    browser_->page();
    // Qt gives a window the drawing surface its children need when it makes
    // it, and makes a shown window anew (it blinks and comes back under
    // another id) when a child needing another one arrives later, as the
    // browser's own drawing widget does with the first load. A hidden GL child
    // makes the window a GL one from the start.
    (new QOpenGLWidget(this))->hide();
    // The browser reports the end of the top-level document's load only (a
    // frame inside it finishing does not emit this), so each report is a
    // completed page, whether it loaded or ended in the browser's error page.
    connect(browser_, &QWebEngineView::loadFinished, this, &NewsWindow::pageCompleted);
    // The guard keeps a reference to the browser and follows it through the two signals below.
    // fallback() calls it directly as well.
    loadGuard_ = new LoadGuard(*browser_, this);
    connect(browser_, &QWebEngineView::loadStarted, loadGuard_, &LoadGuard::watch);
    connect(browser_, &QWebEngineView::loadFinished, loadGuard_, &LoadGuard::finished);

    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Skin%1").arg(i));
        panel->setGeometry(places[i]);
        panel->setPixmap(faces[i]);
        // Tracking lets eventFilter() see plain moves over a panel, which is how the hover faces
        // and the link's underline are cleared again.
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
        panels_[i] = panel;
    }
    panels_[TitleBar]->setAccessibleName(tr("标题栏"));
    panels_[LeftEdge]->setAccessibleName(tr("左边框"));
    panels_[BottomBar]->setAccessibleName(tr("底栏"));
    panels_[RightEdge]->setAccessibleName(tr("右边框"));
    panels_[Cover]->setAccessibleName(tr("加载页"));
    // Stacking: the browser at the bottom, the bars over the edges' ends.
    for (const Panel p : {LeftEdge, RightEdge, Cover, BottomBar, TitleBar}) panels_[p]->raise();

    // Title bar.
    programName_ = label(panels_[TitleBar], "Label6", tr("青鸟"), {8, 8});
    setColour(programName_, Qt::white);
    siteLink_ = clickLabel(panels_[TitleBar], "Label7", tr("云杉小站 - 电脑技术论坛"), {79, 8});
    setColour(siteLink_, Qt::white);
    siteLink_->setCursor(Qt::PointingHandCursor);
    siteLink_->setAccessibleDescription(tr("在浏览器中打开"));
    connect(siteLink_, &ClickLabel::hovered, this, [this] {
        // Size and weight are read from the present font, since startUp() changes them after this
        // handler is connected. The underline stays until restoreNormal().
        siteLink_->setFont(fontOf(siteLink_, siteLink_->font().pointSize(), siteLink_->font().bold(), true));
    });
    connect(siteLink_, &ClickLabel::clicked, this, &NewsWindow::openSite);
    // Never shown: this label only holds the last title read, for fallback() and pageTitleShown().
    // Its first text differs from the news page's title, so a load that brings no page counts as
    // failed.
    pageTitle_ = label(panels_[TitleBar], "Title", QStringLiteral("Title"), {300, 8});
    pageTitle_->hide();

    using pictures::ButtonState;
    using pictures::Glyph;
    // All six faces are drawn once here, and the handlers below only swap them.
    minimiseNormal_ = pictures::button(Glyph::Minimise, ButtonState::Normal, kMinimiseButton.size());
    minimiseHover_ = pictures::button(Glyph::Minimise, ButtonState::Hover, kMinimiseButton.size());
    minimisePressed_ = pictures::button(Glyph::Minimise, ButtonState::Pressed, kMinimiseButton.size());
    closeNormal_ = pictures::button(Glyph::Close, ButtonState::Normal, kCloseButton.size());
    closeHover_ = pictures::button(Glyph::Close, ButtonState::Hover, kCloseButton.size());
    closePressed_ = pictures::button(Glyph::Close, ButtonState::Pressed, kCloseButton.size());
    // The empty text makes this a button to assistive tools. adjustSize() has nothing to measure
    // then, so the size is fixed on the next line.
    minimiseButton_ = clickLabel(panels_[TitleBar], "Mini", QString(), kMinimiseButton.topLeft());
    minimiseButton_->setFixedSize(kMinimiseButton.size());
    minimiseButton_->setPixmap(minimiseNormal_);
    minimiseButton_->setToolTip(tr("最小化"));
    minimiseButton_->setAccessibleName(tr("最小化"));
    closeButton_ = clickLabel(panels_[TitleBar], "Close1", QString(), kCloseButton.topLeft());
    closeButton_->setFixedSize(kCloseButton.size());
    closeButton_->setPixmap(closeNormal_);
    closeButton_->setToolTip(tr("关闭"));
    closeButton_->setAccessibleName(tr("关闭"));
    // Over one button the other goes back to its normal face.
    connect(minimiseButton_, &ClickLabel::hovered, this, [this] {
        minimiseButton_->setPixmap(minimiseHover_);
        closeButton_->setPixmap(closeNormal_);
    });
    connect(closeButton_, &ClickLabel::hovered, this, [this] {
        closeButton_->setPixmap(closeHover_);
        minimiseButton_->setPixmap(minimiseNormal_);
    });
    connect(minimiseButton_, &ClickLabel::pressed, this, [this] { minimiseButton_->setPixmap(minimisePressed_); });
    connect(closeButton_, &ClickLabel::pressed, this, [this] { closeButton_->setPixmap(closePressed_); });
    connect(minimiseButton_, &ClickLabel::clicked, this, [this] {
        showMinimized();
        // The faces change only with mouse events, so without this the pressed face could still be
        // there when the window comes back.
        minimiseButton_->setPixmap(minimiseNormal_);
    });
    connect(closeButton_, &ClickLabel::clicked, this, [this] {
        closeButton_->setPixmap(closeNormal_);
        close();
    });

    // Bottom bar: the start-up timer.
    startUpTimer_ = new QTimer(panels_[BottomBar]);
    startUpTimer_->setObjectName(QStringLiteral("Timer1"));
    // A short single wait after the window is set up. startUp() is meant to run once, and
    // single-shot keeps it so.
    startUpTimer_->setInterval(20);
    startUpTimer_->setSingleShot(true);
    connect(startUpTimer_, &QTimer::timeout, this, &NewsWindow::startUp);

    // Cover: the loading panel, the error panel and the fallback timer.
    QWidget* cover = panels_[Cover];
    loadingText_ = label(cover, "Label1", tr("正在加载界面，请稍后…"), {232, 180});
    loadingAnimation_ = new GifView(cover);
    loadingAnimation_->setObjectName(QStringLiteral("GIF1"));
    // GifView paints from its top left corner without scaling, so whatever goes past 140 x 9
    // pixels is cut off.
    loadingAnimation_->setGeometry(228, 160, 140, 9);
    // A missing or unreadable animation is only logged, and the window goes on with the loading
    // text alone.
    if (QFile gif(QStringLiteral(":/news/loading.gif")); gif.open(QIODevice::ReadOnly)) {
        loadingAnimation_->setGif(gif.readAll());
    } else {
        qCWarning(lcNews) << "the loading animation is missing from the program";
    }
    // The four parts of the error panel are made now but hidden below. fallback() shows them and
    // refresh() hides them again.
    cannotShowText_ = label(cover, "Label2", tr("该页面暂时无法显示"), {232, 167});
    youCanClickText_ = label(cover, "Label3", tr("你可以点击"), {232, 193});
    refreshLink_ = clickLabel(cover, "Label4", tr("刷新"), {297, 193});
    refreshLink_->setCursor(Qt::PointingHandCursor);
    connect(refreshLink_, &ClickLabel::clicked, this, &NewsWindow::refresh);
    tryLaterText_ = label(cover, "Label5", tr("或稍后再试。"), {327, 193});
    for (QLabel* l :
         {static_cast<QLabel*>(cannotShowText_), youCanClickText_, static_cast<QLabel*>(refreshLink_), tryLaterText_})
        l->hide();

    fallbackTimer_ = new QTimer(cover);
    fallbackTimer_->setObjectName(QStringLiteral("Timer2"));
    // Ten seconds from startUp() or refresh(). Single-shot, so each load gets one verdict from
    // fallback().
    fallbackTimer_->setInterval(10000);
    fallbackTimer_->setSingleShot(true);
    connect(fallbackTimer_, &QTimer::timeout, this, &NewsWindow::fallback);
}

// Gives the label's starting text until titleRead() has run for the first time.
QString NewsWindow::pageTitleShown() const { return pageTitle_->text(); }

void NewsWindow::startUp() {
    // The fonts come first: keepOnOneLine() measures the words, and a later change of size or
    // weight would make its places wrong.
    programName_->setFont(fontOf(programName_, 10, true));
    siteLink_->setFont(fontOf(siteLink_, 10, true));
    cannotShowText_->setFont(fontOf(cannotShowText_, 9, true));
    youCanClickText_->setFont(fontOf(youCanClickText_, 9, false));
    refreshLink_->setFont(fontOf(refreshLink_, 9, false, true));
    setColour(refreshLink_, kLinkBlue);
    setColour(programName_, kProgramNameDimmed);
    cannotShowText_->adjustSize();
    keepOnOneLine({programName_, siteLink_});
    keepOnOneLine({youCanClickText_, refreshLink_, tryLaterText_});
    web_.lookUpBrowser();
    // Started before the load, so the wait also counts the time a server takes to answer at all.
    fallbackTimer_->start();
    browser_->show();
    qCDebug(lcNews).noquote() << "loading" << newsPage_.toString();
    browser_->load(newsPage_);
}

// `ok` is only logged. What decides is the title, because a page that loaded well may still be the
// wrong one, such as a login page.
void NewsWindow::pageCompleted(bool ok) {
    qCDebug(lcNews) << "page completed, loaded:" << ok;
    // toHtml() answers later through the callback, when the window may already be gone. The
    // QPointer turns null in that case and the answer is dropped.
    const QPointer<NewsWindow> self(this);
    browser_->page()->toHtml([self](const QString& html) {
        if (self) self->titleRead(html);
    });
}

void NewsWindow::titleRead(const QString& html) {
    const QString title = QString::fromStdString(pageTitle(html.toStdString()));
    // Kept even when it is the wrong title, because fallback() judges by this text when its timer
    // fires.
    pageTitle_->setText(title);
    qCDebug(lcNews).noquote() << "page title:" << title;
    // No scroll bars beside the page; a page without a body just stays as it is.
    browser_->page()->runJavaScript(QStringLiteral("if (document.body) document.body.style.overflow = 'hidden';"));
    // The match is exact. Any other title changes nothing here and leaves the verdict to
    // fallback(). A news page that completes after the error panel came up still gets uncovered.
    if (title == QLatin1StringView(kNewsPageTitle.data(), static_cast<qsizetype>(kNewsPageTitle.size()))) uncover();
}

void NewsWindow::fallback() {
    // Reads the stored title rather than asking the page again, so a page that has not completed
    // by now counts as not arrived.
    if (pageTitle_->text() != QLatin1StringView(kNewsPageTitle.data(), static_cast<qsizetype>(kNewsPageTitle.size()))) {
        loadingText_->hide();
        loadingAnimation_->hide();
        for (QLabel* l : {cannotShowText_, youCanClickText_, static_cast<QLabel*>(refreshLink_), tryLaterText_})
            l->show();
        qCDebug(lcNews) << "error panel shown: no news page 10 s after the load began";
        loadGuard_->giveUp();
    } else {
        // titleRead() has normally done this already, and hiding the cover a second time changes
        // nothing.
        uncover();
    }
    fallbackTimer_->stop();
}

void NewsWindow::refresh() {
    // Undoes fallback(): the loading panel comes back and the error panel goes. The cover is still
    // up at this point, as the link that leads here lies on it.
    loadingText_->show();
    loadingAnimation_->show();
    for (QLabel* l : {cannotShowText_, youCanClickText_, static_cast<QLabel*>(refreshLink_), tryLaterText_}) l->hide();
    qCDebug(lcNews).noquote() << "refresh: loading" << newsPage_.toString();
    browser_->load(newsPage_);
    // start() begins a full ten seconds again, even if the timer was still running.
    fallbackTimer_->start();
}

void NewsWindow::uncover() {
    // Both titleRead() and fallback() come here, so the check keeps the line from being logged
    // again for a cover that is already hidden.
    if (panels_[Cover]->isVisible()) qCDebug(lcNews) << "news page shown";
    panels_[Cover]->hide();
    setColour(programName_, Qt::white);
}

// Called for each mouse move over a panel. The three hover marks are cleared together because the
// labels themselves do not report the pointer leaving.
void NewsWindow::restoreNormal() {
    minimiseButton_->setPixmap(minimiseNormal_);
    closeButton_->setPixmap(closeNormal_);
    // The check avoids setting the same font again with every move of the mouse.
    if (siteLink_->font().underline())
        siteLink_->setFont(fontOf(siteLink_, siteLink_->font().pointSize(), siteLink_->font().bold()));
}

void NewsWindow::openSite() {
    // A failed launch is only logged; the window shows nothing about it.
    if (!launcher_.run(web_.launchFor(siteAddress_)))
        qCWarning(lcNews).noquote() << "the site" << QString::fromStdString(siteAddress_) << "could not be opened";
}

// Makes the panels work as the handle of a window that has no system frame: a left press drags it,
// and a plain move clears the hover marks.
bool NewsWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool panel = std::find(panels_.begin(), panels_.end(), watched) != panels_.end();
    if (!panel) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        QWindow* window = windowHandle();
        // The window system is asked first to do the move. If it takes over, dragging_ stays
        // false, because the moves and the release may then never arrive here.
        if (window && window->startSystemMove()) return true;
        dragging_ = true;
        // The offset from the window's corner to the pointer is kept for the whole drag. With the
        // window at (100, 100) and a press at (150, 110) it is (50, 10), so a move to (200, 130)
        // puts the window at (150, 120).
        dragOffset_ = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The button is checked as well as the flag, so a release that went elsewhere does not
        // leave the window stuck to the pointer.
        if (dragging_ && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        // A move that reaches a panel is not over one of the click labels, which keep their own
        // moves, so nothing is hovered any more.
        restoreNormal();
        break;
    }
    case QEvent::MouseButtonRelease: dragging_ = false; break;
    default: break;
    }
    // Events that were not used up go on to the base class, and the panel still handles them
    // itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace zephyr::news
