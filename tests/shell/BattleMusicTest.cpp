// The battle music is started by the key that ends the battle's intro.

#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"
#include "game/shell/ztOptions.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zt::test {
namespace {

TEST(BattleMusic, TheKeyThatStartsTheFightStartsTheMusic) {
    ShellFixture f;
    f.WriteStartupFiles();
    WriteBattleData(f);
    WriteBattleFile(f);
    f.WriteWave("sounds/music/first.wav");
    f.WriteText("sounds/music/music.kvl", "[BATTLE]\nfirst=1\n");
    TfmMain& form = f.Start();
    form.MusicVolume = -800;
    form.Melee = std::make_unique<TMelee>(form.Parts());
    form.SetScreen(Screen::Battle, true);
    f.Key(vk::Space);
    EXPECT_EQ(form.Melee->Phase, 1);
    EXPECT_TRUE(f.Playing("MeleeMusic"));
    EXPECT_TRUE(f.Errors.Reports().empty());
}

// A battle that loaded no music of its own plays none, not even the last battle's, and its end stops
// none, whether the fight ends itself or from the options.
TEST(BattleMusic, ABattleWithoutMusicPlaysAndStopsNone) {
    ShellFixture f;
    f.WriteStartupFiles();
    f.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=\n");
    f.WriteWave("sounds/click.wav");
    f.WriteBitmap("graphics/options.img", 16, 16, 0x102030);
    WriteSmallBattle(f);
    TfmMain& form = f.Start();
    form.Melee = std::make_unique<TMelee>(form.Parts()); // loads "MeleeMusic"
    ASSERT_TRUE(form.Melee->MusicLoaded());
    std::filesystem::remove(f.Path("sounds/music/music.kvl"));
    for (bool fromOptions : {false, true}) {
        SCOPED_TRACE(fromOptions ? "ended from the options" : "ended by itself");
        form.Melee = std::make_unique<TMelee>(form.Parts());
        EXPECT_FALSE(form.Melee->MusicLoaded());
        form.SetScreen(Screen::Battle, true);
        f.Key(vk::Space);
        EXPECT_EQ(form.Melee->Phase, 1);
        EXPECT_FALSE(f.Playing("MeleeMusic"));
        if (fromOptions) {
            f.Key(vk::Escape);
            f.Tick(9);
            ASSERT_EQ(form.ActiveScreen, Screen::Options);
            const TButton& end = form.OptionsScreen->ButtonByName("op9");
            f.Click(end.X + end.Width / 2, end.Y + end.Height / 2);
        } else {
            form.Melee->Objects.Find("player2ship")->Destroyed = true;
            f.Tick();
        }
        EXPECT_EQ(form.Melee->Phase, 2);
        EXPECT_EQ(form.Melee->Winner, fromOptions ? 2 : 1);
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

} // namespace
} // namespace zt::test
