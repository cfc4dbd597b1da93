// The launch: "battle.kvl" in its key order under known draws, the asteroid and planet draws, the
// battle engine handed to the main form, and a launch the engine refuses.
#include "common/IniFile.h"
#include "common/Rng.h"
#include "game/combat/ztMelee.h"
#include "tests/campaign/CombatFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt::test {
namespace {

constexpr uint64_t kSeed = 77;

class LaunchTest : public CombatTest {
protected:
    // Both flagships and both first supports committed; the seed forced after the line-up was drawn.
    std::unique_ptr<TGameMain> Ready(const std::string& location = "Sol") {
        auto g = Open(location);
        EXPECT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
        EXPECT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 0, true));
        TFleet& enemy = g->FleetByName("Raiders");
        g->EnemyFlagship = -1;
        EXPECT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
        EXPECT_TRUE(g->AssignBattleSlot(g->EnemySupport1, 0, false));
        EXPECT_EQ(enemy.Ship(0).Count, 0);
        parts.Random.Seed(kSeed);
        return g;
    }
    std::string Battle() const { return Read("battle.kvl"); }
};

TEST_F(LaunchTest, TheBattleFileInItsKeyOrderUnderKnownDraws) {
    plan.fleets[0].ships = {"ALPHA;3;70;15;"};
    plan.fleets[1].ships = {"BETA;2;60;8;"};
    auto g = Ready();
    g->LaunchBattle();

    Rng twin;
    twin.Seed(kSeed);
    const int32_t asteroids = 4 + twin.Random(6);
    const char* planets[] = {"rocky", "icy"};
    const char* planet = planets[twin.Random(2)];
    const int32_t px = 200 + twin.Random(400);
    const int32_t py = 150 + twin.Random(300);
    const int32_t gravity = std::string(planet) == "rocky" ? 9 : 4;
    const int32_t y1 = 100 + twin.Random(400);
    const int32_t y2 = 100 + twin.Random(400);
    const int32_t y3 = 100 + twin.Random(600);
    const int32_t y4 = 100 + twin.Random(600);
    const std::string expected =
        "[MISC]\nTOTAL_SHIPS=4\nASTEROIDS=" + std::to_string(asteroids) + "\nPLANET_NAME=" + planet +
        "\nPLANET_X=" + std::to_string(px) + "\nPLANET_Y=" + std::to_string(py) +
        "\nPLANET_GRAV_FORCE=" + std::to_string(gravity) +
        "\n\n[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nXPOS=50\nYPOS=" + std::to_string(y1) +
        "\nANGLE=90\nSIDE=1\nAI=0\nDAMAGE=70\nCREW=15\nRACE=SES\n\n[SHIP2]\nCLASS=BETA\nDESIG=player2ship\n"
        "XPOS=750\nYPOS=" +
        std::to_string(y2) +
        "\nANGLE=270\nSIDE=2\nAI=1\nDAMAGE=60\nCREW=8\nRACE=RB\n\n[SHIP3]\nCLASS=ALPHA\nDESIG=ship3\n"
        "XPOS=50\nYPOS=" +
        std::to_string(y3) +
        "\nANGLE=90\nSIDE=1\nAI=1\nDAMAGE=70\nCREW=15\nRACE=SES\n\n[SHIP4]\nCLASS=BETA\nDESIG=ship4\n"
        "XPOS=750\nYPOS=" +
        std::to_string(y4) + "\nANGLE=270\nSIDE=2\nAI=1\nDAMAGE=60\nCREW=8\nRACE=RB\n";
    EXPECT_EQ(Battle(), expected);
    EXPECT_EQ(Battle().find("PREFIX"), std::string::npos);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(LaunchTest, AsteroidsByDensityAndThePlanetNeverTheLastSection) {
    struct Case {
        int32_t density, low, high;
        bool key;
    };
    const Case cases[] = {{0, -1, -1, true}, {1, 0, 3, true},   {2, 4, 9, true},
                          {3, 10, 19, true}, {4, 20, 39, true}, {5, 0, 0, false}};
    for (const Case& c : cases) {
        plan.locations[0].extra = "ASTEROIDS=" + std::to_string(c.density) + "\n";
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            auto g = Ready();
            parts.Random.Seed(seed);
            g->LaunchBattle();
            const IniFile battle = IniFile::FromText(Battle());
            EXPECT_EQ(battle.ValueExists("MISC", "ASTEROIDS"), c.key) << c.density;
            const int32_t n = battle.ReadInteger("MISC", "ASTEROIDS", -100);
            if (c.key) {
                EXPECT_GE(n, c.low) << c.density;
                EXPECT_LE(n, c.high) << c.density;
            }
            EXPECT_NE(battle.ReadString("MISC", "PLANET_NAME", ""), "NOPLANET");
            EXPECT_NE(battle.ReadString("MISC", "PLANET_NAME", ""), "");
        }
    }
}

