// Screen switching: the white fade tick by tick, requests during a fade, music and pointer per screen,
// the gamma offset on presented pixels.
#include "tests/support/ShellFixture.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace zt::test {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        shell.WriteStartupFiles();
        shell.UseCanvas(&canvas);
    }
    TfmMain& Start() {
        TfmMain& form = shell.Start();
        shell.Display.Ramps.clear();
        canvas.Clear();
        return form;
    }
    // The ramps applied since the last call, as offsets from the identity ramp the display began with
    // (entry 0 of the red channel: the offset itself, clamped to 0..65535).
    std::vector<int> TakeOffsets() {
        std::vector<int> offsets;
        for (const GammaRamp& ramp : shell.Display.Ramps) {
            offsets.push_back(ramp.red[0]);
        }
        shell.Display.Ramps.clear();
        return offsets;
    }
    bool IntroDrawn() {
        bool drawn = false;
        for (const CanvasCall& call : canvas.Calls()) {
            drawn = drawn || (call.op == "DrawPicture" && call.text == "splash");
        }
        canvas.Clear();
        return drawn;
    }

    RecordingCanvas canvas;
    ShellFixture shell;
};

TEST_F(ScreenTest, StartUpEntersTheIntroWithoutPointer) {
    TfmMain& form = Start();
    EXPECT_EQ(form.ActiveScreen, Screen::Intro);
    EXPECT_FALSE(form.ShowCursor);
    EXPECT_EQ(form.FadeOutStep, 5);
    EXPECT_EQ(form.FadeInStep, 0);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_TRUE(form.ShowRanges);
    EXPECT_TRUE(form.ShowFuelRange);
    EXPECT_FALSE(form.ShowPatrols);
    EXPECT_TRUE(shell.Playing("MenuMusic"));
    EXPECT_FALSE(shell.Playing("LoopMusic"));
    EXPECT_TRUE(shell.Errors.Reports().empty()) << shell.Errors.Reports().front();
}

// The fade's nine ticks: counters, offsets in the order applied, and which screen is drawn.
TEST_F(ScreenTest, FadeRunsNineTicksAndSwitchesInTheFifth) {
    TfmMain& form = Start();
    form.Gamma = 3000;
    form.SetScreen(Screen::MainMenu, false);
    EXPECT_EQ(form.ActiveScreen, Screen::Intro);

    struct Row {
        int fadeOut, fadeIn;
        std::vector<int> offsets;
        bool oldScreenDrawn;
    };
    const std::vector<Row> table = {
        {1, 0, {13200}, true},  {2, 0, {26400}, true},         {3, 0, {39600}, true},
        {4, 0, {52800}, true},  {5, 4, {65535, 52800}, false}, {5, 3, {39600}, false},
        {5, 2, {26400}, false}, {5, 1, {13200}, false},        {5, 0, {0, 3000}, false},
    };
    for (size_t tick = 0; tick < table.size(); ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        shell.Tick();
        EXPECT_EQ(form.FadeOutStep, table[tick].fadeOut);
        EXPECT_EQ(form.FadeInStep, table[tick].fadeIn);
        EXPECT_EQ(TakeOffsets(), table[tick].offsets);
        EXPECT_EQ(IntroDrawn(), table[tick].oldScreenDrawn);
        EXPECT_EQ(form.ActiveScreen, table[tick].oldScreenDrawn ? 1 : 2);
    }
    shell.Tick();
    EXPECT_TRUE(TakeOffsets().empty());
    EXPECT_EQ(shell.Display.PresentCount(), 10);
}

TEST_F(ScreenTest, SecondRequestDuringFadeOutRestartsTowardTheNewScreen) {
    TfmMain& form = Start();
    form.SetScreen(Screen::Credits, false);
    shell.Tick(3);
    form.SetScreen(Screen::MainMenu, false);
    EXPECT_EQ(form.FadeOutStep, 0);
    shell.Tick(4);
    EXPECT_EQ(form.ActiveScreen, Screen::Intro);
    shell.Tick();
    EXPECT_EQ(form.ActiveScreen, Screen::MainMenu);
    shell.Tick(10);
    EXPECT_EQ(form.ActiveScreen, Screen::MainMenu);
}

// A pending fade toward the battle with no battle engine must never reach it once the screen changed.
TEST_F(ScreenTest, ImmediateSwitchCancelsPendingFadeAndFadesBack) {
    TfmMain& form = Start();
    form.SetScreen(Screen::Battle, false);
    shell.Tick(2);
    EXPECT_EQ(TakeOffsets(), (std::vector<int>{13200, 26400}));
    form.SetScreen(Screen::MainMenu, true);
    EXPECT_EQ(form.ActiveScreen, Screen::MainMenu);
    EXPECT_EQ(form.FadeOutStep, 5);
    shell.Tick(12);
    EXPECT_EQ(form.ActiveScreen, Screen::MainMenu);
    EXPECT_EQ(TakeOffsets(), (std::vector<int>{13200, 0, 0}));
    EXPECT_TRUE(shell.Errors.Reports().empty());
}

TEST_F(ScreenTest, ImmediateSwitchWithoutPendingFadeLeavesGammaAlone) {
    TfmMain& form = Start();
    form.SetScreen(Screen::MainMenu, true);
    shell.Tick(3);
    EXPECT_TRUE(TakeOffsets().empty());
}

