// The battle music: one track of the list's "BATTLE" section, picked at random when a battle is
// created, loaded as the looping "MeleeMusic" at the music volume.

#include "game/combat/ztMelee.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class MeleeMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBattleData(f);
        WriteBattleFile(f);
        f.WriteWave("sounds/music/first.wav");
        f.WriteWave("sounds/music/second.wav");
        f.MusicVolume = -800;
    }

    void WriteMusicList(std::string_view list) { f.WriteText("sounds/music/music.kvl", list); }

    GamePartsFixture f;
};

TEST_F(MeleeMusicTest, ABattleLoadsOneTrackOfTheListAsLoopingMusic) {
    WriteMusicList("[BATTLE]\nfirst=1\nsecond=1\n");
    TMelee melee(f.Parts);
    const int index = f.DXWaveList.IndexOf("MeleeMusic");
    ASSERT_GE(index, 0);
    EXPECT_TRUE(f.DXWaveList.Looped(index));
    EXPECT_EQ(f.DXWaveList.Volume(index), -800);
    EXPECT_TRUE(f.Errors.Reports().empty());
}

TEST_F(MeleeMusicTest, TheTrackIsTheListEntryTheGeneratorPicks) {
    WriteMusicList("[BATTLE]\nfirst=1\nmissing=1\n");
    // Seeds whose draw of two after the stars' picks each entry: the entry without a file reports its
    // file.
    for (uint64_t seed = 0; seed < 8; ++seed) {
        Rng probe;
        probe.ForceSeed(seed);
        probe.Randomize();
        for (int star = 0; star < 351 * 3; ++star) {
            probe.Next();
        }
        const bool picksMissing = probe.Random(2) == 1;
        f.Errors.Clear();
        f.Random.ForceSeed(seed);
        f.Random.Randomize();
        TMelee melee(f.Parts);
        EXPECT_EQ(!f.Errors.Reports().empty(), picksMissing) << "seed " << seed;
    }
}

TEST_F(MeleeMusicTest, NoBattleSectionMeansASilentFight) {
    WriteMusicList("[OTHER]\nfirst=1\n");
    TMelee melee(f.Parts);
    EXPECT_FALSE(f.DXWaveList.Contains("MeleeMusic"));
    EXPECT_TRUE(f.Errors.Reports().empty());
}

} // namespace
} // namespace zt::test
