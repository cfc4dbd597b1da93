// Whole headless battles: determinism (the same seed twice, a null against a recording canvas), held
// keys, a battle fought to its end with its outcome, and a battle of the shipped data.

#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/ztMelee.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt::test {
namespace {

class BattleRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteStartupFiles();
        WriteBattleData(folder);
        // A heavy planet between the two, asteroids, and a support each.
        WriteBattleFile(
            folder, "ASTEROIDS=9\nPLANET_NAME=rock\nPLANET_X=400\nPLANET_Y=300\nPLANET_GRAV_FORCE=40\n", 2,
            "[SHIP3]\nCLASS=ALPHA\nDESIG=ship3\nSIDE=1\nXPOS=200\nYPOS=100\nANGLE=45\nAI=1\n"
            "[SHIP4]\nCLASS=BETA\nDESIG=ship4\nSIDE=2\nXPOS=600\nYPOS=500\nANGLE=180\nAI=1\n");
        folder.WriteBitmap("graphics/rock.img", 150, 150, 0x405060);
        folder.WriteText("graphics/animations/animations.kvl",
                         "[explosion6]\nX_COUNT=4\nY_COUNT=3\nX=12\nY=12\n");
        folder.WriteBitmap("graphics/animations/explosion6.img", 48, 36, 0x2040FF);
        folder.WriteText("sounds/sounds.kvl", "[SOUNDS]\nexplosion1=\n");
        folder.WriteWave("sounds/explosion1.wav");
    }

    TBattleSetup Setup(uint64_t seed = 7, int32_t frames = 600) const {
        TBattleSetup setup;
        setup.GameDir = folder.Dir();
        setup.Seed = seed;
        setup.FrameCap = frames;
        return setup;
    }

    TempGameFolder folder;
};

TEST_F(BattleRunnerTest, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    const TBattleOutcome first = RunBattle(Setup());
    ASSERT_TRUE(first.Built);
    EXPECT_TRUE(first.Errors.empty()) << first.Errors.front();
    const TBattleOutcome second = RunBattle(Setup());
    EXPECT_EQ(second.Hash, first.Hash);
    EXPECT_EQ(second.Frames, first.Frames);
    TBattleSetup recorded = Setup();
    recorded.RecordCanvas = true;
    const TBattleOutcome drawn = RunBattle(recorded);
    EXPECT_EQ(drawn.Hash, first.Hash) << "the canvas changes nothing";
    EXPECT_EQ(drawn.Frames, first.Frames);
    EXPECT_GT(drawn.CanvasCalls, static_cast<uint64_t>(drawn.Frames) * 5) << "the objects drawn every frame";
    EXPECT_EQ(first.CanvasCalls, 0u);
    EXPECT_NE(RunBattle(Setup(8)).Hash, first.Hash);
}

// Two battles on parts of their own, stepped in turn, are each the battle they are alone.
TEST_F(BattleRunnerTest, BattlesSideBySideKeepToThemselves) {
    TempGameFolder second;
    second.WriteStartupFiles();
    WriteBattleData(second);
    WriteBattleFile(second, "ASTEROIDS=3\n");
    TBattleSetup other = Setup(9, 300);
    other.GameDir = second.Dir();
    const uint64_t aloneA = RunBattle(Setup(7, 300)).Hash;
    const uint64_t aloneB = RunBattle(other).Hash;
    TBattleRunner a(Setup(7, 300));
    TBattleRunner b(other);
    ASSERT_TRUE(a.Build());
    ASSERT_TRUE(b.Build());
    bool going = true;
    while (going) {
        going = a.Step();
        going = b.Step() || going;
    }
    EXPECT_EQ(a.Finish().Hash, aloneA);
    EXPECT_EQ(b.Finish().Hash, aloneB);
}

TEST_F(BattleRunnerTest, HeldKeysFlyTheFlagship) {
    TBattleSetup flown = Setup(7, 60);
    flown.ComputerFlagships = false;
    const TBattleOutcome still = RunBattle(flown);
    flown.HeldKeys = {{16, 0, 30}, {15, 10, 20}}; // thrust for 30 frames, turning right for ten of them
    TBattleRunner runner(flown);
    ASSERT_TRUE(runner.Build());
    const double x = runner.Melee()->Objects.Find("player1ship")->X;
    while (runner.Step()) {
    }
    const TGameObject& p1 = *runner.Melee()->Objects.Find("player1ship");
    EXPECT_GT(p1.X, x + 30) << "thrust toward heading 90";
    EXPECT_NE(runner.Finish().Hash, still.Hash);
}

