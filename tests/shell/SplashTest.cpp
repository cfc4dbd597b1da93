// The intro's timeline, the key that leaves it, the menu buttons and the credits screen.

#include "tests/shell/ScreenTestSetup.h"

#include "common/VirtualKeys.h"
#include "game/shell/selector.h"
#include "game/shell/ztMainSplash.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

constexpr int32_t kSplashColor = 0x3060A0; // a colour value

class SplashTest : public ::testing::Test {
protected:
    ShellFixture f;
    RecordingCanvas canvas;

    void StartRecording(std::string_view intro = "") {
        WriteScreenFiles(f);
        if (!intro.empty()) {
            f.WriteText("data/intro.kvl", intro);
        }
        f.UseCanvas(&canvas);
        f.Start();
    }

    // One intro frame drawn with the given number of frames already shown.
    void FrameAt(int32_t counter) {
        f.Form().Splash->Counter = counter;
        canvas.Clear();
        f.Tick();
    }

    std::vector<Rect> Bars() const {
        std::vector<Rect> bars;
        for (const CanvasCall* call : CallsOf(canvas, "FillRect")) {
            bars.push_back({call->args[0], call->args[1], call->args[2], call->args[3]});
        }
        return bars;
    }
};

TEST_F(SplashTest, StartsOnTheIntroWithoutPointer) {
    StartRecording();
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
    EXPECT_FALSE(f.Form().ShowCursor);
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(SplashTest, TimelineAtItsBoundaries) {
    StartRecording("[INTRO1]\nLINES=1\nL1=first\n[INTRO2]\nLINES=1\nL1=second\n");

    struct Case {
        int32_t counter;
        bool logo;
        std::string caption;
        std::string art;
    };
    const std::vector<Case> cases = {
        {0, true, "", ""},         {149, true, "", ""},           {150, false, "", ""},
        {170, false, "", ""},      {171, false, "PRESENTS", ""},  {219, false, "PRESENTS", ""},
        {220, false, "", ""},      {241, false, "A GAME BY", ""}, {311, false, "HALDERIN", ""},
        {400, false, "", ""},      {401, false, "", "art1"},      {1399, false, "", "art1"},
        {1400, false, "", ""},     {1401, false, "", "art2"},     {2400, false, "", ""},
        {3401, false, "", "art4"}, {4399, false, "", "art4"},     {4400, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        FrameAt(c.counter);
        EXPECT_EQ(DrewPicture(canvas, "brevadon"), c.logo);
        const auto captions = TextsAt(canvas, 280);
        if (c.caption.empty()) {
            EXPECT_TRUE(captions.empty());
        } else {
            ASSERT_EQ(captions.size(), 1u);
            EXPECT_EQ(captions[0], c.caption);
            EXPECT_EQ(TextsAt(canvas, 281).size(), 1u); // the grey shadow
        }
        for (const char* art : {"art1", "art2", "art3", "art4"}) {
            EXPECT_EQ(DrewPicture(canvas, art), c.art == art) << art;
        }
        EXPECT_EQ(f.Form().Splash->Counter, c.counter + 1);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
    }

    FrameAt(401);
    EXPECT_EQ(TextsAt(canvas, 150), std::vector<std::string>{"first"});
    FrameAt(1401);
    EXPECT_EQ(TextsAt(canvas, 150), std::vector<std::string>{"second"});
}

TEST_F(SplashTest, BackgroundScrollsFor400Frames) {
    StartRecording();
    for (const auto& [counter, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, -1}, {399, -399}, {400, -400}, {3000, -400}}) {
        FrameAt(counter);
        const auto pictures = CallsOf(canvas, "DrawPicture");
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.front()->text, "splash");
        EXPECT_EQ(pictures.front()->args[2], y) << counter;
    }
}

TEST_F(SplashTest, BarsShrinkAtTheEndAndAreGoneAt4400) {
    StartRecording();
    FrameAt(4399);
    EXPECT_EQ(Bars(), (std::vector<Rect>{{0, 0, 800, 100}, {0, 500, 800, 600}}));
    FrameAt(4400);
    EXPECT_TRUE(Bars().empty());
    FrameAt(4401);
    EXPECT_EQ(Bars(), (std::vector<Rect>{{0, 0, 800, 99}, {0, 501, 800, 600}}));
    FrameAt(4500);
    EXPECT_EQ(Bars(), (std::vector<Rect>{{0, 0, 800, 0}, {0, 600, 800, 600}}));
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
}

TEST_F(SplashTest, MenuFollowsTheLastIntroFrameInTheSameFrame) {
    StartRecording();
    FrameAt(4501);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    EXPECT_TRUE(DrewPicture(canvas, "menu"));
    EXPECT_TRUE(f.Form().ShowCursor);
}

