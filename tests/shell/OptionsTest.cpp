// The options screen: which buttons the opener allows, the values it shows, and what its buttons do.

#include "tests/shell/ScreenTestSetup.h"

#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"
#include "game/shell/selector.h"
#include "game/shell/ztOptions.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace zt::test {
namespace {

constexpr int kOn = 255;
constexpr int kDim = 100;

class OptionsTest : public ::testing::Test {
protected:
    ShellFixture f;
    RecordingCanvas canvas;

    void SetUp() override {
        WriteScreenFiles(f);
        f.UseCanvas(&canvas);
        f.Start();
    }

    TOptions& Options() { return *f.Form().OptionsScreen; }

    // Opens the options with Escape from a screen, as the player does.
    void OpenFrom(uint8_t screen) {
        Enter(f, screen);
        f.Key(vk::Escape);
        Settle(f);
        ASSERT_EQ(f.Form().ActiveScreen, Screen::Options);
    }

    void ClickButton(std::string_view name) {
        const TButton& b = Options().ButtonByName(name);
        f.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
    }

    std::array<int, 4> Availability() {
        return {Options().ButtonByName("op2").Alpha, Options().ButtonByName("op3").Alpha,
                Options().ButtonByName("op9").Alpha, Options().ButtonByName("op10").Alpha};
    }

    // The value drawn in the box at a row of the screen.
    std::string ValueAt(int y) {
        canvas.Clear();
        f.Tick();
        const auto texts = TextsAt(canvas, y);
        return texts.size() == 1 ? texts[0] : "<" + std::to_string(texts.size()) + " texts>";
    }

    void StartBattle() { test::StartBattle(f, Screen::DogfightSetup); }
};

TEST_F(OptionsTest, AvailabilityByTheScreenThatOpenedThem) {
    struct Case {
        uint8_t screen;
        uint8_t view;
        std::array<int, 4> alphas; // load, save, end battle, main menu
    };
    const std::vector<Case> cases = {
        {0, 1, {kOn, kOn, kDim, kOn}},    {0, 7, {kOn, kOn, kDim, kOn}},    {0, 8, {kOn, kDim, kDim, kOn}},
        {0, 9, {kOn, kDim, kDim, kOn}},   {0, 10, {kOn, kDim, kDim, kOn}},  {0, 13, {kOn, kDim, kDim, kOn}},
        {0, 14, {kOn, kDim, kDim, kOn}},  {0, 15, {kOn, kDim, kDim, kOn}},  {0, 16, {kOn, kOn, kDim, kOn}},
        {2, 1, {kDim, kDim, kDim, kDim}}, {3, 1, {kDim, kDim, kDim, kDim}}, {4, 1, {kDim, kDim, kDim, kOn}},
        {5, 1, {kDim, kDim, kOn, kOn}},
    };
    StartBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen) + " view " + std::to_string(c.view));
        Enter(f, c.screen);
        f.Form().CampaignView = c.view;
        f.Key(vk::Escape);
        EXPECT_EQ(Availability(), c.alphas);
        EXPECT_EQ(f.Form().OptionsReturnScreen, c.screen);
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Options);
    }
}

TEST_F(OptionsTest, OtherScreensLeaveTheAvailabilityAsItWas) {
    Options().Prepare(4);
    for (uint8_t screen : {1, 6, 7, 8}) {
        Options().Prepare(screen);
        EXPECT_EQ(Availability(), (std::array<int, 4>{kDim, kDim, kDim, kOn}));
    }
}

TEST_F(OptionsTest, DimmedButtonsAreDrawnAdded) {
    OpenFrom(2);
    canvas.Clear();
    f.Tick();
    int added = 0;
    for (const CanvasCall* call : CallsOf(canvas, "DrawPictureAdd")) {
        EXPECT_EQ(call->args.back(), kDim);
        ++added;
    }
    EXPECT_EQ(added, 4);
}

TEST(OptionsPixelsTest, ADimmedButtonShowsAtReducedIntensity) {
    ShellFixture f;
    WriteScreenFiles(f);
    f.WriteBitmap("graphics/options.img", 800, 600, 0x000001);
    f.Start();
    for (const char* name : {"op2", "op3"}) {
        f.Form().DXImageListMain.Find(name).SetImage(Surface(243, 23, ColorToPixel(0xC8C8C8)));
    }
    Enter(f, 2);
    f.Key(vk::Escape);
    Settle(f);
    f.Form().OptionsScreen->ButtonByName("op2").Alpha = kOn;
    f.Tick();
    auto pixel = [&](int x, int y) { return f.Display.LastFrame()[static_cast<size_t>(y) * 800 + x]; };
    // op2 at full intensity, op3 (save) added at 100 / 255 onto the dark background.
    EXPECT_EQ(PixelRed(pixel(400, 285)), 200u);
    const uint32_t dimmed = PixelRed(pixel(400, 312));
    EXPECT_GE(dimmed, 78u);
    EXPECT_LE(dimmed, 80u);
    EXPECT_EQ(PixelRed(pixel(400, 300)), 1u); // between the two buttons: the background
}

