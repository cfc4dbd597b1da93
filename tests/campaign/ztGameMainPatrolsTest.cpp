// Patrols and traders with scripted draws: destinations, homes, names and groups of new patrols, the
// last location never drawn, and no draw at all where nothing qualifies.
#include "tests/campaign/PlayFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class PatrolTest : public PlayTest {
protected:
    PatrolTest() {
        plan.campRace = "[VOR]\nMIN_PATROLERS=1\nMAJOR_PAT_CRAFT=CRUISER\nMINOR_PAT_CRAFT=SCOUT\n"
                        "MAJOR_PAT_MAX=3\nMINOR_PAT_MAX=2\nPAT_NAME=Vor Watch\n";
        plan.randomChars = "[VOR]\nCHARS=2\nCHAR1=Ka\nCHAR2=Lo\n";
    }
    // The generator's next draw, without disturbing it: compared with a twin.
    bool Untouched(uint64_t seed) {
        Rng twin(seed);
        return twin.Random(1000000) == parts.Random.Random(1000000);
    }
};

TEST_F(PatrolTest, AnIdlePatrolDrawsUntilALocationOfItsRace) {
    plan.campRace.clear();
    plan.fleets.push_back(Vor("P", "Vega", "PATROL=1\n"));
    auto g = Create();
    Script({{3, 0}, {3, 2}});
    g->UpdatePatrols();
    EXPECT_EQ(g->FleetByName("P").DSystem, "Rigel");
}

TEST_F(PatrolTest, TheLastLocationIsNeverDrawnAndNoCandidateMeansNoDraw) {
    plan.locations[1].race = "SES";
    plan.locations[2].race = "SES"; // VOR owns only the last location
    plan.fleets.push_back(Vor("P", "Last", "PATROL=1\n"));
    plan.campRace =
        "[VOR]\nMIN_PATROLERS=2\nMAJOR_PAT_CRAFT=CRUISER\nMINOR_PAT_CRAFT=SCOUT\nPAT_NAME=Vor Watch\n";
    auto g = Create();
    parts.Random.Seed(77);
    Step(*g);
    EXPECT_EQ(g->FleetByName("P").DSystem, "");
    EXPECT_EQ(g->Fleets.Count(), 2) << "no home for a new patrol";
    EXPECT_TRUE(Untouched(77));
}

TEST_F(PatrolTest, ATraderDrawsALocationWithin200) {
    plan.fleets.push_back({"T", "Sol", 0, 0, "VOR", {"CRUISER;1;0;0;"}, "TRADER=1\n"});
    plan.locations[2].y = 300; // Rigel 200 away: too far
    plan.campRace.clear();
    auto g = Create();
    Script({{3, 2}, {3, 1}});
    g->UpdateTraders();
    EXPECT_EQ(g->FleetByName("T").DSystem, "Vega");
}

TEST_F(PatrolTest, ANewPatrolNeverRepeatsAName) {
    plan.fleets.push_back(Vor("Vor Watch 100", "Rigel"));
    auto g = Create();
    Script({{3, 2}, {2, -1}, {3, -1}, {2, -1}, {900, 10}, {900, 11}});
    g->ReplenishPatrols();
    ASSERT_EQ(g->Fleets.Count(), 3);
    EXPECT_EQ(g->Fleets.Key(2), "Vor Watch 101");
}

TEST_F(PatrolTest, ANewPatrolAvoidsThePlayersLocation) {
    plan.fleets = {{"Player", "Vega", 160, 100, "SES", {"SCOUT;1;0;0;"}, ""}};
    auto g = Create();
    // Home: Sol (other race), Vega (the player's), Rigel; commander 2; sizes 3 and 1.
    Script({{3, 0}, {3, 1}, {3, 2}, {2, 1}, {3, 2}, {2, 0}});
    g->ReplenishPatrols();
    ASSERT_EQ(g->Fleets.Count(), 2);
    EXPECT_EQ(g->Fleets.Key(1).rfind("Vor Watch ", 0), 0u);
    const TFleet& p = g->Fleet(1);
    EXPECT_TRUE(p.Patrol);
    EXPECT_EQ(p.System, "Rigel");
    EXPECT_EQ(p.X, 100);
    EXPECT_EQ(p.Y, 190);
    EXPECT_EQ(p.Cmdr, "Lo");
    EXPECT_EQ(p.DX, -1);
    EXPECT_EQ(p.DSystem, "");
    ASSERT_EQ(p.Ships.Count(), 2);
    EXPECT_EQ(p.Ship(0).ShipClass, "CRUISER");
    EXPECT_EQ(p.Ship(0).Count, 3);
    EXPECT_EQ(p.Ship(0).Hull, 90);
    EXPECT_EQ(p.Ship(1).ShipClass, "SCOUT");
    EXPECT_EQ(p.Ship(1).Count, 1);
    EXPECT_EQ(p.Ship(1).Crew, 8);
    EXPECT_GE(g->LocationByName("Rigel").FleetNames.IndexOf(g->Fleets.Key(1)), 0);
    // Enough patrols now: no second one.
    g->ReplenishPatrols();
    EXPECT_EQ(g->Fleets.Count(), 2);
}

TEST_F(PatrolTest, OneClassMakesOneGroupOfBothSizes) {
    plan.campRace = "[VOR]\nMIN_PATROLERS=1\nMAJOR_PAT_CRAFT=CRUISER\nMINOR_PAT_CRAFT=CRUISER\n"
                    "MAJOR_PAT_MAX=3\nMINOR_PAT_MAX=2\nPAT_NAME=Vor Watch\n";
    plan.randomChars.clear();
    auto g = Create();
    Script({{3, 1}, {0, 0}, {3, 1}, {2, 1}, {900, 0}});
    g->SpawnPatrolFleet(g->Races.IndexOf("VOR"));
    const TFleet& p = g->FleetByName("Vor Watch 90");
    ASSERT_EQ(p.Ships.Count(), 1);
    EXPECT_EQ(p.Ship(0).Count, 4);
    EXPECT_EQ(p.Cmdr, "") << "no characters: the key CHAR1 is read";
}

} // namespace
} // namespace zt::test