TEST_F(SplashTest, ExactlyFortyFiveHundredAndOneIntroFrames) {
    StartRecording();
    f.Tick(TSplash::IntroFrames);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
    f.Tick();
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    f.Tick(100);
    EXPECT_EQ(f.Form().Splash->Counter, TSplash::IntroFrames + 1); // the intro never runs again
}

TEST_F(SplashTest, PanelLinesAreDrawnAsWrittenWithGaps) {
    StartRecording("[INTRO1]\nLINES=3\nL1=one\nL3=three\n");
    FrameAt(500);
    EXPECT_EQ(TextsAt(canvas, 150), std::vector<std::string>{"one"});
    EXPECT_EQ(TextsAt(canvas, 165), std::vector<std::string>{""});
    EXPECT_EQ(TextsAt(canvas, 180), std::vector<std::string>{"three"});
    const auto lines = CallsOf(canvas, "TextOut");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->args[0], 340);
    EXPECT_EQ(lines[0]->font.size, 10);
    EXPECT_FALSE(lines[0]->font.bold);
}

TEST_F(SplashTest, HugeOrNegativeLineCountsAreBounded) {
    StartRecording("[INTRO1]\nLINES=2000000000\nL1=x\n[INTRO2]\nLINES=-5\n");
    FrameAt(500);
    EXPECT_EQ(CallsOf(canvas, "TextOut").size(), static_cast<size_t>(TSplash::MaxIntroLines));
    FrameAt(1500);
    EXPECT_TRUE(CallsOf(canvas, "TextOut").empty());
    EXPECT_TRUE(DrewPicture(canvas, "art2"));
}

TEST_F(SplashTest, MissingIntroFileShowsPicturesWithoutText) {
    StartRecording();
    FrameAt(500);
    EXPECT_TRUE(DrewPicture(canvas, "art1"));
    EXPECT_TRUE(CallsOf(canvas, "TextOut").empty());
}

// The bars where they are, with the real canvas: black over a coloured background.
TEST(SplashPixelsTest, BarsCoverTheTopAndBottomOfTheBackground) {
    ShellFixture f;
    WriteScreenFiles(f);
    f.WriteBitmap("graphics/lgamemenu_blank.img", 800, 1000, kSplashColor);
    f.Start();
    const uint32_t splash = ColorToPixel(kSplashColor);
    auto pixel = [&](int x, int y) { return f.Display.LastFrame()[static_cast<size_t>(y) * 800 + x]; };

    f.Form().Splash->Counter = 3000;
    f.Tick();
    EXPECT_EQ(pixel(400, 99), 0u);
    EXPECT_EQ(pixel(10, 100), splash);
    EXPECT_EQ(pixel(790, 499), splash);
    EXPECT_EQ(pixel(400, 500), 0u);

    f.Form().Splash->Counter = 4450;
    f.Tick();
    EXPECT_EQ(pixel(400, 49), 0u);
    EXPECT_EQ(pixel(400, 50), splash);
    EXPECT_EQ(pixel(400, 549), splash);
    EXPECT_EQ(pixel(400, 550), 0u);
}

class SplashKeysTest : public ::testing::TestWithParam<uint16_t> {};

TEST_P(SplashKeysTest, AnyKeyOnTheIntroOnlyFadesToTheMenu) {
    ShellFixture f;
    WriteScreenFiles(f);
    f.Start();
    f.Tick(10);
    f.Key(GetParam(), {.ctrl = true});
    EXPECT_EQ(f.Form().Gamma, 0);
    f.Tick(4);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
    f.Tick();
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    EXPECT_EQ(f.Form().Gamma, 0);
    EXPECT_EQ(f.Form().SfxVolume, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SplashKeysTest,
                         ::testing::Values(uint16_t{vk::Space}, uint16_t{vk::Escape}, uint16_t{vk::F(12)},
                                           uint16_t{vk::F(10)}, uint16_t{vk::KeyA}));

TEST(SplashClicksTest, ClicksOnTheIntroDoNothing) {
    ShellFixture f;
    WriteScreenFiles(f);
    f.Start();
    f.Click(400, 330);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Intro);
    EXPECT_EQ(Plays(f, "click"), 0);
}

class MenuTest : public ::testing::Test {
protected:
    ShellFixture f;
    void SetUp() override {
        WriteScreenFiles(f);
        f.WriteText("data/campaigns.kvl", "[ONE]\nTITLE=First\nFOLDER=first\\\n");
        f.Start();
        Enter(f, 2);
    }
    // The centre of a menu button.
    void ClickButton(std::string_view name) {
        const TButton& b = f.Form().Splash->ButtonByName(name);
        f.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
    }
};

