// SPDX-License-Identifier: GPL-3.0-or-later
// The button picture's prescribed rows, the nine-slice plan and the fade's
// state machine.
#include "skin/buttons/ButtonFade.h"
#include "skin/buttons/ButtonPicture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

using namespace zephyr::skin;

namespace {

// Checks the drawing data and the fade logic of the button skin by plain calls, with no widget or
// timer. The picture stacks one strip per ButtonState, so a picture row is the strip's first row
// plus a row within the strip, and the slice plan must read from that same strip. The fade tests
// drive ButtonFade as its owner would: take() receives an input and sets state and level, then
// step() is called until running() turns false. A ButtonFade carries its level and state from one
// input to the next, so the order of inputs decides the result.
std::vector<std::uint32_t> pictureRow(int y) {
    std::vector<std::uint32_t> row;
    for (int x = 0; x < kButtonPictureWidth; ++x) row.push_back(buttonPixel(x, y));
    return row;
}

TEST(ButtonPicture, RowsGivenByTheDesignAreExact) {
    // Rows count through the whole picture. The sums name the strip first: 21 + 10 is row 10 of
    // the hover strip, 42 + 10 the same row of the pressed strip and 63 + 10 that of the disabled
    // one.
    const struct {
        int row;
        std::vector<std::uint32_t> colours;
    } rows[] = {
        {0, {0x78BAE6, 0x6BB3E3, 0x2C97D8, 0x1B8FD5, 0x1B8FD5, 0x1B8FD5, 0x2C97D8, 0x6BB3E3, 0x78BAE6}},
        {2, {0x2995D7, 0xECF6FC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xECF6FC, 0x2995D7}},
        {10, {0x1B8FD5, 0xE3F0FB, 0xD7EAF9, 0xD7EAF9, 0xD7EAF9, 0xD7EAF9, 0xD7EAF9, 0xE3F0FB, 0x1B8FD5}},
        {20, {0x70B6E4, 0x60AEE1, 0x2A96D8, 0x1B8FD5, 0x1B8FD5, 0x1B8FD5, 0x2A96D8, 0x60AEE1, 0x70B6E4}},
        {21 + 10, {0x1B8FD5, 0x4AC2FB, 0xB9E4FC, 0xD3EDFC, 0xD9EDFB, 0xD3EDFC, 0xB9E4FC, 0x4AC2FB, 0x1B8FD5}},
        {42 + 10, {0x1B8FD5, 0x3FBDFB, 0xAADAF8, 0xC5E4F9, 0xC6E1F6, 0xC5E4F9, 0xAADAF8, 0x3FBDFB, 0x1B8FD5}},
        {63 + 10, {0xBFBFBF, 0xF3F3F3, 0xEEEEEE, 0xEEEEEE, 0xEEEEEE, 0xEEEEEE, 0xEEEEEE, 0xF3F3F3, 0xBFBFBF}},
    };
    for (const auto& [row, colours] : rows) EXPECT_EQ(pictureRow(row), colours) << "row " << row;
}

// Each strip: its border all round, its face gradient's ends in the middle
// column, and left and right parts mirrored.
TEST(ButtonPicture, StripsKeepBorderGradientAndSymmetry) {
    const struct {
        ButtonState state;
        std::uint32_t border, faceTop, faceBottom;
    } strips[] = {
        {ButtonState::Normal, 0x1B8FD5, 0xEAF4FB, 0xB8D5ED},
        {ButtonState::Hover, 0x1B8FD5, 0xE4F2FC, 0xB7D7F1},
        {ButtonState::Pressed, 0x1B8FD5, 0xADD1EE, 0xE0F1FB},
        {ButtonState::Disabled, 0xBFBFBF, 0xF5F5F5, 0xDDDDDD},
    };
    for (const auto& strip : strips) {
        // The enum value is the strip's index, so the order of ButtonState must match the order of
        // strips in the picture: Hover is 1 and starts at row 21, Pressed is 2 and starts at row
        // 42.
        const int r = kButtonStripHeight * static_cast<int>(strip.state);
        SCOPED_TRACE(static_cast<int>(strip.state));
        // Only the rows between the corners have the plain border colour. The corners are blended,
        // as in row 0, where column 1 is 0x6BB3E3 and not 0x1B8FD5.
        for (int y = 5; y <= 15; ++y) {
            EXPECT_EQ(buttonPixel(0, r + y), strip.border) << "left border, row " << y;
            EXPECT_EQ(buttonPixel(8, r + y), strip.border) << "right border, row " << y;
        }
        for (int x = 3; x <= 5; ++x) {
            EXPECT_EQ(buttonPixel(x, r), strip.border) << "top border, column " << x;
            EXPECT_EQ(buttonPixel(x, r + 20), strip.border) << "bottom border, column " << x;
        }
        // Rows 5 and 15 are the first and last of the 11 rows that a button stretches to its
        // height, so these two colours end up next to the fixed top and bottom parts.
        EXPECT_EQ(buttonPixel(4, r + 5), strip.faceTop);
        EXPECT_EQ(buttonPixel(4, r + 15), strip.faceBottom);
        // Column x mirrors column 8 - x, so 0 pairs with 8 and 3 with 5. Column 4 is its own
        // mirror, which is why the loop stops before it.
        for (int y = 0; y < kButtonStripHeight; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(buttonPixel(x, r + y), buttonPixel(8 - x, r + y)) << x << "," << y;
    }
    const int hover = kButtonStripHeight * static_cast<int>(ButtonState::Hover);
    // The hover ring has a gradient of its own: 0x4CC3FB here in row 5 of the strip, but 0x4AC2FB
    // in row 10, as the exact rows above show.
    EXPECT_EQ(buttonPixel(1, hover + 5), 0x4CC3FBu);
    EXPECT_EQ(buttonPixel(7, hover + 5), 0x4CC3FBu);
}

TEST(ButtonSlices, PlanForA65By22PressedButton) {
    const int r = 42;
    // Corners keep their size of 4 x 5, and the rest is stretched. Across, 65 - 4 - 4 leaves 57
    // pixels fed by the single column 4; down, 22 - 5 - 5 leaves 12 rows fed by the 11 source rows
    // 5 to 15. The bottom parts therefore start at 17 in the button but at 16 in the strip.
    const std::array<ButtonSlice, 9> expected{{
        {{0, 0, 4, 5}, {0, r, 4, 5}},
        {{4, 0, 57, 5}, {4, r, 1, 5}},
        {{61, 0, 4, 5}, {5, r, 4, 5}},
        {{0, 5, 4, 12}, {0, r + 5, 4, 11}},
        {{61, 5, 4, 12}, {5, r + 5, 4, 11}},
        {{0, 17, 4, 5}, {0, r + 16, 4, 5}},
        {{61, 17, 4, 5}, {5, r + 16, 4, 5}},
        {{4, 17, 57, 5}, {4, r + 16, 1, 5}},
        {{4, 5, 57, 12}, {4, r + 5, 1, 11}},
    }};
    // The arrays are compared element by element, so the order of the pieces counts as well as
    // their rectangles.
    EXPECT_EQ(sliceButton(65, 22, ButtonState::Pressed), expected);
}

// The pieces cover every pixel of the button once and read only their strip.
TEST(ButtonSlices, PiecesTileTheButtonFromOneStrip) {
    // The sizes include the edges of the plan: 8 x 10 is just the four corners, so the stretched
    // pieces are empty, and 9 x 21 is the size of a strip, so nothing is scaled.
    for (const auto& [w, h] : {std::pair{65, 22}, std::pair{8, 10}, std::pair{200, 30}, std::pair{9, 21}}) {
        for (int s = 0; s < kButtonStates; ++s) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " strip " << s);
            std::vector<int> covered(static_cast<std::size_t>(w * h), 0);
            for (const ButtonSlice& slice : sliceButton(w, h, static_cast<ButtonState>(s))) {
                const auto& d = slice.destination;
                const auto& src = slice.source;
                // Source rows must stay within strip s; reading one row too far would mix in the
                // look of a neighbouring state.
                EXPECT_GE(src.y, kButtonStripHeight * s);
                EXPECT_LE(src.y + src.height, kButtonStripHeight * (s + 1));
                EXPECT_LE(src.x + src.width, kButtonPictureWidth);
                for (int y = d.y; y < d.y + d.height; ++y)
                    for (int x = d.x; x < d.x + d.width; ++x) ++covered[static_cast<std::size_t>(y * w + x)];
            }
            // The set holds the distinct cover counts. A gap would add 0 and an overlap would add
            // 2, so only {1} proves an exact tiling.
            EXPECT_EQ(std::set<int>(covered.begin(), covered.end()), std::set<int>{1});
        }
    }
}

