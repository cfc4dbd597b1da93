// The battle music is started by the key that ends the battle's intro.

#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zt::test
