// SPDX-License-Identifier: GPL-3.0-or-later
// An effect no part carries out is not dropped silently: the program says so
// under its own category, naming the kind.
#include "app/AppLog.h"

#include "core/EffectRouter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace zephyr;

TEST(AppLog, AnEffectNoPartCarriesOutIsWarnedAboutByKind) {
    test::LogCapture log;
    EffectRouter router;
    router.carry<MessageEffect>([](const MessageEffect&) {});
    router.onUnhandled(app::warnUnhandled);
    router.run({MessageEffect{"t", "x"}, SetClipboardEffect{"copied"}});

    const auto lines = log.in("zephyr.app");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_NE(lines[0].text.find("set clipboard"), std::string::npos) << lines[0].text;
    // What was said must not carry what the effect held.
    EXPECT_EQ(lines[0].text.find("copied"), std::string::npos) << lines[0].text;
}

TEST(AppLog, EveryEffectKindHasANameOfItsOwn) {
    std::set<std::string> names;
    const Effects oneOfEach = {
        OpenPathEffect{},        OpenHelpEffect{},     RegisterComponentEffect{}, OpenConsoleFileEffect{},
        RunCommandLineEffect{},  OpenWebEffect{},      MessageEffect{},           ShowWindowEffect{},
        ClearLyricsEffect{},     ApplyOpacityEffect{}, SetPlayerUrlEffect{},      LoadLyricsFileEffect{},
        MoveBoxControlsEffect{}, BalloonEffect{},      SetClipboardEffect{},      LaunchApplicationEffect{}};
    for (const Effect& e : oneOfEach) names.insert(std::string(app::effectKindName(e)));
    EXPECT_EQ(names.size(), std::variant_size_v<Effect>);
}
