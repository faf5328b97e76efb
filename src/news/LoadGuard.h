// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a page load from taking memory without bound. The browser would go on
// reading an endless page for as long as the server sends it (gigabytes within
// a minute), behind the loading or error panel where nobody sees it.
#include <QObject>
#include <QTimer>

class QWebEngineView;

namespace zephyr::news {

class LoadGuard : public QObject {
    Q_OBJECT
public:
    LoadGuard(QWebEngineView& view, QObject* parent);

    // A load began: its document is looked at every half second while it
    // arrives, and stopped once it has gone past kTitleWithin characters
    // without the news page's title.
    void watch();
    // The load ended (completed, failed or stopped).
    void finished();
    // The error panel shows: a document still arriving now is stopped. A
    // server that has not answered yet is left to answer late, so a news page
    // that arrives after the panel still shows.
    void giveUp();

private:
    void look();
    // Stops the load, if it is still the one `generation` names.
    void stopLoad(quint64 generation, const char* why);

    QWebEngineView& view_;
    QTimer tick_;
    quint64 generation_ = 0;
};

}  // namespace zephyr::news
