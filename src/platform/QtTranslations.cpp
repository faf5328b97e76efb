// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace {
Q_LOGGING_CATEGORY(lcTranslations, "zephyr.translations")
}

namespace zephyr::platform {

QTranslator* installQtTranslations(QCoreApplication& app) {
    const QLocale locale = QLocale::system();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The parent gives app ownership, so the returned pointer must not be deleted by the caller as
    // well.
    auto* translator = new QTranslator(&app);
    // load tries the locale's languages in turn, for example qtbase_de.qm; failing to load or to
    // install leads to the same exit.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // Qt's texts are English already, so a missing file is no news there.
    if (locale.language() != QLocale::C && locale.language() != QLocale::English)
        qCInfo(lcTranslations) << "no Qt translation for" << locale.uiLanguages() << "in" << folder
                               << "- Qt's own buttons stay in English";
    // Deleting the unused translator also takes it off app's list of children.
    delete translator;
    return nullptr;
}

}  // namespace zephyr::platform
