// The clock and the fleets' movement: fuel, arrivals, the selection kept on its location, chases in
// list order, encounters and the chase conditions.
#include "game/core/Screens.h"
#include "tests/campaign/PlayFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

using ClockTest = PlayTest;

TEST_F(ClockTest, AtSpeedZeroTheDateStandsButTriggersAreTested) {
    plan.triggers = "[T1]\nTRIGGER_EVENT=TICK\nTRIGGER_TIME=21;05;2309;\nTRIGGER_EXEC_TIMES=100\n";
    plan.events = "[TICK]\nGET_RU=1\n";
    auto g = Create();
    g->SetSpeed(0);
    const double date = g->StarDate;
    for (int i = 0; i < 3; ++i) {
        g->FrameBeforeDraw();
    }
    EXPECT_EQ(g->StarDate, date);
    EXPECT_EQ(g->Fleet(0).RU, 3);
}

TEST_F(ClockTest, AtSpeedTenAStepComesOnTheFifthFrame) {
    plan.fleets[0].extra += "DSYSTEM=Vega\n";
    auto g = Create();
    g->SetSpeed(10);
    for (int i = 0; i < 4; ++i) {
        g->FrameBeforeDraw();
    }
    EXPECT_EQ(g->Fleet(0).System, "Sol");
    g->FrameBeforeDraw();
    EXPECT_EQ(g->Fleet(0).System, "");
    EXPECT_EQ(g->LastStep, g->StarDate);
}

struct FuelCase {
    const char* what;
    std::string extra; // the player's fleet row
    std::string system;
    int x, y;
    int fuel;                // after one step
    std::string systemAfter; // empty: in open space
    int xAfter, yAfter;
};

TEST_F(ClockTest, ThePlayersFleetPaysAFullStepOfFuel) {
    const FuelCase cases[] = {
        {"less than one step", "FUEL=5\nDSYSTEM=Vega\n", "Sol", 100, 100, 5, "", 100, 100},
        {"exactly one step", "FUEL=6\nDSYSTEM=Vega\n", "Sol", 100, 100, 0, "", 106, 100},
        {"the last short hop", "FUEL=100\nDSYSTEM=Vega\n", "", 157, 100, 94, "Vega", 160, 100},
        {"its own location", "FUEL=100\nDSYSTEM=Sol\n", "Sol", 100, 100, 94, "Sol", 100, 100},
        {"only DX", "FUEL=100\nDX=150\n", "Sol", 100, 100, 100, "", 100, 100},
    };
    for (const FuelCase& c : cases) {
        plan.fleets = {{"Player", c.system, c.x, c.y, "SES", {"SCOUT;1;0;0;"}, c.extra + "MAXFUEL=100\n"}};
        auto g = Create();
        Step(*g);
        const TFleet& p = g->Fleet(0);
        EXPECT_EQ(p.Fuel, c.fuel) << c.what;
        EXPECT_EQ(p.System, c.systemAfter) << c.what;
        EXPECT_EQ(p.X, c.xAfter) << c.what;
        EXPECT_EQ(p.Y, c.yAfter) << c.what;
        const int flight = FlightIndex(*g, "Player");
        EXPECT_EQ(flight >= 0, c.systemAfter.empty()) << c.what;
        if (flight >= 0) {
            EXPECT_EQ(g->Location(flight).X, c.xAfter) << c.what;
        } else {
            EXPECT_EQ(g->FindFleetLocation(0), g->Locations.IndexOf(c.systemAfter)) << c.what;
            EXPECT_EQ(g->Speed, 1) << c.what;
        }
    }
}

TEST_F(ClockTest, AFleetGivenOnlyDxLeavesAndStays) {
    plan.fleets.push_back(Vor("Drifter", "Vega", "DX=300\n"));
    auto g = Create();
    Step(*g);
    Step(*g);
    const TFleet& d = g->FleetByName("Drifter");
    EXPECT_EQ(d.System, "");
    EXPECT_EQ(d.X, 160);
    EXPECT_GE(FlightIndex(*g, "Drifter"), 0);
    EXPECT_EQ(g->LocationByName("Vega").FleetNames.Count(), 0);
}