using Reaction = ButtonFade::Reaction;
using In = ButtonInput;

// Inputs before the one under test, then that input and what must follow.
struct FadeCase {
    // Also serves as the test's name suffix, so it must be unique in the list and made of letters
    // and digits that GoogleTest accepts.
    const char* name;
    std::vector<In> before;
    In input;
    // Whether the button starts enabled, which is not its state after the input: the disabling
    // case starts with true and ends in Disabled.
    bool enabled;
    Reaction reaction;
    ButtonState state;
    // The level straight after the input, before any step has raised it.
    int level;
    bool running;
};

class ButtonFadeInputs : public ::testing::TestWithParam<FadeCase> {};

TEST_P(ButtonFadeInputs, StateLevelAndReaction) {
    const FadeCase& c = GetParam();
    ButtonFade fade(c.enabled);
    // No steps are taken between the inputs, so a fade begun here is still running at its start
    // level when the tested input arrives. Reactions to these earlier inputs are not checked.
    for (In in : c.before) fade.take(in);
    EXPECT_EQ(fade.take(c.input), c.reaction);
    EXPECT_EQ(fade.state(), c.state);
    EXPECT_EQ(fade.level(), c.level);
    EXPECT_EQ(fade.running(), c.running);
}

// StartStepping is expected when a fade begins from rest, None when nothing changes or a fade
// already runs, and ShowNow when the button is enabled or disabled. The level follows the new
// input even if a fade is running: moving in gives 70, and a press after it drops that to 10.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ButtonFadeInputs,
    ::testing::Values(
        FadeCase{"EnterFadesToHoverFrom70",
                 {},
                 In::PointerMoved,
                 true,
                 Reaction::StartStepping,
                 ButtonState::Hover,
                 70,
                 true},
        FadeCase{"MovingOnOverTheButtonChangesNothing",
                 {In::PointerMoved},
                 In::PointerMoved,
                 true,
                 Reaction::None,
                 ButtonState::Hover,
                 70,
                 true},
        FadeCase{"PressFadesFrom10", {}, In::Pressed, true, Reaction::StartStepping, ButtonState::Pressed, 10, true},
        FadeCase{
            "SpaceDownFadesFrom50", {}, In::SpaceDown, true, Reaction::StartStepping, ButtonState::Pressed, 50, true},
        FadeCase{"FocusRedrawsAndFadesFrom0",
                 {},
                 In::FocusChanged,
                 true,
                 Reaction::StartStepping,
                 ButtonState::Normal,
                 0,
                 true},
        // A running fade is not restarted: it goes on from the new level toward the new state.
        FadeCase{"PressDuringHoverFadeGoesOn",
                 {In::PointerMoved},
                 In::Pressed,
                 true,
                 Reaction::None,
                 ButtonState::Pressed,
                 10,
                 true},
        FadeCase{"ReleaseDuringFadeGoesOnFrom0",
                 {In::Pressed},
                 In::Released,
                 true,
                 Reaction::None,
                 ButtonState::Normal,
                 0,
                 true},
        FadeCase{"SpaceUpGoesBackToNormal",
                 {In::SpaceDown},
                 In::SpaceUp,
                 true,
                 Reaction::None,
                 ButtonState::Normal,
                 0,
                 true},
        // Nothing to change on a settled normal button: no fade.
        FadeCase{"LeavingASettledNormalButtonStartsNothing",
                 {},
                 In::PointerLeft,
                 true,
                 Reaction::None,
                 ButtonState::Normal,
                 0,
                 false},
        FadeCase{"DisablingShowsAtOnce",
                 {In::PointerMoved},
                 In::Disabled,
                 true,
                 Reaction::ShowNow,
                 ButtonState::Disabled,
                 0,
                 false},
        FadeCase{"EnablingShowsAtOnce", {}, In::Enabled, false, Reaction::ShowNow, ButtonState::Normal, 0, false},
        FadeCase{"ADisabledButtonIgnoresThePointer",
                 {},
                 In::PointerMoved,
                 false,
                 Reaction::None,
                 ButtonState::Disabled,
                 0,
                 false},
        FadeCase{"ADisabledButtonIgnoresKeysAndFocus",
                 {In::SpaceDown},
                 In::FocusChanged,
                 false,
                 Reaction::None,
                 ButtonState::Disabled,
                 0,
                 false},
        FadeCase{"EnablingAnEnabledButtonChangesNothing",
                 {},
                 In::Enabled,
                 true,
                 Reaction::None,
                 ButtonState::Normal,
                 0,
                 false}),
    [](const auto& param) { return std::string(param.param.name); });

