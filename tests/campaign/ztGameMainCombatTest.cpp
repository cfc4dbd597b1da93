// The combat set-up: the forces ratio and its slots, the starbase joining its race's side, the enemy
// line-up drawn before painting, and the set-up giving back what it holds when it is left.
#include "common/VirtualKeys.h"
#include "platform/GameLoop.h"
#include "tests/campaign/CombatFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

int32_t Filled(std::initializer_list<int32_t> slots) {
    int32_t n = 0;
    for (int32_t s : slots) {
        n += s >= 0 ? 1 : 0;
    }
    return n;
}

int32_t EnemyFielded(const TGameMain& g) {
    return Filled({g.EnemyFlagship, g.EnemySupport1, g.EnemySupport2});
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op == "TextOut") {
            texts.push_back(call.text);
        }
    }
    return texts;
}

bool Wrote(const RecordingCanvas& canvas, const std::string& text) {
    const auto texts = Texts(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ForcesRatio, RatioAndSlotsByTheForces) {
    struct Case {
        int32_t p, e, committed;
        int32_t h, player, enemy;
    };
    const Case cases[] = {
        {5, 2, 0, 2, 2, 1},  {3, 3, 0, -1, 3, 1}, {3, 3, 1, -1, 3, 1}, {3, 3, 2, -1, 3, 2},
        {3, 3, 3, -1, 3, 3}, {1, 3, 0, -3, 1, 3}, {2, 7, 0, -3, 1, 3}, {1, 2, 0, -2, 2, 2},
        {9, 2, 0, 4, 3, 1},  {4, 3, 2, 1, 3, 2},  {0, 4, 0, 0, 0, 0},  {4, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const int32_t h = ForcesRatio(c.p, c.e);
        EXPECT_EQ(h, c.h) << c.p << " to " << c.e;
        const TBattleSlots slots = BattleSlots(h, c.committed);
        EXPECT_EQ(slots.Player, c.player) << c.p << " to " << c.e;
        EXPECT_EQ(slots.Enemy, c.enemy) << c.p << " to " << c.e << " with " << c.committed;
    }
}

TEST_F(CombatTest, OpeningStopsTheClockAndClearsTheSlots) {
    auto g = Create();
    g->SelectLocation("Sol");
    g->SelFleet = 1;
    g->PlayerFlagship = 4;
    g->EnemySupport2 = 7;
    g->StartCombatSetup();
    EXPECT_EQ(form.CampaignView, CampaignView::CombatSetup);
    EXPECT_EQ(g->Speed, 0);
    for (int32_t slot : {g->PlayerFlagship, g->PlayerSupport1, g->PlayerSupport2, g->EnemyFlagship,
                         g->EnemySupport1, g->EnemySupport2}) {
        EXPECT_EQ(slot, -1);
    }
    EXPECT_TRUE(g->PlayerStarbase.empty());
    EXPECT_TRUE(g->EnemyStarbase.empty());
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 1) << "no starbase at Sol";
}

TEST_F(CombatTest, AStarbaseJoinsTheSideOfItsRace) {
    plan.fleets[1].system = "Fort";
    plan.locations[1].race = "RB";
    auto g = Open("Fort");
    const TFleet& enemy = g->FleetByName("Raiders");
    ASSERT_EQ(enemy.Ships.Count(), 2);
    EXPECT_EQ(enemy.Ship(1).ShipClass, "KEEP");
    EXPECT_EQ(enemy.Ship(1).Count, 1);
    EXPECT_EQ(enemy.Ship(1).Hull, 900);
    EXPECT_EQ(enemy.Ship(1).Crew, 40);
    EXPECT_EQ(enemy.Ships.Key(1), "SHIP2");
    EXPECT_EQ(g->EnemyStarbase, "KEEP");
    EXPECT_TRUE(g->PlayerStarbase.empty());
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 1);

    // Of the player's race, it joins the player.
    plan.locations[1].race = "SES";
    g = Open("Fort");
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 2);
    EXPECT_EQ(g->Fleet(0).Ship(1).ShipClass, "KEEP");
    EXPECT_EQ(g->PlayerStarbase, "KEEP");
    EXPECT_TRUE(g->EnemyStarbase.empty());
}

