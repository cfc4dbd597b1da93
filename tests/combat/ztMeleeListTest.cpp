// The keyed object list, removing objects, and the crew a hit costs.

#include "tests/combat/BattleFixture.h"

#include "game/combat/weapons/HitRules.h"

namespace zt::test {
namespace {

class MeleeListTest : public BattleFixture {};

TEST_F(MeleeListTest, KeysAreFoundWithoutRegardToCaseFirstMatchFirst) {
    TKeyedList<TTrail> list;
    EXPECT_EQ(list.Add("Shot", std::make_unique<TTrail>(1, 0, 1)), 0);
    EXPECT_EQ(list.Add("shot", std::make_unique<TTrail>(2, 0, 1)), 1);
    EXPECT_EQ(list.Add("other", std::make_unique<TTrail>(3, 0, 1)), 2);
    EXPECT_EQ(list.IndexOf("SHOT"), 0);
    EXPECT_EQ(list.Find("shot")->X, 1);
    EXPECT_EQ(list.IndexOf("shots"), -1);
    EXPECT_EQ(list.IndexOf(list[2]), 2);
    list.Delete(0);
    EXPECT_EQ(list.Find("SHOT")->X, 2) << "the duplicate comes forward";
    EXPECT_EQ(list.Key(0), "shot");
}

TEST_F(MeleeListTest, RemovingAnObjectMovesTheLaterOnesDownAndForgetsIt) {
    TMelee& m = Battle();
    for (int i = 0; i < 4; ++i) {
        Add("o" + std::to_string(i), Kind::Projectile, 10 * i, 0);
    }
    TGameObject& fourth = m.Objects[4];
    fourth.Owner = &m.Objects[3];
    m.LeftSubject = &m.Objects[3];
    m.RemoveObject(3);
    EXPECT_EQ(&m.Objects[3], &fourth) << "index 4 is index 3 now";
    EXPECT_EQ(m.Objects.Key(3), "o2");
    EXPECT_EQ(fourth.Owner, nullptr);
    EXPECT_EQ(m.LeftSubject, nullptr);
    EXPECT_EQ(m.Objects.Count(), 5);
}

TEST_F(MeleeListTest, CrewLostToAHit) {
    struct Case {
        double structure, maxStructure, crew, maxCrew, damage;
        double crewAfter;
    };
    const std::vector<Case> cases = {
        {40, 100, 10, 20, 5, 8},    // (5 + 60 + 50) div 2 = 57: Round(10 / 250 x 57) = 2
        {50, 100, 10, 20, 5, 10},   // exactly half the structure left: no loss
        {10, 100, 20, 20, 0.2, 19}, // a hit below 1 counts as 1, and costs at most one
        {40, 0, 10, 20, 5, 10},     // no maximum structure: nothing to measure against
        {40, 100, 10, 0, 5, 10},    // nor without a maximum crew
        {40, 100, 10, -20, 5, 10},
        {-1e300, 1e300, 1e300, 1, 1e300, 1e300 - 100}, // absurd values saturate, clean
    };
    for (const Case& c : cases) {
        TGameObject& ship = P1();
        ship.Structure = c.structure;
        ship.MaxStructure = c.maxStructure;
        ship.Crew = c.crew;
        ship.MaxCrew = c.maxCrew;
        CrewCasualties(Battle(), ship, c.damage);
        EXPECT_DOUBLE_EQ(ship.Crew, c.crewAfter) << c.structure << " " << c.damage;
    }
    // The last crewman dies only with more than 71 per cent of the structure gone, by chance.
    TGameObject& ship = P1();
    ship.MaxStructure = 100;
    ship.MaxCrew = 20;
    int lost = 0;
    for (int i = 0; i < 400; ++i) {
        ship.Crew = 1;
        ship.Structure = 29; // LostPct 71: Random(71) is never above 70
        CrewCasualties(Battle(), ship, 1);
        EXPECT_EQ(ship.Crew, 1);
        ship.Structure = 10; // LostPct 90: 19 chances in 90
        CrewCasualties(Battle(), ship, 1);
        lost += ship.Crew == 0 ? 1 : 0;
    }
    EXPECT_GT(lost, 40);
    EXPECT_LT(lost, 140);
}

} // namespace
} // namespace zt::test