// Steps until the fade ends, with the first and last opacities.
struct FadeRun {
    // -1 marks that no step was taken. 0 could not do so, since a release fade really starts at
    // opacity 0.
    int steps = 0, first = -1, last = -1;
};
FadeRun runToEnd(ButtonFade& fade) {
    FadeRun run;
    // The longest fade expected here takes 86 steps, so the limit is reached only by a fade that
    // fails to end; the step count then fails the test instead of hanging it.
    while (fade.running() && run.steps < 1000) {
        const int opacity = fade.step();
        if (run.first < 0) run.first = opacity;
        run.last = opacity;
        ++run.steps;
    }
    return run;
}

TEST(ButtonFadeSteps, LengthsFromEachStartLevel) {
    const struct {
        const char* name;
        std::vector<In> settledBefore;
        In input;
        // The opacity rises by 3 a step and the fade ends once it would pass 255. From 70, step 62
        // shows 70 + 61 * 3 = 253, and the next would be 256. From 0, step 86 still shows 255
        // itself.
        int steps, first, last;
    } cases[] = {
        {"hover from 70", {}, In::PointerMoved, 62, 70, 253},
        {"release from 0", {In::Pressed}, In::Released, 86, 0, 255},
        {"space from 50", {}, In::SpaceDown, 69, 50, 254},
        {"press from 10", {}, In::Pressed, 82, 10, 253},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonFade fade;
        for (In in : c.settledBefore) {
            fade.take(in);
            // Each earlier fade must finish first. Otherwise the tested input would join a running
            // fade and take() would return None instead of StartStepping.
            runToEnd(fade);
        }
        ASSERT_EQ(fade.take(c.input), Reaction::StartStepping);
        const FadeRun run = runToEnd(fade);
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(run.first, c.first);
        EXPECT_EQ(run.last, c.last);
        EXPECT_FALSE(fade.running());
        // The level returns to 0 at the end and does not stay at the last opacity shown.
        EXPECT_EQ(fade.level(), 0);
    }
}

