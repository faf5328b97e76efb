// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

#include "support/ScratchDir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using zephyr::setTextTranslator;
using zephyr::TextLanguage;
using zephyr::textLanguage;
using zephyr::translated;
using zephyr::platform::installProgramTranslation;
using zephyr::platform::installQtTranslations;
using zephyr::platform::languageFor;

namespace {

// A new button box is built on each call, so the text comes from the translators installed at that
// moment. Keeping one box would mean handling its language change events first.
QString cancelText() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

}  // namespace

// The desktop's languages as Qt lists them from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG (most wanted first).
TEST(QtTranslations, TheFirstChineseOrEnglishOfTheDesktopsLanguagesDecides) {
    // The list is searched from the front and languages that are neither Chinese nor English are
    // passed over: fr-FR, fr-Latn-FR, fr, zh-CN gives Chinese. With no match at all, or an empty
    // list, English is the answer. The language part has to match as a whole, so zha-CN is not
    // Chinese.
    struct Case {
        const char* what;
        QStringList uiLanguages;
        TextLanguage language;
    };
    const Case cases[] = {
        {"Chinese desktop", {"zh-CN", "zh-Hans-CN", "zh"}, TextLanguage::Chinese},
        {"Taiwanese desktop", {"zh-TW", "zh-Hant-TW", "zh"}, TextLanguage::Chinese},
        {"French first, Chinese second",
         {"fr-FR", "fr-Latn-FR", "fr", "zh-CN", "zh-Hans-CN", "zh"},
         TextLanguage::Chinese},
        {"English first, Chinese second", {"en-GB", "en-Latn-GB", "zh-CN", "zh"}, TextLanguage::English},
        {"German desktop", {"de-DE", "de-Latn-DE", "de"}, TextLanguage::English},
        {"plain C", {"C"}, TextLanguage::English},
        {"nothing at all", {}, TextLanguage::English},
        {"English desktop", {"en-US", "en-Latn-US", "en"}, TextLanguage::English},
        {"a language that only starts like Chinese", {"zha-CN"}, TextLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(languageFor(c.uiLanguages), c.language);
    }
}

// One language in every window: Qt's own buttons say what the program's texts say.
TEST(QtTranslations, TheProgramsAndQtsTextsSpeakTheChosenLanguage) {
    struct Case {
        TextLanguage language;
        const char* cancel;   // Qt's own button
        const char* caption;  // one of the plain C++ parts' texts
        const char* item;     // one of a window's texts
    };
    const Case cases[] = {
        {TextLanguage::Chinese, "取消", "- 运行命令", "退出程序"},
        {TextLanguage::English, "Cancel", "- Run command", "Exit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The caller owns the returned translator, hence the unique_ptr.
        std::unique_ptr<QTranslator> own(
            installProgramTranslation(*qApp, QStringLiteral(ZEPHYR_ENGLISH_TEXTS), c.language));
        // The program's texts are written in Chinese, so only English needs a translator. For Qt's
        // texts it is the other way round, as they are written in English. In each case exactly
        // one of the two pointers is set.
        EXPECT_EQ(own != nullptr, c.language == TextLanguage::English);
        EXPECT_EQ(textLanguage(), c.language);
        std::unique_ptr<QTranslator> qt(installQtTranslations(*qApp, c.language));
        EXPECT_EQ(qt != nullptr, c.language == TextLanguage::Chinese);
        EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel));
        // The Chinese source text is the lookup key in both languages: it comes back as it is for
        // Chinese and as "- Run command" for English.
        EXPECT_EQ(translated("- 运行命令"), c.caption);
        EXPECT_EQ(QCoreApplication::translate("zephyr::tray::MainMenu", "退出程序"), QString::fromUtf8(c.item));
        qt.reset();  // a translator takes itself out of the application as it goes
        own.reset();
        // The text language is shared by the whole process, so it is put back to Chinese before
        // the next case or test runs.
        setTextTranslator(nullptr, TextLanguage::Chinese);
        // With both translators gone, Qt's button reads "Cancel" whatever the case's language was,
        // which shows that nothing is left over for the next case.
        EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    }
}

// Two failures are covered: a file that exists but holds no translation, and a resource path that
// doesn't exist.
TEST(QtTranslations, EnglishTextsThatCannotBeLoadedLeaveTheProgramChinese) {
    const zephyr::test::ScratchDir dir;
    const QString broken = QString::fromStdString((dir.path() / "zephyr_en.qm").string());
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a translation");
    // Closing writes out the buffered text, so the loader meets the wrong contents and not an
    // empty file.
    file.close();
    for (const QString& englishFile : {broken, QStringLiteral(":/i18n/none_en.qm")}) {
        SCOPED_TRACE(englishFile.toStdString());
        EXPECT_EQ(installProgramTranslation(*qApp, englishFile, TextLanguage::English), nullptr);
        // English was asked for, but the reported language has to match the texts actually shown.
        // Otherwise other code that asks textLanguage() would pick English beside Chinese texts.
        EXPECT_EQ(textLanguage(), TextLanguage::Chinese);
        EXPECT_EQ(translated("- 运行命令"), "- 运行命令");
    }
}
