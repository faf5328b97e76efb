// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the news window: a fixed, borderless frame of five picture panels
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
// of the left button on it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void hovered();
    void pressed();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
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
    void startUp();               // Timer1
    void pageCompleted(bool ok);  // the browser finished loading the page
    void titleRead(const QString& html);
    void fallback();              // Timer2
    void refresh();               // "刷新"
    void uncover();
    void restoreNormal();         // the mouse over a panel
    void openSite();

    QUrl newsPage_;
    std::string siteAddress_;
    browser::WebOpener web_;
    platform::DetachedProcessLauncher launcher_;

    std::array<QLabel*, 5> skin_{};
    QWebEngineView* miniUrl_ = nullptr;
    QLabel* label1_ = nullptr;
    GifView* gif1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    ClickLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    ClickLabel* label7_ = nullptr;
    QLabel* title_ = nullptr;
    ClickLabel* mini_ = nullptr;
    ClickLabel* close1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    LoadGuard* loadGuard_ = nullptr;

    QPixmap miniNor_, miniMove_, miniDown_, closeNor_, closeMove_, closeDown_;

    // A move by hand when the window system cannot move the window itself.
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace zephyr::news
