// The battle's outcome applied: salvage, survivors and captured hulks, the enemy's removal with the fates
// of the starbases, the player's death, a missing outcome, and the debug key's battle that was not fought.
#include "common/VirtualKeys.h"
#include "platform/GameLoop.h"
#include "tests/campaign/CombatFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt::test {
namespace {

struct Group {
    std::string shipClass;
    int32_t count, hull, crew;
    friend bool operator==(const Group&, const Group&) = default;
};

std::vector<Group> Groups(const TFleet& fleet) {
    std::vector<Group> groups;
    for (int i = 0; i < fleet.Ships.Count(); ++i) {
        const TShip& s = fleet.Ship(i);
        groups.push_back({s.ShipClass, s.Count, s.Hull, s.Crew});
    }
    return groups;
}

std::string Ship(const std::string& desig, int side, int damage, int crew, const std::string& shipClass) {
    return "[" + desig + "]\nSIDE=" + std::to_string(side) + "\nDAMAGE=" + std::to_string(damage) +
           "\nCREW=" + std::to_string(crew) + "\nCLASS=" + shipClass + "\n";
}

class OutcomeTest : public CombatTest {};

TEST_F(OutcomeTest, AWinBringsSalvageSurvivorsAndACapturedHulk) {
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=40\n" + Ship("player1ship", 1, 55, 12, "ALPHA") +
                 Ship("player2ship", 2, 20, 3, "BETA") + Ship("ship3", 1, 0, 0, "ALPHA"));
    g->ApplyBattleOutcome(false);
    EXPECT_EQ(g->Fleet(0).RU, 140);
    EXPECT_EQ(Groups(g->Fleet(0)),
              (std::vector<Group>{{"ALPHA", 1, 100, 20}, {"ALPHA", 1, 55, 12}, {"BETA", 1, 20, 3}}));
    EXPECT_EQ(g->Fleet(0).Ships.Key(2), "SHIP3");
    for (int32_t slot : {g->PlayerFlagship, g->PlayerSupport1, g->EnemyFlagship}) {
        EXPECT_EQ(slot, -1);
    }
    // The enemy has a ship left: the set-up stays open for the next round.
    EXPECT_EQ(Groups(g->FleetByName("Raiders")), (std::vector<Group>{{"BETA", 1, 80, 10}}));
    EXPECT_EQ(form.CampaignView, CampaignView::CombatSetup);
    EXPECT_EQ(g->Speed, 0);
}

TEST_F(OutcomeTest, WipingOutTheEnemyClosesTheSetUp) {
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=0\n" + Ship("player1ship", 1, 100, 20, "ALPHA") +
                 Ship("player2ship", 2, 0, 0, "BETA"));
    g->ApplyBattleOutcome(false);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_EQ(g->Speed, 1);
    EXPECT_EQ(g->Fleet(0).TotalShips(), 3);
}

TEST_F(OutcomeTest, ALossGivesTheSurvivorsOfBothSidesToTheEnemyAndRunsDeath) {
    plan.events = "[DEATH]\nSHOW_EVENT_SCREEN=1\nTEXT_LINES=0\nTEXT1=Lost.\nGAME_OVER=1\n";
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport2, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=2\nSALVAGE=40\n" + Ship("player1ship", 1, 0, 0, "ALPHA") +
                 Ship("player2ship", 2, 50, 6, "BETA") + Ship("ship3", 2, 30, 2, "ALPHA") +
                 Ship("ship5", 1, 0, 0, "ALPHA"));
    g->ApplyBattleOutcome(false);
    EXPECT_EQ(g->Fleet(0).RU, 100) << "no salvage for the loser";
    EXPECT_TRUE(g->Fleet(0).Ships.Empty());
    EXPECT_EQ(Groups(g->FleetByName("Raiders")),
              (std::vector<Group>{{"BETA", 1, 80, 10}, {"BETA", 1, 50, 6}, {"ALPHA", 1, 30, 2}}));
    EXPECT_TRUE(g->GameOver);
    EXPECT_EQ(form.CampaignView, CampaignView::Event);
}

