// Keys and clicks the main form handles on every screen: Escape, the gamma and volume keys, the
// battle's keys, and what right clicks and simulated keys do.

#include "tests/shell/ScreenTestSetup.h"

#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"
#include "game/core/Resources.h"
#include "game/shell/selector.h"
#include "game/shell/ztDogfight.h"
#include "game/shell/ztMainSplash.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

const ShiftState kNone{};
const ShiftState kCtrl{.ctrl = true};
const ShiftState kAlt{.alt = true};
const ShiftState kCtrlAlt{.ctrl = true, .alt = true};

class InputTest : public ::testing::Test {
protected:
    ShellFixture f;

    void SetUp() override {
        WriteScreenFiles(f);
        f.Start();
        Enter(f, 2);
    }

    TfmMain& Form() { return f.Form(); }

    void StartBattle(uint8_t returnScreen) {
        test::StartBattle(f, returnScreen);
        Enter(f, 5);
    }
};

TEST_F(InputTest, GammaKeysStepWithoutBounds) {
    struct Step {
        ShiftState shift;
        int32_t gamma;
    };
    const std::vector<Step> steps = {{kCtrl, 1000}, {kCtrl, 2000}, {kCtrlAlt, 3000}, {kAlt, 2000},
                                     {kNone, 0},    {kAlt, -1000}, {kAlt, -2000}};
    for (const Step& s : steps) {
        f.Key(vk::F(12), s.shift);
        EXPECT_EQ(Form().Gamma, s.gamma);
    }
    // Applied at once: every ramp entry moved down by 2000 from the saved ramp.
    const GammaRamp& ramp = f.Display.GetGammaRamp();
    EXPECT_EQ(ramp.red[255], Form().SavedGammaRamp.red[255] - 2000);
    EXPECT_EQ(ramp.blue[0], 0);
    for (int i = 0; i < 80; ++i) {
        f.Key(vk::F(12), kCtrl);
    }
    EXPECT_EQ(Form().Gamma, 78000);
    EXPECT_EQ(f.Display.GetGammaRamp().green[0], 65535);
}

TEST_F(InputTest, VolumeKeysStepAndClamp) {
    struct Case {
        uint16_t key;
        int32_t TfmMain::*volume;
    };
    for (const Case& c : {Case{vk::F(10), &TfmMain::SfxVolume}, Case{vk::F(11), &TfmMain::MusicVolume}}) {
        Form().*c.volume = 0;
        f.Key(c.key, kCtrl);
        EXPECT_EQ(Form().*c.volume, 0);
        f.Key(c.key, kAlt);
        EXPECT_EQ(Form().*c.volume, -400);
        for (int i = 0; i < 12; ++i) {
            f.Key(c.key, kAlt);
        }
        EXPECT_EQ(Form().*c.volume, -4000);
        f.Key(c.key, kCtrlAlt);
        EXPECT_EQ(Form().*c.volume, -3600);
        f.Key(c.key, kNone);
        EXPECT_EQ(Form().*c.volume, 0);
    }
    Form().SfxVolume = -1200;
    f.Key(vk::F(10), kNone);
    EXPECT_EQ(Form().DXWaveList.Volume("click"), 0);
    f.Key(vk::F(10), kAlt);
    EXPECT_EQ(Form().DXWaveList.Volume("click"), -400);
    EXPECT_EQ(Form().DXWaveList.Volume("MenuMusic"), 0); // music keeps its own volume
    f.Key(vk::F(11), kAlt);
    EXPECT_EQ(Form().DXWaveList.Volume("MenuMusic"), -400);
    EXPECT_EQ(Form().DXWaveList.Volume("click"), -400);
}

TEST_F(InputTest, EscapeOpensTheOptionsFromEveryOtherScreen) {
    for (uint8_t screen : {0, 2, 3, 4}) {
        Enter(f, screen);
        f.Key(vk::Escape);
        EXPECT_EQ(Form().OptionsReturnScreen, screen);
        Settle(f);
        EXPECT_EQ(Form().ActiveScreen, Screen::Options);
        f.Key(vk::Escape);
        Settle(f);
        EXPECT_EQ(Form().ActiveScreen, screen);
    }
}