TEST_F(CombatTest, SlotsTakeAShipOutOfItsGroupAndGiveItBack) {
    plan.fleets[0].ships = {"ALPHA;2;0;0;", "BETA;1;50;0;", "ALPHA;0;100;20;"};
    auto g = Open();
    TFleet& player = g->Fleet(0);
    player.Ship(1).Crew = 0;
    EXPECT_FALSE(g->AssignBattleSlot(g->PlayerFlagship, 1, true)) << "no crew";
    EXPECT_FALSE(g->AssignBattleSlot(g->PlayerFlagship, 2, true)) << "no ship left";
    EXPECT_FALSE(g->AssignBattleSlot(g->PlayerFlagship, 9, true)) << "no such group";
    EXPECT_EQ(g->PlayerFlagship, -1);
    EXPECT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    EXPECT_EQ(player.Ship(0).Count, 1);
    EXPECT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 0, true));
    EXPECT_EQ(player.Ship(0).Count, 0);
    EXPECT_FALSE(g->AssignBattleSlot(g->PlayerSupport2, 0, true));
    g->ClearBattleSlot(g->PlayerSupport1, true);
    EXPECT_EQ(g->PlayerSupport1, -1);
    EXPECT_EQ(player.Ship(0).Count, 1);
    g->ClearBattleSlot(g->PlayerSupport1, true);
    EXPECT_EQ(player.Ship(0).Count, 1) << "an empty slot gives nothing back";
}

TEST_F(CombatTest, TheEnemyLineUpFollowsTheRatioAndThePlayersCommitment) {
    plan.fleets[0].ships = {"ALPHA;3;0;0;"};
    plan.fleets[1].ships = {"BETA;3;0;0;"};
    auto g = Open();
    // 3 against 3: h = -1, the enemy fields as many as the player commits, at least one.
    for (int committed = 0; committed <= 3; ++committed) {
        if (committed > 0) {
            int32_t* slots[] = {&g->PlayerFlagship, &g->PlayerSupport1, &g->PlayerSupport2};
            ASSERT_TRUE(g->AssignBattleSlot(*slots[committed - 1], 0, true));
        }
        g->DrawCombatSetup();
        EXPECT_EQ(EnemyFielded(*g), std::max(committed, 1)) << committed;
        EXPECT_EQ(g->FleetByName("Raiders").TotalShips(), 3 - std::max(committed, 1));
        EXPECT_TRUE(Wrote(parts.Canvas, "Forces ratio :  1 to 1"));
        EXPECT_TRUE(Wrote(parts.Canvas, "Enemy forces : 3 Swarm ship(s)"));
        parts.Canvas.Clear();
    }
    // Taking ships back redraws a smaller line-up.
    g->ClearBattleSlot(g->PlayerSupport2, true);
    g->ClearBattleSlot(g->PlayerSupport1, true);
    g->DrawCombatSetup();
    EXPECT_EQ(EnemyFielded(*g), 1);
    EXPECT_EQ(g->FleetByName("Raiders").TotalShips(), 2);
}

TEST_F(CombatTest, TheRatioDimsTheSlotsItDoesNotAllow) {
    struct Case {
        int player, enemy;
        bool plus2, plus3;
        int fielded;
        std::string ratio;
    };
    const Case cases[] = {
        {5, 2, true, false, 1, "Forces ratio : 2 to 1"},
        {1, 3, false, false, 3, "Forces ratio :  1 to 3"},
        {1, 2, true, false, 2, "Forces ratio :  1 to 2"},
        {7, 2, true, true, 1, "Forces ratio : 3 to 1"},
    };
    for (const Case& c : cases) {
        plan.fleets[0].ships = {"ALPHA;" + std::to_string(c.player) + ";0;0;"};
        plan.fleets[1].ships = {"BETA;" + std::to_string(c.enemy) + ";0;0;"};
        auto g = Open();
        parts.Canvas.Clear();
        g->DrawCombatSetup();
        EXPECT_EQ(g->ButtonByName("Plus1").Alpha, 255);
        EXPECT_EQ(g->ButtonByName("Plus2").Alpha, c.plus2 ? 255 : 100) << c.ratio;
        EXPECT_EQ(g->ButtonByName("Minus2").Alpha, c.plus2 ? 255 : 100) << c.ratio;
        EXPECT_EQ(g->ButtonByName("Plus3").Alpha, c.plus3 ? 255 : 100) << c.ratio;
        EXPECT_EQ(g->ButtonByName("launch").Alpha, 255);
        EXPECT_EQ(EnemyFielded(*g), c.fielded) << c.ratio;
        EXPECT_TRUE(Wrote(parts.Canvas, c.ratio)) << c.ratio;
    }
}

TEST_F(CombatTest, WithoutShipsOnOneSideThereIsNoRatioAndNothingToLaunch) {
    for (const bool playerHasNone : {true, false}) {
        plan.fleets[0].ships = {playerHasNone ? "ALPHA;0;0;0;" : "ALPHA;2;0;0;"};
        plan.fleets[1].ships = {playerHasNone ? "BETA;2;0;0;" : "BETA;0;0;0;"};
        auto g = Open();
        parts.Canvas.Clear();
        g->DrawCombatSetup();
        EXPECT_TRUE(Wrote(parts.Canvas, "Forces ratio : -"));
        for (const char* b : {"Plus1", "Plus2", "Plus3", "launch"}) {
            EXPECT_EQ(g->ButtonByName(b).Alpha, 100) << b;
        }
        EXPECT_EQ(EnemyFielded(*g), 0);
        EXPECT_TRUE(parts.Errors.Reports().empty());
    }
}