class SelectionTest : public ClockTest {
protected:
    SelectionTest() {
        plan.fleets.push_back(Vor("A", "", "DSYSTEM=Vega\n", 158, 100));
        plan.fleets.push_back(Vor("B", "", "", 300, 300));
        plan.fleets.push_back(Vor("C", "", "", 400, 400));
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=60\nNONE=50\n";
    }
};

TEST_F(SelectionTest, ALocationBehindARemovedFlightStaysSelected) {
    auto g = Create();
    g->SelLocation = FlightIndex(*g, "C");
    Step(*g);
    EXPECT_EQ(g->FleetByName("A").System, "Vega");
    EXPECT_LT(FlightIndex(*g, "A"), 0);
    EXPECT_EQ(g->Locations.Key(g->SelLocation), "C");
}

TEST_F(SelectionTest, ASelectedFlightThatArrivesGivesWayToItsDestination) {
    auto g = Create();
    g->SelLocation = FlightIndex(*g, "A");
    Step(*g);
    EXPECT_EQ(g->Locations.Key(g->SelLocation), "Vega");
}

TEST_F(SelectionTest, AChaserTakesTheDestinationOfTheFleetThatArrived) {
    plan.fleets.push_back(Vor("Chaser", "", "DSYSTEM=A\n", 300, 100));
    auto g = Create();
    Step(*g);
    const TFleet& chaser = g->FleetByName("Chaser");
    EXPECT_EQ(chaser.DSystem, "Vega");
    EXPECT_EQ(chaser.X, 291); // one step of 9 toward Vega, not toward A's old flight
}

TEST_F(ClockTest, AChaserEarlierInTheListMeasuresToWhereItsTargetStood) {
    plan.fleets.push_back(Vor("K", "", "DSYSTEM=T\n", 100, 300));
    plan.fleets.push_back(Vor("T", "", "DX=100\nDY=400\n", 100, 310));
    plan.mapTail = "[RELATIONS]\nSES=80\nVOR=60\nNONE=50\n";
    auto g = Create();
    Step(*g);
    EXPECT_EQ(g->FleetByName("K").Y, 309);
    EXPECT_EQ(g->FleetByName("T").Y, 319);
    EXPECT_EQ(g->FleetByName("K").DSystem, "T");
}

TEST_F(ClockTest, AChaserThatCatchesThePlayerOpensTheEncounter) {
    plan.fleets = {{"Player", "", 100, 300, "SES", {"SCOUT;1;0;0;"}, "FUEL=0\nDX=100\nDY=500\n"},
                   Vor("Hunter", "", "DSYSTEM=Player\n", 100, 305)};
    auto g = Create();
    Step(*g);
    EXPECT_EQ(form.CampaignView, CampaignView::EncounterMenu);
    EXPECT_EQ(g->Speed, 0);
    EXPECT_EQ(g->SelFleet, 1);
    EXPECT_EQ(g->SelLocation, FlightIndex(*g, "Hunter"));
    EXPECT_EQ(g->FleetByName("Hunter").DSystem, "");
    EXPECT_EQ(g->FleetByName("Hunter").Y, 305);
}

TEST_F(ClockTest, AHostileFleetAtThePlayersLocationMeetsItAtEveryStepAt30Not31) {
    for (const int relation : {30, 31}) {
        plan.fleets = {plan.fleets[0], Vor("Raider", "Sol")};
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=" + std::to_string(relation) + "\nNONE=50\n";
        form.CampaignView = CampaignView::StarMap;
        auto g = Create();
        for (int step = 0; step < 2; ++step) {
            form.CampaignView = CampaignView::StarMap;
            g->SetSpeed(1);
            Step(*g);
            EXPECT_EQ(form.CampaignView == CampaignView::EncounterMenu, relation == 30) << relation;
            EXPECT_EQ(g->Speed, relation == 30 ? 0 : 1) << relation;
        }
        if (relation == 30) {
            EXPECT_EQ(g->SelFleet, 1);
            EXPECT_EQ(g->SelLocation, 0);
        }
    }
}

