// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for Bluebird's start: the smallest Qt program that shows a web
// page in a window, at the size of Bluebird's page area. Prints "page shown"
// on standard error once the page has loaded.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s URL\n", argv[0]);
        return 2;
    }
    QWebEngineView view;
    view.resize(598, 369);
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool) { std::fprintf(stderr, "page shown\n"); });
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