TEST_F(OptionsTest, ValueTexts) {
    OpenFrom(2);
    TfmMain& form = f.Form();
    struct Case {
        int32_t gamma, sfx, music;
        std::string gammaText, sfxText, musicText;
    };
    for (const Case& c : std::vector<Case>{{-2500, -4000, 0, "-2", "0", "10"},
                                           {0, 0, -4000, "0", "10", "0"},
                                           {12000, -2000, -3999, "12", "5", "0"},
                                           {-999, -399, -1, "0", "9", "9"}}) {
        form.Gamma = c.gamma;
        form.SfxVolume = c.sfx;
        form.MusicVolume = c.music;
        EXPECT_EQ(ValueAt(333), c.gammaText);
        EXPECT_EQ(ValueAt(359), c.sfxText);
        EXPECT_EQ(ValueAt(386), c.musicText);
    }
    form.DrawPointers = true;
    EXPECT_EQ(ValueAt(438), "Yes");
    form.DrawPointers = false;
    EXPECT_EQ(ValueAt(438), "No");
    EXPECT_EQ(ValueAt(413), "30");

    const auto texts = TextsAt(canvas, 333);
    ASSERT_FALSE(texts.empty());
    for (const CanvasCall* call : CallsOf(canvas, "TextOut")) {
        EXPECT_EQ(call->font.size, 10);
        EXPECT_TRUE(call->font.bold);
        EXPECT_EQ(call->font.color, 0);
        EXPECT_EQ(call->brush.style, BrushStyle::Clear);
    }
}

TEST_F(OptionsTest, GameSpeedButtonsStopAtZero) {
    OpenFrom(2);
    f.Form().DXTimer.SetInterval(1);
    ClickButton("ar7_l");
    EXPECT_EQ(ValueAt(413), "0");
    ClickButton("ar7_l");
    EXPECT_EQ(ValueAt(413), "0");
    ClickButton("ar7_r");
    ClickButton("ar7_r");
    EXPECT_EQ(f.Form().DXTimer.Interval(), 2);
    ClickButton("op7");
    EXPECT_EQ(f.Form().DXTimer.Interval(), 30);
}

// "config.ini" is not checked: a game speed at the top of the range stays there, it does not wrap
// round to the fastest speed.
TEST_F(OptionsTest, SlowerAtTheLargestSpeedStaysThere) {
    OpenFrom(2);
    f.Form().DXTimer.SetInterval(std::numeric_limits<int32_t>::max());
    ClickButton("ar7_r");
    EXPECT_EQ(f.Form().DXTimer.Interval(), std::numeric_limits<int32_t>::max());
    ClickButton("ar7_l");
    EXPECT_EQ(f.Form().DXTimer.Interval(), std::numeric_limits<int32_t>::max() - 1);
}

TEST_F(OptionsTest, ValueButtonsStepLikeTheirKeys) {
    OpenFrom(2);
    TfmMain& form = f.Form();
    ClickButton("ar4_r");
    ClickButton("ar4_r");
    EXPECT_EQ(form.Gamma, 2000);
    ClickButton("ar4_l");
    EXPECT_EQ(form.Gamma, 1000);
    ClickButton("op4");
    EXPECT_EQ(form.Gamma, 0);

    ClickButton("ar5_l");
    EXPECT_EQ(form.SfxVolume, -400);
    ClickButton("ar5_r");
    ClickButton("ar5_r");
    EXPECT_EQ(form.SfxVolume, 0);
    ClickButton("ar6_l");
    ClickButton("ar6_l");
    EXPECT_EQ(form.MusicVolume, -800);
    ClickButton("op6");
    EXPECT_EQ(form.MusicVolume, 0);

    for (const char* pointer : {"op8", "ar8_l", "ar8_r"}) {
        const bool before = form.DrawPointers;
        ClickButton(pointer);
        EXPECT_NE(form.DrawPointers, before) << pointer;
    }
    // The options screen never flashes its buttons.
    EXPECT_EQ(Options().ButtonByName("ar4_r").Flash, 0);
    EXPECT_EQ(form.ActiveScreen, Screen::Options);
}

TEST_F(OptionsTest, DimmedButtonsOnlyClick) {
    OpenFrom(2);
    for (const char* name : {"op2", "op3", "op9", "op10"}) {
        const int clicks = Plays(f, "click");
        ClickButton(name);
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Options) << name;
        EXPECT_EQ(Plays(f, "click"), clicks + 1) << name;
    }
}

TEST_F(OptionsTest, BackAndEscapeReturnToTheOpener) {
    OpenFrom(4);
    ClickButton("op1");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
    OpenFrom(3);
    f.Key(vk::Escape);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Credits);
}

TEST_F(OptionsTest, LoadAndSaveOpenTheSelector) {
    f.WriteText("saves/saves.kvl", "[save1]\nNAME=One\n");
    OpenFrom(0);
    f.Form().LoadFromMainMenu = true;
    ClickButton("op2");
    EXPECT_FALSE(f.Form().LoadFromMainMenu);
    EXPECT_EQ(f.Form().Selector->Mode, TSelector::ModeLoad);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);

    OpenFrom(0);
    ClickButton("op3");
    EXPECT_EQ(f.Form().Selector->Mode, TSelector::ModeSave);
    EXPECT_EQ(f.Form().Selector->Count(), 1);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);
}

TEST_F(OptionsTest, EndBattleShowsTheResultsAsALossForSideOne) {
    StartBattle();
    Enter(f, 5);
    f.Form().Melee->Phase = 1;
    f.Key(vk::Escape);
    Settle(f);
    ClickButton("op9");
    EXPECT_EQ(f.Form().Melee->Winner, 2);
    EXPECT_EQ(f.Form().Melee->Phase, 2);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Battle);
}

TEST_F(OptionsTest, MainMenuStartsTheMenuMusic) {
    OpenFrom(0);
    f.Form().DXWaveList.Stop("MenuMusic");
    f.Form().DXWaveList.Play("LoopMusic");
    ClickButton("op10");
    EXPECT_TRUE(f.Playing("MenuMusic"));
    EXPECT_FALSE(f.Playing("LoopMusic"));
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(OptionsTest, ExitEndsTheProgram) {
    OpenFrom(4);
    ClickButton("op11");
    EXPECT_TRUE(f.Form().Terminated());
}

} // namespace
} // namespace zt::test