TEST_F(MenuTest, ButtonsFadeToTheirScreens) {
    struct Case {
        std::string button;
        uint8_t screen;
    };
    for (const Case& c :
         std::vector<Case>{{"start", 7}, {"men_load", 7}, {"dog", 4}, {"credits", 3}, {"men_options", 6}}) {
        SCOPED_TRACE(c.button);
        Enter(f, 2);
        const int clicks = Plays(f, "click");
        ClickButton(c.button);
        EXPECT_EQ(Plays(f, "click"), clicks + 1);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu); // the fade runs first
        f.Tick(5);
        EXPECT_EQ(f.Form().ActiveScreen, c.screen);
        Settle(f);
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(MenuTest, StartAndLoadFillTheSelector) {
    ClickButton("start");
    EXPECT_EQ(f.Form().Selector->Mode, TSelector::ModeNewCampaign);
    ASSERT_EQ(f.Form().Selector->Count(), 1);
    EXPECT_EQ(f.Form().Selector->Item(0).Title, "First");
    Settle(f);

    Enter(f, 2);
    f.Form().LoadFromMainMenu = false;
    ClickButton("men_load");
    EXPECT_EQ(f.Form().Selector->Mode, TSelector::ModeLoad);
    EXPECT_TRUE(f.Form().LoadFromMainMenu);
}

TEST_F(MenuTest, OptionsButtonOpensTheOptionsAsEscapeDoes) {
    ClickButton("men_options");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Options);
    EXPECT_EQ(f.Form().OptionsReturnScreen, Screen::MainMenu);
}

TEST_F(MenuTest, ExitEndsTheProgram) {
    EXPECT_FALSE(f.Form().Terminated());
    ClickButton("exit");
    EXPECT_TRUE(f.Form().Terminated());
}

TEST_F(MenuTest, ClicksBesideTheButtonsOnlyClick) {
    // Beside every button, on the left edge of one (outside), and on the credits' back button, which
    // the menu does not show but still hit-tests.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{100, 100}, {375, 330}, {80, 40}}) {
        const int clicks = Plays(f, "click");
        f.Click(x, y);
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu) << x << "," << y;
        EXPECT_EQ(Plays(f, "click"), clicks + (x == 80 ? 1 : 0)) << x << "," << y;
    }
}

TEST_F(MenuTest, RightClicksDoNothing) {
    ClickButton("dog");
    Settle(f);
    Enter(f, 2);
    const int clicks = Plays(f, "click");
    const TButton& b = f.Form().Splash->ButtonByName("credits");
    f.Click(b.X + 5, b.Y + 5, MouseButton::Right);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
    EXPECT_EQ(Plays(f, "click"), clicks);
}

TEST_F(MenuTest, CreditsBackReturnsAndMenuButtonsThereOnlyClick) {
    ClickButton("credits");
    Settle(f);
    ASSERT_EQ(f.Form().ActiveScreen, Screen::Credits);
    const int clicks = Plays(f, "click");
    f.Click(400, 330); // where "start" is on the menu
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Credits);
    EXPECT_EQ(Plays(f, "click"), clicks + 1);

    ClickButton("back");
    EXPECT_EQ(Plays(f, "click"), clicks + 2);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
}

TEST(CreditsTest, DrawsTheHeadingsAndTheBackButton) {
    ShellFixture f;
    RecordingCanvas canvas;
    WriteScreenFiles(f);
    f.UseCanvas(&canvas);
    f.Start();
    Enter(f, 3);
    canvas.Clear();
    f.Tick();
    EXPECT_TRUE(DrewPicture(canvas, "credits_sc"));
    EXPECT_TRUE(DrewPicture(canvas, "back"));
    const auto heading = TextsAt(canvas, 230);
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0], "Programing, graphics and original story");
    EXPECT_EQ(TextsAt(canvas, 280), std::vector<std::string>{"Special thanks for play testing to"});
    for (int y : {245, 290, 300, 310, 320, 330, 380, 390, 400, 410, 420}) {
        EXPECT_EQ(TextsAt(canvas, y).size(), 1u) << y;
    }
    const auto bottom = CallsOf(canvas, "TextOut");
    int leftAligned = 0;
    for (const CanvasCall* call : bottom) {
        EXPECT_EQ(call->font.size, 8);
        EXPECT_EQ(call->font.color, 0xFFFFFF);
        if (call->args[1] == 561) {
            EXPECT_TRUE(call->font.bold);
            EXPECT_TRUE(call->args[0] == 60 || call->args[0] == 470);
            ++leftAligned;
        }
    }
    EXPECT_EQ(leftAligned, 2);
}

} // namespace
} // namespace zt::test
