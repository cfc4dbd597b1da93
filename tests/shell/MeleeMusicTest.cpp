// The battle music: one track of the list's "BATTLE" section, picked at random when a battle is
// created, loaded as the looping "MeleeMusic" at the music volume, and started by the key that ends the
// battle's intro.

#include "tests/shell/ShellFixture.h"

#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt::test {
namespace {

class MeleeMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.WriteStartupFiles();
        f.WriteWave("sounds/music/first.wav");
        f.WriteWave("sounds/music/second.wav");
    }

    TfmMain& StartWithMusicList(std::string_view list) {
        f.WriteText("sounds/music/music.kvl", list);
        TfmMain& form = f.Start();
        form.MusicVolume = -800;
        return form;
    }

    ShellFixture f;
};

TEST_F(MeleeMusicTest, ABattleLoadsOneTrackOfTheListAsLoopingMusic) {
    TfmMain& form = StartWithMusicList("[BATTLE]\nfirst=1\nsecond=1\n");
    form.Melee = std::make_unique<TMelee>(form);
    const int index = form.DXWaveList.IndexOf("MeleeMusic");
    ASSERT_GE(index, 0);
    EXPECT_TRUE(form.DXWaveList.Looped(index));
    EXPECT_EQ(form.DXWaveList.Volume(index), -800);
    EXPECT_TRUE(f.Errors.Reports().empty());
}

TEST_F(MeleeMusicTest, TheTrackIsTheListEntryTheGeneratorPicks) {
    TfmMain& form = StartWithMusicList("[BATTLE]\nfirst=1\nmissing=1\n");
    // Seeds whose first draw of two picks each entry: the entry without a file reports its file.
    for (uint64_t seed = 0; seed < 8; ++seed) {
        Rng probe;
        probe.ForceSeed(seed);
        probe.Randomize();
        const bool picksMissing = probe.Random(2) == 1;
        f.Errors.Clear();
        form.Random.ForceSeed(seed);
        form.Random.Randomize();
        TMelee melee(form);
        EXPECT_EQ(!f.Errors.Reports().empty(), picksMissing) << "seed " << seed;
    }
}

TEST_F(MeleeMusicTest, NoBattleSectionMeansASilentFight) {
    TfmMain& form = StartWithMusicList("[OTHER]\nfirst=1\n");
    form.Melee = std::make_unique<TMelee>(form);
    EXPECT_FALSE(form.DXWaveList.Contains("MeleeMusic"));
    EXPECT_TRUE(f.Errors.Reports().empty());
}

TEST_F(MeleeMusicTest, TheKeyThatStartsTheFightStartsTheMusic) {
    TfmMain& form = StartWithMusicList("[BATTLE]\nfirst=1\n");
    form.Melee = std::make_unique<TMelee>(form);
    form.SetScreen(5, true);
    f.Key(vk::Space);
    EXPECT_EQ(form.Melee->Phase, 1);
    EXPECT_TRUE(f.Playing("MeleeMusic"));
    EXPECT_TRUE(f.Errors.Reports().empty());
}

} // namespace
} // namespace zt::test
