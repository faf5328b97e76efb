// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program object with recording tray, launcher, dialogs and player, in a
// scratch program folder and settings folder.
#include "app/ZephyrApp.h"
#include "settings/Settings.h"

#include "support/RecordingDialogs.h"
#include "support/RecordingMediaPlayer.h"
#include "support/RecordingProcessLauncher.h"
#include "support/RecordingTray.h"
#include "support/ScriptedDesktopInput.h"
#include "support/Named.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QTest>
#include <gtest/gtest.h>

namespace zephyr::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        programFolder = scratch.path() / "Zephyr";
        dataFolder = programFolder;
        std::filesystem::create_directories(programFolder / "playlist");
    }
    void makeApp() {
        auto p = std::make_unique<RecordingMediaPlayer>();
        auto t = std::make_unique<RecordingTray>();
        auto l = std::make_unique<RecordingProcessLauncher>();
        auto d = std::make_unique<RecordingDialogs>();
        auto desk = std::make_unique<ScriptedDesktopInput>();
        auto m = std::make_unique<CountingMemoryTrim>();
        desktop = desk.get();
        memory = m.get();
        player = p.get();
        tray = t.get();
        launcher = l.get();
        dialogs = d.get();
        app = std::make_unique<app::ZephyrApp>(
            folders(), app::ZephyrApp::Parts{std::move(p), std::move(t), std::move(l), std::move(d), std::move(desk),
                                             std::move(m)});
    }
    // Starts the program object and lets its start-up run to the end.
    void startApp(const std::string& commandLine = "") {
        app->start(commandLine);
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->startedUp(); }, 5000));
    }
    // Makes and starts the program as on any start after the first (no hint balloon).
    void startAfterFirstRun() {
        settings::Options().recordStart();
        makeApp();
        startApp("");
    }
    std::string settingsText() const { return windir.dir().read("Zephyr.dat"); }

    ScopedWindir windir;
    ScratchDir scratch;
    // The folders as the program decides them: everything in the program folder
    // but what it writes, or an installed copy's layout.
    ProgramFolders folders() const {
        if (installedLayout) return ProgramFolders::installedCopy(programFolder, dataFolder);
        ProgramFolders portable = ProgramFolders::portable(programFolder);
        portable.dataFolder = dataFolder;
        return portable;
    }
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;  // where the program writes: the program folder unless a test installs it
    bool installedLayout = false;      // the programs apart from the skins and help text, as installed
    RecordingMediaPlayer* player = nullptr;
    RecordingTray* tray = nullptr;
    RecordingProcessLauncher* launcher = nullptr;
    RecordingDialogs* dialogs = nullptr;
    ScriptedDesktopInput* desktop = nullptr;
    CountingMemoryTrim* memory = nullptr;
    std::unique_ptr<app::ZephyrApp> app;
};

}  // namespace zephyr::test
