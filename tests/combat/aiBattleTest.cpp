// Computer pilots on the shipped data: battles of ships flown by the computer end with a winner, and
// the pilots attack, retreat, avoid the planet and home their darts.

#include "game/combat/BattleRunner.h"

#include "game/combat/ztMelee.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zt::test {
namespace {

TBattleOutcome Fight(const TempGameFolder& game, uint64_t seed) {
    TBattleSetup setup;
    setup.GameDir = game.Dir();
    setup.Seed = seed;
    setup.FrameCap = 20000;
    return RunBattle(setup);
}

// Two ships of a class whose weapons are both of the base class, over no planet.
TEST(ShippedPilots, TwoComputerFlownLancersFightToAWinner) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::string battle = "[MISC]\nTOTAL_SHIPS=2\n";
    for (int n : {1, 2}) {
        battle += "[SHIP" + std::to_string(n) + "]\nCLASS=TFG_LANCER\nDESIG=player" + std::to_string(n) +
                  "ship\nSIDE=" + std::to_string(n) + "\nXPOS=" + (n == 1 ? "100" : "700") +
                  "\nYPOS=300\nANGLE=" + (n == 1 ? "90" : "270") + "\nAI=1\nRACE=TFG\n";
    }
    game.WriteText("battle.kvl", battle);
    for (uint64_t seed : {1, 2, 3}) {
        const TBattleOutcome outcome = Fight(game, seed);
        ASSERT_TRUE(outcome.Built);
        EXPECT_TRUE(outcome.Errors.empty()) << outcome.Errors.front();
        EXPECT_NE(outcome.Winner, 0) << seed;
        EXPECT_LT(outcome.Frames, 20000) << seed;
    }
}

// The data's first offered flagships of its first two races over its first planet.
TEST(ShippedPilots, TheDefaultPairFightsToAWinner) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::string why;
    ASSERT_TRUE(WriteDefaultBattle(game.Dir(), 5, why)) << why;
    const TBattleOutcome outcome = Fight(game, 5);
    ASSERT_TRUE(outcome.Built);
    for (const std::string& text : outcome.Errors) {
        EXPECT_TRUE(text.starts_with("Weapon '") && text.ends_with("which is not available")) << text;
    }
    EXPECT_NE(outcome.Winner, 0);
    EXPECT_LT(outcome.Frames, 20000);
}

// Over the shipped data's first planet the pilots attack, retreat, turn off from the planet, and their
// homing darts steer.
TEST(ShippedPilots, ShipsAttackRetreatAndAvoidThePlanetAndDartsHome) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::string why;
    bool retreated = false;
    bool avoided = false;
    bool homed = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        ASSERT_TRUE(WriteDefaultBattle(game.Dir(), seed, why)) << why;
        TBattleSetup setup;
        setup.GameDir = game.Dir();
        setup.Seed = seed;
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build());
        std::map<const TGameObject*, double> headings; // of the darts when first seen
        while (runner.Step()) {
            TMelee& melee = *runner.Melee();
            for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
                const TGameObject& o = melee.Objects[i];
                retreated = retreated || (o.Kind == Kind::Ship && o.PilotMode == 1);
                avoided = avoided || o.PilotMode == 2;
                if (o.Kind == Kind::Projectile && o.ComputerPiloted && !o.Expired) {
                    const auto [at, fresh] = headings.emplace(&o, o.Heading);
                    homed = homed || (!fresh && at->second != o.Heading);
                }
            }
        }
        EXPECT_NE(runner.Finish().Winner, 0) << seed;
    }
    EXPECT_TRUE(retreated);
    EXPECT_TRUE(avoided);
    EXPECT_TRUE(homed);
}

} // namespace
} // namespace zt::test