TEST_F(BattleRunnerTest, AShipThatKeepsHittingThePlanetDiesAndTheBattleEnds) {
    WriteBattleFile(folder, "PLANET_NAME=rock\nPLANET_X=400\nPLANET_Y=300\nPLANET_GRAV_FORCE=200\n");
    const TBattleOutcome outcome = RunBattle(Setup(3, 20000));
    ASSERT_TRUE(outcome.Built);
    EXPECT_TRUE(outcome.Errors.empty()) << outcome.Errors.front();
    EXPECT_NE(outcome.Winner, 0);
    EXPECT_LT(outcome.Frames, 20000);
    EXPECT_GT(outcome.Salvage, 0);
    const IniFile written(folder.Path("outcome.kvl"));
    EXPECT_EQ(written.ReadInteger("OUTCOME", "WINNING_SIDE", -1), outcome.Winner);
    EXPECT_EQ(written.ReadInteger("OUTCOME", "SALVAGE", -1), outcome.Salvage);
    const std::string loser = outcome.Winner == 1 ? "player2ship" : "player1ship";
    EXPECT_EQ(written.ReadInteger(loser, "DAMAGE", -1), 0);
    EXPECT_EQ(written.ReadString("player1ship", "CLASS", ""), "ALPHA");
    EXPECT_EQ(written.ReadString("player2ship", "CLASS", ""), "BETA");
    EXPECT_EQ(written.ReadSections(), (std::vector<std::string>{"OUTCOME", "player1ship", "player2ship"}));
}

TEST_F(BattleRunnerTest, ABattleThatCannotBeBuiltSaysWhy) {
    std::filesystem::remove(folder.Path("ships/alpha.img"));
    const TBattleOutcome outcome = RunBattle(Setup());
    EXPECT_FALSE(outcome.Built);
    ASSERT_EQ(outcome.Errors.size(), 1u);
    EXPECT_EQ(outcome.Errors[0].rfind("Cannot open file", 0), 0u) << outcome.Errors[0];
    EXPECT_FALSE(std::filesystem::exists(folder.Path("outcome.kvl")));
}

TEST_F(BattleRunnerTest, ABattleFileFromElsewhereIsFoughtInTheGameFolder) {
    TempGameFolder other;
    other.WriteText("mine.kvl",
                    "[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=BETA\nDESIG=player1ship\nSIDE=1\nRACE=RB\n"
                    "[SHIP2]\nCLASS=ALPHA\nDESIG=player2ship\nSIDE=2\nRACE=RA\n");
    TBattleSetup setup = Setup(1, 10);
    setup.BattleFile = other.Path("mine.kvl");
    const TBattleOutcome outcome = RunBattle(setup);
    ASSERT_TRUE(outcome.Built);
    EXPECT_EQ(outcome.Frames, 10);
    EXPECT_EQ(IniFile(folder.Path("outcome.kvl")).ReadString("player1ship", "CLASS", ""), "BETA");
}

// The shipped data: its first two races' first offered ships over its first planet.
TEST(ShippedBattle, TheDefaultPairFightsToTheCapWithItsOutcome) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::string why;
    ASSERT_TRUE(WriteDefaultBattle(game.Dir(), 11, why)) << why;
    const IniFile battle(game.Path("battle.kvl"));
    EXPECT_EQ(battle.ReadString("SHIP1", "DESIG", ""), "player1ship");
    EXPECT_EQ(battle.ReadString("SHIP2", "DESIG", ""), "player2ship");
    EXPECT_FALSE(battle.ReadString("MISC", "PLANET_NAME", "").empty());
    TBattleSetup setup;
    setup.GameDir = game.Dir();
    setup.Seed = 11;
    setup.FrameCap = 3000;
    const TBattleOutcome outcome = RunBattle(setup);
    ASSERT_TRUE(outcome.Built);
    for (const std::string& text : outcome.Errors) {
        // Weapons of classes not built yet are empty slots, each reported once.
        EXPECT_TRUE(text.starts_with("Weapon '") && text.ends_with("which is not available")) << text;
    }
    const IniFile written(game.Path("outcome.kvl"));
    EXPECT_EQ(written.ReadString("player1ship", "CLASS", ""), battle.ReadString("SHIP1", "CLASS", "-"));
    EXPECT_EQ(written.ReadString("player2ship", "CLASS", ""), battle.ReadString("SHIP2", "CLASS", "-"));
    EXPECT_EQ(written.ReadInteger("OUTCOME", "WINNING_SIDE", -1), outcome.Winner);
}

} // namespace
} // namespace zt::test