// Music and pointer for every screen entered at once, from the intro with the menu music playing.
TEST_F(ScreenTest, MusicAndPointerPerScreen) {
    struct Row {
        uint8_t screen;
        bool loopMusic, menuMusic, cursor;
    };
    const Row table[] = {
        {0, true, false, true}, {1, false, true, false}, {2, false, true, true},
        {3, false, true, true}, {4, false, true, true},  {5, false, false, false},
        {6, false, true, true}, {7, false, true, true},  {8, false, true, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE("screen " + std::to_string(row.screen));
        ShellFixture fresh;
        fresh.WriteStartupFiles();
        TfmMain& form = fresh.Start();
        form.SetScreen(Screen::Campaign, true); // loop music on, menu music off
        form.DXWaveList.Play("MenuMusic");
        form.SetScreen(row.screen, true);
        EXPECT_EQ(form.ActiveScreen, row.screen);
        EXPECT_EQ(fresh.Playing("LoopMusic"), row.loopMusic);
        EXPECT_EQ(fresh.Playing("MenuMusic"), row.menuMusic);
        EXPECT_EQ(form.ShowCursor, row.cursor);
        EXPECT_TRUE(fresh.Errors.Reports().empty());
    }
}

TEST_F(ScreenTest, MusicOffInConfigKeepsMenuMusicSilentButNotTheCampaignLoop) {
    shell.WriteText("config.ini", "[MISC]\nMUSIC_VOLUME=-4000\n");
    TfmMain& form = Start();
    EXPECT_EQ(form.MusicVolume, -4000);
    EXPECT_FALSE(shell.Playing("MenuMusic"));
    form.SetScreen(Screen::Campaign, true);
    EXPECT_TRUE(shell.Playing("LoopMusic"));
}

TEST_F(ScreenTest, MusicJustAboveOffStarts) {
    shell.WriteText("config.ini", "[MISC]\nMUSIC_VOLUME=-3999\n");
    Start();
    EXPECT_TRUE(shell.Playing("MenuMusic"));
}

TEST_F(ScreenTest, MissingMusicIsReportedAndTheScreenStillChanges) {
    std::filesystem::remove(shell.Path("sounds/music/loop.wav"));
    TfmMain& form = Start();
    EXPECT_EQ(form.ActiveScreen, Screen::Intro);
    form.SetScreen(Screen::Campaign, true);
    EXPECT_EQ(form.ActiveScreen, Screen::Campaign);
    const auto& reports = shell.Errors.Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Wave 'LoopMusic' not found"), reports.end());
}

class GammaTest : public ::testing::TestWithParam<std::pair<int32_t, uint32_t>> {};

// Gamma offsets on the pixels the display shows: saturating white and black over an intro frame.
TEST_P(GammaTest, OffsetOnPresentedPixels) {
    const auto [gamma, shownPixel] = GetParam();
    ShellFixture shell;
    shell.WriteStartupFiles();
    TfmMain& form = shell.Start();
    form.Gamma = gamma;
    form.SetGammaOffset(form.Gamma);
    form.SetScreen(Screen::MainMenu, true); // the menu: its background covers the top-left corner
    shell.Tick();
    ASSERT_NE(shell.Display.LastFrame()[0], 0u); // the menu's background
    for (size_t i : {size_t{0}, size_t{799}, size_t{400 * 800 + 123}}) {
        EXPECT_EQ(shell.Display.LastShown()[i], shownPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, GammaTest,
                         ::testing::Values(std::pair{70000, 0xFFFFFFu}, std::pair{INT32_MAX, 0xFFFFFFu},
                                           std::pair{-70000, 0u}, std::pair{INT32_MIN, 0u}));

TEST(Gamma, ZeroShowsTheFrameAsDrawn) {
    ShellFixture shell;
    shell.WriteStartupFiles();
    TfmMain& form = shell.Start();
    form.SetGammaOffset(70000);
    form.SetGammaOffset(0);
    form.SetScreen(Screen::MainMenu, true); // the menu: its background covers the top-left corner
    shell.Tick();
    ASSERT_NE(shell.Display.LastFrame()[0], 0u);
    EXPECT_EQ(shell.Display.LastShown(), shell.Display.LastFrame());
}

TEST(Gamma, ZeroRestoresTheSavedRampExactly) {
    ShellFixture shell;
    shell.WriteStartupFiles();
    GammaRamp found = GammaRamp::Identity();
    for (size_t i = 0; i < 256; ++i) {
        found.green[i] = static_cast<uint16_t>(i * 200);
    }
    shell.Display.SetGammaRamp(found);
    TfmMain& form = shell.Start();
    EXPECT_EQ(form.SavedGammaRamp, found);
    form.SetGammaOffset(70000);
    form.SetGammaOffset(-1000);
    EXPECT_EQ(shell.Display.GetGammaRamp().green[1], 0);
    EXPECT_EQ(shell.Display.GetGammaRamp().green[10], 1000);
    form.SetGammaOffset(0);
    EXPECT_EQ(shell.Display.GetGammaRamp(), found);
}

} // namespace
} // namespace zt::test
