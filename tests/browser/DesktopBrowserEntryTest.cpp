// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DesktopBrowserEntry.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace zephyr::browser;
using zephyr::test::ScratchDir;

// Follows the way from the registered web handler to a browser command: a mimeapps.list names a
// desktop entry, the entry's Exec line is read, and its field codes are turned into the %1 form.
// The lookup runs in a scratch tree whose search order is set by hand.
TEST(DesktopBrowserEntry, FieldCodesBecomeThePlaceholder) {
    struct Case {
        std::string exec;
        std::string command;
    };
    // Only %u and %U become %1. Other codes go together with their space, and %% is a plain
    // percent sign, so "run 100%% %f" gives "run 100%".
    const Case cases[] = {
        {"firefox %u", "firefox %1"},          {"chromium --new-window %U", "chromium --new-window %1"},
        {"browser %i %c %k %u", "browser %1"}, {"\"/opt/my browser/run\" \"%u\"", "\"/opt/my browser/run\" \"%1\""},
        {"run 100%% %f", "run 100%"},          {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(execToBrowserCommand(c.exec), c.command) << c.exec;
}

TEST(DesktopBrowserEntry, ExecComesFromTheDesktopEntryGroupOnly) {
    const std::string text =
        "[Desktop Entry]\nName=Web\nExec=web %u\n\n[Desktop Action new-window]\nExec=web --new %u\n";
    EXPECT_EQ(execLineOf(text), "web %u");
    EXPECT_EQ(execLineOf("[Desktop Action x]\nExec=web\n"), "");
}

TEST(DesktopBrowserEntry, LooksUpTheDefaultHandlerInConfigThenDataFolders) {
    ScratchDir dir;
    XdgFolders folders;
    folders.configDirs = {dir / "config"};
    folders.dataDirs = {dir / "data-home", dir / "data"};
    folders.desktopNames = {"xfce"};

    EXPECT_EQ(registeredBrowserCommand(folders), "");  // nothing set up

    dir.write("data/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=old.desktop\n");
    dir.write("data/applications/old.desktop", "[Desktop Entry]\nExec=old-browser %u\n");
    EXPECT_EQ(registeredBrowserCommand(folders), "old-browser %1");

    // The config folder outranks the data folders, and the added association is passed over. Of
    // the two defaults listed, the first is taken even though its entry is missing.
    dir.write("config/mimeapps.list",
              "[Added Associations]\nx-scheme-handler/http=added.desktop\n"
              "[Default Applications]\nx-scheme-handler/http=missing.desktop;web.desktop;\n");
    dir.write("data-home/applications/web.desktop", "[Desktop Entry]\nExec=web --private %U\n");
    EXPECT_EQ(defaultBrowserEntry(folders), "missing.desktop");
    EXPECT_EQ(registeredBrowserCommand(folders), "");  // the chosen entry does not exist: fall back

    // The list prefixed with the desktop's name is read before the plain one beside it, so
    // missing.desktop no longer counts.
    dir.write("config/xfce-mimeapps.list", "[Default Applications]\nx-scheme-handler/http=web.desktop\n");
    EXPECT_EQ(registeredBrowserCommand(folders), "web --private %1");
}