// A press 5 steps into the hover fade lowers the level to 10; the fade goes on
// from there, so it is as long as a fresh one from 10.
TEST(ButtonFadeSteps, AnInputDuringAFadeContinuesFromItsLevel) {
    ButtonFade fade;
    fade.take(In::PointerMoved);
    for (int i = 0; i < 5; ++i) fade.step();
    // 70 + 5 * 3 = 85, so the press below really lowers the level.
    EXPECT_EQ(fade.level(), 85);
    // None tells the caller that its stepping already runs; starting it a second time is not
    // needed.
    EXPECT_EQ(fade.take(In::Pressed), Reaction::None);
    const FadeRun run = runToEnd(fade);
    EXPECT_EQ(run.first, 10);
    EXPECT_EQ(run.steps, 82);
}

// After a release the pointer is taken as outside: its next move over the
// button fades to hover again.
TEST(ButtonFadeSteps, MovingAfterAReleaseHoversAgain) {
    ButtonFade fade;
    for (In in : {In::PointerMoved, In::Pressed, In::Released}) fade.take(in);
    runToEnd(fade);
    // Without the release this would be the repeated move that changes nothing. StartStepping
    // shows that the release made the fade forget the pointer.
    EXPECT_EQ(fade.take(In::PointerMoved), Reaction::StartStepping);
    EXPECT_EQ(fade.state(), ButtonState::Hover);
}

}  // namespace
