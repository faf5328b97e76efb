// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The news window: a fixed, borderless frame of five picture panels
// around an embedded browser that loads the news page. The page stays covered
// until it proves to be the news page by its title; ten seconds after a load
// starts, a page that has not done so gives way to a panel with a refresh link.
#include "browser/WebOpener.h"
#include "platform/process/ProcessLauncher.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>

class QWebEngineView;

namespace zephyr::news {

class GifView;
class LoadGuard;

// A label that reports the mouse over it and clicks on it (press and release
// of the left button on it). Tab reaches it and Enter or Space clicks it; a
// screen reader hears a link (a text) or a button (a picture) it can press.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void hovered();
    void pressed();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;  // with a dotted outline while it has the keyboard
};

class NewsWindow : public QWidget {
    Q_OBJECT
public:
    NewsWindow(QUrl newsPage, std::string siteAddress, QWidget* parent = nullptr);

    // The title of the last completed page ("Title" before any).
    QString pageTitleShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFace();
    void startUp();               // 20 ms after the window is made
    void pageCompleted(bool ok);  // the browser finished loading the page
    void titleRead(const QString& html);
    void fallback();  // ten seconds after a load began
    void refresh();   // a click on the refresh link
    void uncover();
    void restoreNormal();  // the mouse over a panel
    void openSite();

    QUrl newsPage_;
    std::string siteAddress_;
    browser::WebOpener web_;
    platform::DetachedProcessLauncher launcher_;

    // Title bar, left edge, bottom bar, right edge, and the cover over the page.
    std::array<QLabel*, 5> panels_{};
    QWebEngineView* browser_ = nullptr;
    // The loading panel and the error panel, both on the cover.
    QLabel* loadingText_ = nullptr;
    GifView* loadingAnimation_ = nullptr;
    QLabel* cannotShowText_ = nullptr;
    QLabel* youCanClickText_ = nullptr;
    ClickLabel* refreshLink_ = nullptr;
    QLabel* tryLaterText_ = nullptr;
    // The title bar.
    QLabel* programName_ = nullptr;
    ClickLabel* siteLink_ = nullptr;
    QLabel* pageTitle_ = nullptr;  // hidden; the title of the last completed page
    ClickLabel* minimiseButton_ = nullptr;
    ClickLabel* closeButton_ = nullptr;
    QTimer* startUpTimer_ = nullptr;
    QTimer* fallbackTimer_ = nullptr;
    LoadGuard* loadGuard_ = nullptr;

    QPixmap minimiseNormal_, minimiseHover_, minimisePressed_, closeNormal_, closeHover_, closePressed_;

    // A move by hand when the window system cannot move the window itself.
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace zephyr::news