TEST_F(CombatTest, TheDrawNeverTakesACrewlessGroupAndEndsWhenNoneIsLeft) {
    plan.fleets[1].ships = {"BETA;4;0;0;", "BETA;5;0;0;"};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        auto g = Open();
        g->FleetByName("Raiders").Ship(0).Crew = 0;
        parts.Random.Seed(seed);
        g->DrawCombatSetup();
        EXPECT_EQ(g->EnemyFlagship, 1) << seed;
    }
    auto g = Open();
    for (int i = 0; i < 2; ++i) {
        g->FleetByName("Raiders").Ship(i).Crew = 0;
    }
    g->DrawCombatSetup();
    EXPECT_EQ(EnemyFielded(*g), 0);
    g->AssignBattleSlot(g->PlayerFlagship, 0, true);
    g->LaunchBattle();
    EXPECT_EQ(form.ActiveScreen, 0) << "no enemy flagship, no battle";
    EXPECT_EQ(form.Melee, nullptr);
}

TEST_F(CombatTest, TheListShowsCommittedGroupsInWhiteAndKeepsTheCursorInView) {
    plan.fleets[0].ships = {"ALPHA;1;0;0;", "ALPHA;1;0;0;", "ALPHA;1;0;0;", "ALPHA;1;0;0;",
                            "ALPHA;1;0;0;", "ALPHA;1;0;0;", "ALPHA;1;70;9;"};
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 6, true));
    g->ShipCursor = 6;
    parts.Canvas.Clear();
    g->DrawCombatSetup();
    EXPECT_EQ(g->ShipScroll, -1);
    bool white = false;
    for (const CanvasCall& call : parts.Canvas.Calls()) {
        if (call.op == "TextOut" && call.text == "70/9") {
            white = call.font.color == 0xFFFFFF && call.args[1] == 78 + 14 * 5;
        }
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(Wrote(parts.Canvas, "Location : Sol star system"));
    EXPECT_TRUE(Wrote(parts.Canvas, "Planet : Present"));
    EXPECT_TRUE(Wrote(parts.Canvas, "Asteroid density : Medium"));
    EXPECT_TRUE(Wrote(parts.Canvas, "Alpha Cutter"));
}

TEST_F(CombatTest, LeavingByALetterKeyReturnsTheShipsAndTheStarbaseLeaves) {
    plan.fleets[1].system = "Fort";
    plan.locations[1].race = "SES";
    plan.fleets[1].race = "SES";
    plan.fleets[0].system = "Fort";
    auto g = Open("Fort");
    ASSERT_EQ(g->Fleet(0).Ships.Count(), 2);
    ASSERT_EQ(g->FleetByName("Raiders").Ships.Count(), 2);
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerSupport1, 1, true));
    g->DrawCombatSetup();
    ASSERT_GE(EnemyFielded(*g), 1);
    uint16_t key = 'A';
    g->KeyDown(key, ShiftState{});
    EXPECT_EQ(form.CampaignView, CampaignView::FleetList);
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 1);
    EXPECT_EQ(g->Fleet(0).Ship(0).Count, 3);
    const TFleet& enemy = g->FleetByName("Raiders");
    EXPECT_EQ(enemy.Ships.Count(), 1);
    EXPECT_EQ(enemy.Ship(0).Count, 2);
    EXPECT_EQ(g->PlayerFlagship, -1);
    EXPECT_EQ(g->EnemyFlagship, -1);
    EXPECT_EQ(g->LocationByName("Fort").Starbase, "KEEP") << "the starbase stays where it is";
}

TEST_F(CombatTest, TheSetUpIsCancelledWhenItsEnemyLeavesTheLocation) {
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    g->DrawCombatSetup();
    TLocation& sol = g->LocationByName("Sol");
    sol.FleetNames.Delete(sol.FleetNames.IndexOf("Raiders"));
    g->FrameDraw();
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(g->Fleet(0).Ship(0).Count, 3);
    EXPECT_EQ(g->FleetByName("Raiders").TotalShips(), 2);
}

TEST_F(CombatTest, OpeningAgainGivesBackWhatTheLastSetUpHeld) {
    auto g = Open();
    ASSERT_TRUE(g->AssignBattleSlot(g->PlayerFlagship, 0, true));
    g->DrawCombatSetup();
    g->StartCombatSetup();
    EXPECT_EQ(g->Fleet(0).Ship(0).Count, 3);
    EXPECT_EQ(g->FleetByName("Raiders").TotalShips(), 2);
}

} // namespace
} // namespace zt::test