TEST_F(LaunchTest, AStarbaseInTheBattleOrTooFewPlanetSectionsGiveNoPlanet) {
    plan.locations[0].extra = "ASTEROIDS=0\n";
    plan.fleets[0].ships = {"ALPHA;3;0;0;", "KEEP;1;0;0;"};
    auto g = Ready();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport2, 1, true));
    g->LaunchBattle();
    EXPECT_FALSE(IniFile::FromText(Battle()).ValueExists("MISC", "PLANET_NAME"));
    EXPECT_NE(Battle().find("[SHIP5]\nCLASS=KEEP\nDESIG=ship5\n"), std::string::npos);

    parts.WriteText("data/planets.kvl", "[NOPLANET]\nPLANET_BMP=NOPLANET\n");
    g = Ready();
    g->LaunchBattle();
    EXPECT_FALSE(IniFile::FromText(Battle()).ValueExists("MISC", "PLANET_NAME"));
}

TEST_F(LaunchTest, TheBattleIsHandedToTheFormOnItsIntro) {
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=999\n");
    auto g = Ready();
    g->LaunchBattle();
    ASSERT_NE(form.Melee, nullptr) << (parts.Errors.Reports().empty() ? "" : parts.Errors.Reports().front());
    EXPECT_EQ(form.Melee->Phase, 0);
    EXPECT_EQ(form.MeleeReturnScreen, Screen::Campaign);
    EXPECT_EQ(form.Requests.back(), (FakeMainForm::ScreenRequest{Screen::Battle, true}));
    EXPECT_EQ(form.CampaignView, CampaignView::CombatSetup);
    EXPECT_FALSE(std::filesystem::exists(parts.Path("outcome.kvl"))) << "a stale outcome is never read";
    for (const char* ship : {"player1ship", "player2ship", "ship3", "ship4", "planet"}) {
        EXPECT_TRUE(form.Melee->Objects.Contains(ship)) << ship;
    }
}

TEST_F(LaunchTest, ALaunchTheEngineRefusesKeepsTheSetUp) {
    auto g = Ready();
    std::filesystem::remove(parts.Path("ships/beta.img"));
    g->LaunchBattle();
    EXPECT_EQ(form.Melee, nullptr);
    EXPECT_TRUE(form.Requests.empty());
    EXPECT_EQ(form.CampaignView, CampaignView::CombatSetup);
    EXPECT_EQ(g->PlayerFlagship, 0);
    EXPECT_EQ(g->EnemyFlagship, 0);
    EXPECT_EQ(g->Fleet(0).Ship(0).Count, 1);
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("beta.img"), std::string::npos);
}

TEST_F(LaunchTest, ABattleFileThatCannotBeWrittenIsReportedAndNoBattleStarts) {
    std::filesystem::create_directories(parts.Path("battle.kvl/inside"));
    auto g = Ready();
    g->LaunchBattle();
    EXPECT_EQ(form.Melee, nullptr);
    EXPECT_TRUE(form.Requests.empty());
    EXPECT_EQ(g->PlayerFlagship, 0);
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_EQ(parts.Errors.Reports()[0].rfind("Unable to write to ", 0), 0u) << parts.Errors.Reports()[0];
}

TEST_F(LaunchTest, WithoutBothFlagshipsOnlyTheOldFileGoes) {
    parts.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n");
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    g->LaunchBattle();
    EXPECT_FALSE(std::filesystem::exists(parts.Path("battle.kvl")));
    EXPECT_EQ(form.Melee, nullptr);
}

} // namespace
} // namespace zt::test
