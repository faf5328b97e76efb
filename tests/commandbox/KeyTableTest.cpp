// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbox/BoxEditing.h"
#include "commandbox/KeyTable.h"
#include "commandbox/Vocabulary.h"
#include "core/PlayState.h"

#include "InterpreterFixture.h"

using namespace zephyr;
using namespace zephyr::commandbox;
using K = BoxKey;
using A = BoxKeyAction;

// Checks how key presses and typed characters become actions on the command box, and what its line
// holds after a double click, a drop or a choice in the open dialog. Keyboard states go through
// keyTableAction, the resulting mode actions through applyModeKey, and character codes through
// characterHandling. The editing functions both return effects and change the BoxState they are
// given, so those tests compare the two. Tests that need a box make their own and share nothing.
TEST(KeyTable, TheFirstMatchingRowActs) {
    struct Case {
        KeyboardState keyboard;
        BoxKeyAction expected;
    };
    const std::vector<Case> cases = {
        {{true, {K::Right}}, A::NextItem},
        {{true, {K::P}}, A::PlayPause},
        {{true, {K::Left}}, A::PreviousItem},
        {{true, {K::Up}}, A::VolumeUp},
        {{true, {K::Down}}, A::VolumeDown},
        {{true, {K::I}}, A::ShowPlayer},
        {{true, {K::N}}, A::ToggleMusicMode},
        {{true, {K::L}}, A::ShowLyrics},
        {{true, {K::O}}, A::OpenDialog},
        {{true, {K::R}}, A::ToggleRunMode},
        {{true, {K::B}}, A::ToggleBaiduMode},
        {{true, {K::G}}, A::ToggleGoogleMode},
        {{true, {K::S}}, A::ToggleMute},
        {{true, {K::F1}}, A::Help},
        {{false, {K::F1}}, A::Help},
        // Several keys down: the row higher in the table wins.
        {{true, {K::Left, K::P}}, A::PlayPause},
        {{true, {K::Right, K::P, K::F1}}, A::NextItem},
        {{true, {K::G, K::B}}, A::ToggleBaiduMode},
        {{true, {K::S, K::F1}}, A::ToggleMute},
        {{false, {K::S, K::F1}}, A::Help},
        // Without Ctrl only F1 counts.
        {{false, {K::P}}, A::None},
        {{false, {K::Right, K::N}}, A::None},
        {{true, {}}, A::None},
        {{false, {}}, A::None},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(keyTableAction(cases[i].keyboard), cases[i].expected) << "case " << i;
}

TEST(KeyTable, CtrlShiftLShowsThePlaylistAndCtrlLStillTheLyrics) {
    // The constructor takes Ctrl and the keys, so Shift is set on the finished state before the
    // table is asked.
    const auto with = [](bool ctrl, bool shift, std::initializer_list<BoxKey> keys) {
        KeyboardState state(ctrl, keys);
        state.shift = shift;
        return keyTableAction(state);
    };
    EXPECT_EQ(with(true, true, {K::L}), A::ShowPlaylist);
    EXPECT_EQ(with(true, false, {K::L}), A::ShowLyrics);
    EXPECT_EQ(with(false, true, {K::L}), A::None);
    // Shift changes no other row.
    EXPECT_EQ(with(true, true, {K::P}), A::PlayPause);
    // The Shift row has to be matched ahead of the Right row: with Ctrl+Shift, Right and L
    // together show the playlist, although Right wins over P and F1 in the test above.
    EXPECT_EQ(with(true, true, {K::Right, K::L}), A::ShowPlaylist);
}

TEST(KeyTable, ModeKeysSwitchStraightBetweenModes) {
    BoxState box;
    const std::string music(kMusicModeCaption), run(kRunModeCaption), baidu(kBaiduModeCaption),
        google(kGoogleModeCaption);
    // The steps act on one box, so their order matters. A mode's own key clears the caption, while
    // another mode's key replaces it in one press: from music, ToggleRunMode gives the run caption
    // at once.
    const std::vector<std::pair<BoxKeyAction, std::string>> steps = {
        {A::ToggleMusicMode, music},   {A::ToggleMusicMode, ""},    {A::ToggleMusicMode, music},
        {A::ToggleRunMode, run},       {A::ToggleBaiduMode, baidu}, {A::ToggleBaiduMode, ""},
        {A::ToggleGoogleMode, google}, {A::ToggleRunMode, run},     {A::ToggleRunMode, ""},
    };
    for (const auto& [action, caption] : steps) {
        EXPECT_TRUE(applyModeKey(action, box));
        EXPECT_EQ(box.modeCaption, caption);
    }
    box.setLine("typed");
    // An action that toggles no mode returns false and must leave both the caption and the typed
    // line alone.
    EXPECT_FALSE(applyModeKey(A::ShowPlayer, box));
    EXPECT_FALSE(applyModeKey(A::None, box));
    EXPECT_EQ(box.modeCaption, "");
    EXPECT_EQ(box.line(), "typed");
}

TEST(KeyTable, ControlCharactersAreSwallowedOrConfirm) {
    // Codes start as Edit and the exceptions override that: 13 becomes Confirm, 1 SelectAll, 9
    // Swallow, while 65 stays Edit.
    for (int code = 0; code < 128; ++code) {
        CharacterHandling expected = CharacterHandling::Edit;
        if (code == 13) expected = CharacterHandling::Confirm;
        if (code == 1) expected = CharacterHandling::SelectAll;
        for (int swallowed : {2, 4, 6, 7, 9, 12, 14, 15, 16, 18, 19})
            if (code == swallowed) expected = CharacterHandling::Swallow;
        EXPECT_EQ(characterHandling(code), expected) << code;
    }
    // Copy, backspace, paste, cut and undo stay with the text box.
    for (int code : {3, 8, 22, 24, 26, 0x4E2D}) EXPECT_EQ(characterHandling(code), CharacterHandling::Edit) << code;
}

TEST(KeyTable, AltAndSuperChordsTypeNothing) {
    // The range runs well past ASCII so that other scripts count as printable too. With the chord
    // flag set, 97 is swallowed, but 13 still confirms and 127 keeps its plain result.
    for (int code = 0; code < 0x3000; ++code) {
        const CharacterHandling plain = characterHandling(code);
        const bool printable = code >= 32 && code != 127;
        EXPECT_EQ(characterHandling(code, false), plain) << code;
        EXPECT_EQ(characterHandling(code, true), printable ? CharacterHandling::Swallow : plain) << code;
    }
}

TEST(BoxEditing, DoubleClickCopiesAndEmptiesTheLine) {
    BoxState box;
    // An empty line gives no effects, so the clipboard keeps what it had.
    EXPECT_EQ(CopyOnDoubleClick(box), Effects{});
    box.setLine("复制 me");
    EXPECT_EQ(CopyOnDoubleClick(box), (Effects{SetClipboardEffect{"复制 me"},
                                               BalloonEffect{"Zephyr V5.0", "嘻嘻… 输入框中的文本已复制到剪贴板！"}}));
    EXPECT_EQ(box.line(), "");
}

TEST(BoxEditing, DropsAndTheOpenDialogFillTheLine) {
    BoxState box;
    box.setLine("typed");
    // A drop without paths keeps the typed line. With several paths the first one is taken, its
    // space kept and no quotes added.
    DropOnBox(box, {});
    EXPECT_EQ(box.line(), "typed");
    DropOnBox(box, {"/m/first file.mp3", "/m/second.mp3", "/m/third.mp3"});
    EXPECT_EQ(box.line(), "/m/first file.mp3");

    box.setLine("typed");
    EXPECT_EQ(OpenDialogChosen(box, ""), Effects{});
    EXPECT_EQ(OpenDialogChosen(box, "/m/a.MP3"), Effects{SetPlayerUrlEffect{"/m/a.MP3"}});
    EXPECT_EQ(OpenDialogChosen(box, "/m/a.flac"), Effects{SetPlayerUrlEffect{"/m/a.flac"}});
    // Neither an empty choice nor a file sent to the player touches the line.
    EXPECT_EQ(box.line(), "typed");
    EXPECT_EQ(OpenDialogChosen(box, "/m/notes.txt"), Effects{});
    EXPECT_EQ(box.line(), "/m/notes.txt");
    // Letter case matters here: ".MP3" goes to the player, but ".mP3" is put in the line like any
    // other file.
    EXPECT_EQ(OpenDialogChosen(box, "/m/a.mP3"), Effects{});
    EXPECT_EQ(box.line(), "/m/a.mP3");
}

TEST(BoxEditing, HelpOpensTheHelpFileUnquoted) {
    EXPECT_EQ(HelpCommand("/opt/My Zephyr/"), (OpenHelpEffect{"/opt/My Zephyr/skin/other/Help.txt"}));
}

TEST(BoxEditing, TheOpenDialogPlaysTheOpenAudioFormatsToo) {
    for (const std::string file : {"/m/a.ogg", "/m/a.OGA", "/m/a.opus", "/m/a.M4a", "/m/a.aac"}) {
        SCOPED_TRACE(file);
        // A new box for each file, so an empty line afterwards shows that the path went to the
        // player alone.
        BoxState box;
        EXPECT_EQ(OpenDialogChosen(box, file), Effects{SetPlayerUrlEffect{file}});
        EXPECT_EQ(box.line(), "");
    }
}
