// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace {
// Matches the desktop's language tags against Chinese and English, then installs translators to
// suit. English loads the program's own file and routes the plain C++ texts through Qt's translate
// call; Chinese clears that route and loads Qt's own texts instead. A failed load is logged and
// its translator deleted.
Q_LOGGING_CATEGORY(lcTranslations, "zephyr.translations")

bool isLanguage(const QString& tag, QLatin1String language) {
    // The separator is required, so "zh", "zh-TW" and "zh_CN" match but a longer code such as
    // "zhx" does not.
    return tag == language || tag.startsWith(language + QLatin1Char('-')) ||
           tag.startsWith(language + QLatin1Char('_'));
}

// The Chinese the desktop asks for ("zh-TW", "zh-Hans-CN"), for Qt's own texts.
QLocale chineseOf(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages)
        if (isLanguage(tag, QLatin1String("zh"))) return QLocale(tag);
    // Reached when the caller asks for Chinese on a desktop that lists none.
    return QLocale(QLocale::Chinese, QLocale::China);
}

std::string throughQt(std::string_view source) {
    // A string_view need not end in NUL, which translate() needs, hence the copy.
    const std::string text(source);
    return QCoreApplication::translate(zephyr::kTextContext, text.c_str()).toStdString();
}

}  // namespace

namespace zephyr::platform {

TextLanguage languageFor(const QStringList& uiLanguages) {
    // Order decides: "de", "zh-CN", "en" gives Chinese, since "de" is passed over and "zh-CN"
    // comes before "en".
    for (const QString& tag : uiLanguages) {
        if (isLanguage(tag, QLatin1String("zh"))) return TextLanguage::Chinese;
        if (isLanguage(tag, QLatin1String("en"))) return TextLanguage::English;
    }
    return TextLanguage::English;
}

TextLanguage desktopLanguage() { return languageFor(QLocale::system().uiLanguages()); }

QString builtInEnglish(const QString& program) { return QStringLiteral(":/i18n/%1_en.qm").arg(program); }

QTranslator* installProgramTranslation(QCoreApplication& app, const QString& englishFile, TextLanguage language) {
    if (language == TextLanguage::English) {
        auto* translator = new QTranslator(&app);
        if (translator->load(englishFile) && QCoreApplication::installTranslator(translator)) {
            setTextTranslator(&throughQt, TextLanguage::English);
            return translator;
        }
        qCWarning(lcTranslations) << "cannot load" << englishFile << "- the texts stay Chinese";
        delete translator;
    }
    setTextTranslator(nullptr, TextLanguage::Chinese);
    return nullptr;
}

QTranslator* installQtTranslations(QCoreApplication& app, TextLanguage language) {
    if (language != TextLanguage::Chinese) return nullptr;
    const QLocale chinese = chineseOf(QLocale::system().uiLanguages());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    // The load falls back from the specific to the general, so qtbase_zh_TW can give way to
    // qtbase_zh.
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    qCInfo(lcTranslations) << "no Qt translation for" << chinese.name() << "in" << folder
                           << "- Qt's own buttons stay in English";
    delete translator;
    return nullptr;
}

}  // namespace zephyr::platform