TEST_F(OutcomeTest, TheKillAndLostShipTriggersFireAndTheEnemyIsRemoved) {
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    plan.triggers = "[KILL]\nTRIGGER_EVENT=NOTHING\nTRIGGER_KILL_FLEET=Raiders\nTRIGGER_EXEC_TIMES=1\n"
                    "[LOST]\nTRIGGER_EVENT=NOTHING\nTRIGGER_LOOSE_SHIP=ALPHA\nTRIGGER_EXEC_TIMES=2\n";
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=0\n" + Ship("player1ship", 1, 0, 0, "ALPHA") +
                 Ship("player2ship", 2, 0, 0, "BETA") + Ship("ship3", 1, 9, 2, "ALPHA"));
    g->ApplyBattleOutcome(false);
    EXPECT_EQ(g->Triggers.ByKey("LOST").ExecTimes, 1) << "one ship lost";
    EXPECT_EQ(g->Triggers.ByKey("KILL").ExecTimes, 0);
    EXPECT_LT(g->Fleets.IndexOf("Raiders"), 0);
    const TStringList& names = g->LocationByName("Sol").FleetNames;
    EXPECT_EQ(names.IndexOf("Raiders"), -1);
}

TEST_F(OutcomeTest, TheEnemyStarbaseDestroyedAtAStarbaseLeavesDebris) {
    plan.fleets[0].system = "Fort";
    plan.fleets[1].system = "Fort";
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    auto g = Open("Fort");
    ASSERT_EQ(g->EnemyStarbase, "KEEP");
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 1, false));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemySupport1, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=0\n" + Ship("player1ship", 1, 90, 20, "ALPHA") +
                 Ship("player2ship", 2, 0, 0, "KEEP") + Ship("ship3", 2, 0, 0, "BETA"));
    g->ApplyBattleOutcome(false);
    const TLocation& fort = g->LocationByName("Fort");
    EXPECT_EQ(fort.LocType, 2);
    EXPECT_EQ(fort.Race, "NONE");
    EXPECT_TRUE(fort.Starbase.empty());
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
}

TEST_F(OutcomeTest, TheEnemyStarbaseCapturedAtAStarIsSoldForItsHull) {
    plan.locations[0].race = "RB";
    plan.locations[0].extra += "STARBASE=KEEP\n";
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    auto g = Open();
    ASSERT_EQ(g->EnemyStarbase, "KEEP");
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 1, false));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemySupport1, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=5\n" + Ship("player1ship", 1, 90, 20, "ALPHA") +
                 Ship("player2ship", 2, 300, 4, "KEEP") + Ship("ship3", 2, 0, 0, "BETA"));
    g->ApplyBattleOutcome(false);
    EXPECT_TRUE(g->LocationByName("Sol").Starbase.empty());
    EXPECT_EQ(g->LocationByName("Sol").Race, "RB");
    EXPECT_EQ(g->Fleet(0).RU, 100 + 5 + 300);
    EXPECT_EQ(Groups(g->Fleet(0)), (std::vector<Group>{{"ALPHA", 2, 100, 20}, {"ALPHA", 1, 90, 20}}));
}

TEST_F(OutcomeTest, TheOwnStarbaseLeavesTheFleetAfterAWinAndOnlyItsOwnGroupGoes) {
    plan.locations[1].race = "SES";
    plan.fleets[0].system = "Fort";
    plan.fleets[1].system = "Fort";
    plan.fleets[0].ships = {"KEEP;1;500;30;", "ALPHA;1;0;0;"};
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    auto g = Open("Fort");
    ASSERT_EQ(g->PlayerStarbase, "KEEP");
    ASSERT_EQ(g->Fleet(0).Ships.Count(), 3);
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 2, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=0\n" + Ship("player1ship", 1, 700, 33, "KEEP") +
                 Ship("player2ship", 2, 0, 0, "BETA"));
    g->ApplyBattleOutcome(false);
    // The player's older starbase group stays; the one that joined here is gone again.
    EXPECT_EQ(Groups(g->Fleet(0)), (std::vector<Group>{{"KEEP", 1, 500, 30}, {"ALPHA", 1, 100, 20}}));
    const TLocation& fort = g->LocationByName("Fort");
    EXPECT_EQ(fort.Starbase, "KEEP");
    EXPECT_EQ(fort.Race, "SES");
    EXPECT_EQ(fort.LocType, 1);
}

