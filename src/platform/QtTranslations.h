// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the buttons of message boxes, the file and input dialogs)
// in the user's language, beside the program's Chinese texts.
class QCoreApplication;
class QTranslator;

namespace zephyr::platform {

// Installs Qt's translation (qtbase_<language>.qm from Qt's translations
// folder) for the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and
// returns it, owned by app; nullptr when there is none. A desktop in a
// language Qt has no file for, or in plain C, keeps Qt's English.
QTranslator* installQtTranslations(QCoreApplication& app);

}  // namespace zephyr::platform
