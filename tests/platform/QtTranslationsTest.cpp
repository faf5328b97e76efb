// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

#include "support/ScratchDir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using zephyr::platform::installQtTranslations;
using zephyr::test::ScopedEnv;

namespace {

// The desktop's language variables for one case; the others are unset.
struct Desktop {
    // Fields are filled by position in the case table: {{}, "zh_TW.UTF-8", {}, "C"} sets LC_ALL
    // and LANG and leaves the other two empty.
    std::optional<std::string> language, lcAll, lcMessages, lang;
};

// Qt reads the language variables again when told the locale changed.
class LocaleOf {
public:
    explicit LocaleOf(const Desktop& d)
        : language_("LANGUAGE", d.language),
          lcAll_("LC_ALL", d.lcAll),
          lcMessages_("LC_MESSAGES", d.lcMessages),
          lang_("LANG", d.lang) {
        // The members above are initialised first, so the variables already hold their new values
        // when Qt is told.
        tellQt();
    }
    // Static, because the test calls it once more after the LocaleOf object has gone.
    static void tellQt() {
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &changed);
    }

private:
    ScopedEnv language_, lcAll_, lcMessages_, lang_;
};

// A new box is built on each call, so the text comes from the translators installed at that moment
// and not from an older button.
QString cancelText() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

}  // namespace

TEST(QtTranslations, QtsOwnButtonsSpeakTheDesktopsLanguage) {
    struct Case {
        const char* what;
        Desktop desktop;
        bool installed;
        const char* cancel;
    };
    const Case cases[] = {
        {"Chinese desktop", {{}, {}, {}, "zh_CN.UTF-8"}, true, "取消"},
        {"Taiwanese desktop through LC_ALL", {{}, "zh_TW.UTF-8", {}, "C"}, true, "取消"},
        {"messages in Chinese on an English desktop", {{}, {}, "zh_CN.UTF-8", "en_US.UTF-8"}, true, "取消"},
        {"German desktop", {{}, {}, {}, "de_DE.UTF-8"}, true, "Abbrechen"},
        {"plain C", {{}, {}, {}, "C"}, false, "Cancel"},
        {"no language variables at all", {}, false, "Cancel"},
        {"English desktop", {{}, {}, {}, "en_US.UTF-8"}, false, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QTranslator> translator;
        {
            const LocaleOf desktop(c.desktop);
            // The returned pointer is owned here; it is null for the rows where the built-in
            // English texts already serve.
            translator.reset(installQtTranslations(*qApp));
            EXPECT_EQ(translator != nullptr, c.installed);
            EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel));
        }
        translator.reset();  // a translator takes itself out of the application as it goes
        // The variables were put back when the inner scope closed, but Qt has to be told. The
        // check below then proves that no translation leaks into the next case.
        LocaleOf::tellQt();
        EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    }
}
