// SPDX-License-Identifier: GPL-3.0-or-later
// Bluebird: the news window that ships with Zephyr. It takes no arguments and
// keeps no settings; the news page's address is built in, and BLUEBIRD_NEWS_URL
// in the environment (when set and not empty) stands in for it.
#include "news/ui/NewsWindow.h"
#include "platform/QtPlatformChoice.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QUrl>
#include <cstdlib>

int main(int argc, char** argv) {
    zephyr::platform::chooseQtPlatform(argc, argv);
    // The browser shares its drawing contexts with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bluebird"));
    zephyr::platform::installProgramTranslation(app, zephyr::platform::builtInEnglish(QStringLiteral("bluebird")),
                                                zephyr::platform::desktopLanguage());

    QString newsPage = QStringLiteral(BLUEBIRD_NEWS_URL);
    if (const char* wanted = std::getenv("BLUEBIRD_NEWS_URL"); wanted && *wanted)
        newsPage = QString::fromLocal8Bit(wanted);

    zephyr::news::NewsWindow window(QUrl(newsPage), BLUEBIRD_SITE_URL);
    window.show();
    return app.exec();
}
