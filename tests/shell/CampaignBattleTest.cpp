// A campaign battle from end to end on the whole main form: the set-up clicked through, the launch into
// the real battle engine, the fight to its results, Escape back to the campaign, and the outcome applied
// with every committed ship accounted for.
#include "tests/shell/ScreenTestSetup.h"

#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "tests/support/CampaignFiles.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class CampaignBattleTest : public ::testing::Test {
protected:
    ShellFixture f;
    CampaignPlan plan;

    void SetUp() override {
        WriteScreenFiles(f);
        plan.ships = {{"ALPHA", "#NONE"}, {"BETA", "#NONE"}};
        plan.races = {{"SES", "#NONE"}, {"RB", "#NONE"}};
        plan.shipsData = "[ALPHA]\nDISP_NAME=Alpha Cutter\nBMP_IMAGE=alpha\nSTRUCTURE=30\nCREW=20\n"
                         "ENERGY=50\nENERGY_R=30\nMAX_SPEED=300\nTHRUSTERS=100\nTURN_RATE=5\n"
                         "WEAPON1=GUN\nWEAPON2=EMPTY\n"
                         "[BETA]\nDISP_NAME=Beta Lancer\nBMP_IMAGE=beta\nSTRUCTURE=20\nCREW=10\n"
                         "ENERGY=40\nENERGY_R=20\nMAX_SPEED=300\nTHRUSTERS=100\nTURN_RATE=5\n"
                         "WEAPON1=GUN\nWEAPON2=EMPTY\n";
        plan.racesData = "[SES]\nDISPLAY_NAME=Service\nSHORT_NAME=Service\nFULL_BMP=logo_ses\n"
                         "[RB]\nDISPLAY_NAME=Beta Swarm\nSHORT_NAME=Swarm\nFULL_BMP=logo_rb\n";
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, "ASTEROIDS=0\n"}};
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"ALPHA;3;0;0;"}, ""},
                       {"Raiders", "Sol", 0, 0, "RB", {"BETA;1;0;0;"}, ""}};
        plan.mapTail = "[RELATIONS]\nSES=80\nRB=10\nNONE=50\n";
        WriteCampaign(f, "camp", plan);
        f.WriteText("data/weapons.kvl", "[GUN]\nClass=GENERIC_WEAPON\nDisplay=Gun\nPrimalDamage=3\n"
                                        "ProjectileSpeed=8\nLifeSpan=40\nEnergyUsage=2\nReloadTime=8\n"
                                        "WeaponArc=30\nAIFireChance=60\nHitPoints=1\n");
        f.WriteBitmap("ships/alpha.img", 30, 30, 0x00C000);
        f.WriteBitmap("ships/beta.img", 30, 24, 0xC00000);
        for (const char* logo : {"logo_ses", "logo_rb"}) {
            f.WriteBitmap(std::string("graphics/") + logo + ".img", 20, 20, 0x808080);
        }
        f.WriteText("sounds/music/music.kvl", "[BATTLE]\nmelee=1\n");
        f.Start();
    }
};

// The set-up clicked through to the launch and the battle's intro left.
void Launch(ShellFixture& f) {
    TfmMain& form = f.Form();
    form.Campaign = std::make_unique<TGameMain>(form.Parts(), form, "camp\\", "", "Test");
    Enter(f, Screen::Campaign);
    TGameMain& g = *form.Campaign;
    g.SelectLocation("Sol");
    g.SelFleet = 1;
    g.StartCombatSetup();
    f.Tick();
    f.Click(330, 283); // Plus1 with the cursor on the first group
    f.Click(404, 320); // Plus2
    f.Tick();
    ASSERT_EQ(g.PlayerFlagship, 0);
    ASSERT_EQ(g.PlayerSupport1, 0);
    ASSERT_EQ(g.EnemyFlagship, 0);
    f.Click(563, 365); // launch
    ASSERT_TRUE(form.Melee) << (f.Errors.Reports().empty() ? "" : f.Errors.Reports().front());
    EXPECT_EQ(form.ActiveScreen, Screen::Battle);
    EXPECT_EQ(form.MeleeReturnScreen, Screen::Campaign);
    uint16_t space = vk::Space;
    f.Key(space);
    ASSERT_EQ(form.Melee->Phase, 1);
}

void FightToTheResults(ShellFixture& f) {
    for (int frame = 0; frame < 20000 && f.Form().Melee->Phase != 2; ++frame) {
        f.Tick();
    }
    ASSERT_EQ(f.Form().Melee->Phase, 2) << "the battle reaches its results";
}

// Escape closes the results; every committed ship is back in a group of the winner's fleet, or lost.
void CloseAndCheck(ShellFixture& f) {
    TfmMain& form = f.Form();
    uint16_t escape = vk::Escape;
    f.Key(escape);
    EXPECT_FALSE(form.Melee);
    EXPECT_EQ(form.ActiveScreen, Screen::Campaign);
    const TGameMain& g = *form.Campaign;
    const IniFile outcome(f.Path("outcome.kvl"));
    const int32_t winner = outcome.ReadInteger("OUTCOME", "WINNING_SIDE", 0);
    ASSERT_TRUE(winner == 1 || winner == 2);
    int32_t survivors = 0;
    for (const char* ship : {"player1ship", "ship3", "player2ship"}) {
        survivors += outcome.ReadInteger(ship, "DAMAGE", 0) > 0 ? 1 : 0;
    }
    const TFleet& player = g.Fleet(0);
    if (winner == 1) {
        EXPECT_EQ(player.TotalShips(), 1 + survivors);
        EXPECT_EQ(form.CampaignView, CampaignView::StarMap) << "the enemy's only ship is gone";
    } else {
        EXPECT_EQ(player.TotalShips(), 1);
        const int enemy = g.Fleets.IndexOf("Raiders");
        ASSERT_GE(enemy, 0);
        EXPECT_EQ(g.Fleet(enemy).TotalShips(), survivors);
    }
    for (int32_t slot : {g.PlayerFlagship, g.PlayerSupport1, g.PlayerSupport2, g.EnemyFlagship}) {
        EXPECT_EQ(slot, -1);
    }
}

// The player's ships handed to the computer pilot fight the enemy's.
TEST_F(CampaignBattleTest, ComputerPilotsFightALaunchedBattleAndItsOutcomeComesBack) {
    Launch(f);
    TMelee& melee = *f.Form().Melee;
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        if (melee.Objects[i].Kind == Kind::Ship && melee.Objects[i].Side == 1) {
            melee.Objects[i].ComputerPiloted = true;
        }
    }
    FightToTheResults(f);
    CloseAndCheck(f);
}

TEST_F(CampaignBattleTest, ABattleWonInTheEngineComesBackToTheCampaign) {
    Launch(f);
    // The enemy's flagship breaks up; the engine plays its explosion out and ends the battle.
    TMelee& melee = *f.Form().Melee;
    melee.Objects[melee.Flagship(1)].Structure = 0;
    FightToTheResults(f);
    EXPECT_EQ(f.Form().Melee->Winner, 1);
    CloseAndCheck(f);
    EXPECT_EQ(f.Form().Campaign->Fleet(0).TotalShips(), 3);
}

} // namespace
} // namespace zt::test