TEST_F(ClockTest, ThePlayerNeverMeetsItself) {
    plan.mapTail = "[RELATIONS]\nSES=20\nVOR=50\nNONE=50\n";
    auto g = Create();
    Step(*g);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
}

struct ChaseCase {
    const char* what;
    bool ghost;
    int relation;
    std::string playerExtra;
    bool chases;
};

TEST_F(ClockTest, AHostilePatrolInRangeChasesUnlessGhostFriendlyOrOutrun) {
    const ChaseCase cases[] = {
        {"hostile", false, 30, "", true},
        {"ghost mode", true, 30, "", false},
        {"relation 31", false, 31, "", false},
        {"a faster player", false, 30, "WARPMOD=5\n", false},
        {"as fast", false, 30, "WARPMOD=1\n", true},
    };
    for (const ChaseCase& c : cases) {
        plan.misc = "INTERCEPT_RANGE=100\n";
        plan.fleets = {{"Player", "Sol", 100, 100, "SES", {"SCOUT;1;0;0;"}, "FUEL=100\n" + c.playerExtra},
                       Vor("Patrol", "Vega", "PATROL=1\nDSYSTEM=Rigel\n")};
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=" + std::to_string(c.relation) + "\nNONE=50\n";
        form.GhostMode = c.ghost;
        auto g = Create();
        const int before = Plays("lockwarning");
        g->UpdatePatrols();
        g->UpdatePatrols();
        EXPECT_EQ(g->FleetByName("Patrol").DSystem, c.chases ? "Sol" : "Rigel") << c.what;
        EXPECT_EQ(Plays("lockwarning") - before, c.chases ? 2 : 0) << c.what;
    }
    form.GhostMode = false;
}

TEST_F(ClockTest, APatrolChasesAPlayerInFlightByItsFleetName) {
    plan.misc = "INTERCEPT_RANGE=100\n";
    plan.fleets = {{"Player", "", 150, 150, "SES", {"SCOUT;1;0;0;"}, ""},
                   Vor("Patrol", "Vega", "PATROL=1\nDSYSTEM=Rigel\n")};
    plan.mapTail = "[RELATIONS]\nSES=80\nVOR=10\nNONE=50\n";
    auto g = Create();
    g->UpdatePatrols();
    EXPECT_EQ(g->FleetByName("Patrol").DSystem, "Player");
}

TEST_F(ClockTest, AStaleDestinationIsClearedOnceAndTheStepFinishes) {
    plan.fleets.push_back(Vor("Lost", "Vega", "DSYSTEM=Nowhere\n"));
    plan.fleets.push_back(Vor("Mover", "Rigel", "DSYSTEM=Sol\n"));
    auto g = Create();
    Step(*g);
    Step(*g);
    EXPECT_EQ(g->FleetByName("Lost").DSystem, "");
    EXPECT_EQ(g->FleetByName("Lost").System, "Vega");
    EXPECT_EQ(g->FleetByName("Mover").Y, 172);
    EXPECT_EQ(parts.Errors.Reports().size(), 1u);
}

TEST_F(ClockTest, AWarpSpeedOfZeroStillClosesInByOneUnit) {
    plan.fleets = {
        {"Player", "Sol", 100, 100, "SES", {"SCOUT;1;0;0;"}, "FUEL=100\nWARPMOD=-5\nDSYSTEM=Vega\n"}};
    auto g = Create();
    Step(*g);
    EXPECT_EQ(g->Fleet(0).X, 101);
    EXPECT_EQ(g->Fleet(0).Fuel, 99);
}

} // namespace
} // namespace zt::test