TEST_F(OutcomeTest, AMissingOutcomeReturnsTheCommittedShipsAndIsReported) {
    for (const std::string& text : {std::string(), std::string("[SHIP1]\nDAMAGE=3\n")}) {
        auto g = Open();
        ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
        g->DrawCombatSetup();
        std::filesystem::remove(parts.Path("outcome.kvl"));
        if (!text.empty()) {
            WriteOutcome(text);
        }
        const size_t reports = parts.Errors.Reports().size();
        g->ApplyBattleOutcome(false);
        EXPECT_EQ(g->Fleet(0).Ship(0).Count, 3);
        EXPECT_EQ(g->FleetByName("Raiders").TotalShips(), 2);
        EXPECT_EQ(parts.Errors.Reports().size(), reports + 1);
        EXPECT_EQ(form.CampaignView, CampaignView::CombatSetup);
    }
}

TEST_F(OutcomeTest, AClassTheCampaignDoesNotKnowIsLeftOutAndReportedOnce) {
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=0\n" + Ship("player1ship", 1, 100, 20, "ALPHA") +
                 Ship("player2ship", 2, 0, 0, "BETA") + Ship("ship7", 1, 4, 1, "WASP") +
                 Ship("ship8", 1, 4, 1, "WASP"));
    g->ApplyBattleOutcome(false);
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 2);
    EXPECT_EQ(parts.Errors.Reports().size(), 1u);
}

TEST_F(OutcomeTest, DeathWithTheEnemyWipedOutTooLeavesTheViewToTheEvent) {
    plan.events = "[DEATH]\nSHOW_EVENT_SCREEN=1\nTEXT_LINES=0\nTEXT1=Lost.\nGAME_OVER=1\n";
    plan.fleets[0].ships = {"ALPHA;1;0;0;"};
    plan.fleets[1].ships = {"BETA;1;0;0;"};
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->EnemyFlagship, 0, false));
    WriteOutcome("[OUTCOME]\nWINNING_SIDE=0\nSALVAGE=0\n" + Ship("player1ship", 1, 0, 0, "ALPHA") +
                 Ship("player2ship", 2, 0, 0, "BETA"));
    g->ApplyBattleOutcome(false);
    EXPECT_TRUE(g->Fleet(0).Ships.Empty());
    EXPECT_EQ(form.CampaignView, CampaignView::Event) << "the death screen stays";
    EXPECT_TRUE(g->GameOver);
    EXPECT_EQ(g->Speed, 0);
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_LT(g->Fleets.IndexOf("Raiders"), 0);
}

TEST_F(OutcomeTest, TheDebugKeyReturnsTheShipsThenRemovesTheEnemy) {
    plan.locations[1].race = "SES";
    plan.fleets[0].system = "Fort";
    plan.fleets[1].system = "Fort";
    auto g = Open("Fort");
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 1, true));
    g->DrawCombatSetup();
    uint16_t key = vk::F(2);
    ShiftState shift;
    shift.ctrl = shift.alt = true;
    EXPECT_TRUE(g->KeyDown(key, shift));
    EXPECT_EQ(Groups(g->Fleet(0)), (std::vector<Group>{{"ALPHA", 3, 100, 20}}));
    EXPECT_EQ(g->LocationByName("Fort").Starbase, "KEEP");
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(g->Speed, 1);
    EXPECT_EQ(g->SelFleet, 0);
}

} // namespace
} // namespace zt::test
