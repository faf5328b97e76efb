// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks, from the desktop's: its own texts (written
// in Chinese, translated to English) and Qt's (the buttons of message boxes,
// the file and input dialogs) in that one language.
#include "core/UserText.h"

#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace zephyr::platform {

// Chinese for a Chinese desktop, English for any other: the first of the
// desktop's languages (most wanted first) that is Chinese or English decides,
// and a desktop with neither reads English.
TextLanguage languageFor(const QStringList& uiLanguages);

// The language for this desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// QLocale::uiLanguages reads them).
TextLanguage desktopLanguage();

// The English texts built into a program (":/i18n/zephyr_en.qm").
QString builtInEnglish(const QString& program);

// Installs the program's own English texts from englishFile when the language
// is English, and makes them the ones the plain C++ parts' texts go through
// (textLanguage() then says which language the texts speak). Returns the
// translator, owned by app; nullptr for Chinese, and for English texts that
// cannot be loaded, which leaves the texts Chinese, the program's own language.
QTranslator* installProgramTranslation(QCoreApplication& app, const QString& englishFile, TextLanguage language);

// Installs Qt's translation (qtbase_<language>.qm from Qt's translations
// folder) for Chinese texts and returns it, owned by app; English needs none
// and gets nullptr, as does a Chinese desktop whose Qt lacks the file.
QTranslator* installQtTranslations(QCoreApplication& app, TextLanguage language);

}  // namespace zephyr::platform