TEST_F(InputTest, AnyKeyStartsTheBattleAndEscapeAlsoOpensTheOptions) {
    StartBattle(4);
    f.Key(vk::KeyA);
    EXPECT_EQ(Form().Melee->Phase, 1);
    Form().Melee->Phase = 0;
    f.Key(vk::Escape);
    EXPECT_EQ(Form().Melee->Phase, 1);
    Settle(f);
    EXPECT_EQ(Form().ActiveScreen, Screen::Options);
    EXPECT_EQ(Form().OptionsReturnScreen, Screen::Battle);
}

TEST_F(InputTest, BattleMusicStartsWithTheFightUnlessMuted) {
    StartBattle(4);
    f.Key(vk::Space);
    EXPECT_TRUE(f.Playing("MeleeMusic"));
    Form().DXWaveList.Stop("MeleeMusic");
    Form().Melee->Phase = 0;
    Form().MusicVolume = -4000;
    f.Key(vk::Space);
    EXPECT_EQ(Form().Melee->Phase, 1);
    EXPECT_FALSE(f.Playing("MeleeMusic"));
}

TEST_F(InputTest, EscapeOnTheResultsClosesTheBattleAtOnce) {
    for (uint8_t returnScreen : {4, 0}) {
        StartBattle(returnScreen);
        Form().Melee->Phase = 2;
        Form().DXWaveList.Stop("MenuMusic");
        f.Key(vk::Escape);
        EXPECT_FALSE(Form().Melee);
        EXPECT_EQ(Form().ActiveScreen, returnScreen);
        EXPECT_EQ(f.Playing("MenuMusic"), returnScreen == 4);
        Settle(f);
        EXPECT_EQ(Form().ActiveScreen, returnScreen);
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(InputTest, EscapeDuringTheFightOpensTheOptionsAndKeepsTheBattle) {
    StartBattle(4);
    Form().Melee->Phase = 1;
    f.Key(vk::Escape);
    Settle(f);
    EXPECT_EQ(Form().ActiveScreen, Screen::Options);
    ASSERT_TRUE(Form().Melee);
    EXPECT_EQ(Form().Melee->Phase, 1);
}

TEST_F(InputTest, SimulatedKeysActLikePressedOnes) {
    Form().SimulateKey(vk::F(12), kCtrl);
    EXPECT_EQ(Form().Gamma, 1000);
    Form().SimulateKey(vk::Escape, kNone);
    Settle(f);
    EXPECT_EQ(Form().ActiveScreen, Screen::Options);
}

TEST_F(InputTest, ClicksOnScreensWithoutButtonsDoNothing) {
    for (uint8_t screen : {1, 5}) {
        if (screen == 5) {
            StartBattle(4);
        } else {
            Enter(f, screen);
        }
        f.Click(400, 330);
        Settle(f);
        EXPECT_EQ(Form().ActiveScreen, screen);
        EXPECT_EQ(Plays(f, "click"), 0);
    }
}

// The dogfight set-up's buttons that lead to other screens, and the flash every click there starts.
TEST_F(InputTest, DogfightButtonsThatLeaveTheScreen) {
    TDogfight& d = *Form().Dogfight;
    d.Buttons.Add("mod_sel", Form().Canvas(), Form().DXImageListDF, "", 56, 518, 221, 23, 2, 255);
    d.Buttons.Add("Back", Form().Canvas(), Form().DXImageListDF, "", 35, 25, 59, 23, 2, 255);
    Enter(f, 4);
    f.Click(100, 530);
    EXPECT_EQ(d.ButtonByName("mod_sel").Flash, 2);
    EXPECT_EQ(Plays(f, "click"), 1);
    EXPECT_EQ(Form().Selector->Mode, TSelector::ModeAddOns);
    Settle(f);
    EXPECT_EQ(Form().ActiveScreen, Screen::Selector);

    Enter(f, 4);
    d.ButtonByName("Back").Flash = 0;
    f.Click(60, 30);
    Settle(f);
    EXPECT_EQ(Form().ActiveScreen, Screen::MainMenu);
}

TEST_F(InputTest, AMissingClickSoundIsReported) {
    ShellFixture g;
    g.WriteStartupFiles();
    g.Start();
    g.Form().SetScreen(Screen::MainMenu, true);
    const TButton& credits = g.Form().Splash->ButtonByName("credits");
    g.Click(credits.X + 5, credits.Y + 5);
    ASSERT_FALSE(g.Errors.Reports().empty());
    EXPECT_EQ(g.Errors.Reports().back(), "Wave 'click' not found");
}

} // namespace
} // namespace zt::test
