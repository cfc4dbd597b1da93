// The volleys and the special missiles fired: shot count, muzzles, headings, speeds, keys, lifetimes
// and the set-up rows they leave out, one table over the ten classes; the twin gun's indifference to
// aiming keys, the salvo of a tiny ship, refusal, and the disabler's aimed shot.

#include "tests/combat/ClassFixture.h"

#include "common/Numbers.h"

namespace zt::test {
namespace {

constexpr int32_t Life = 100;

class ProjectilesTest : public ClassFixture {
protected:
    void SetUp() override {
        ClassFixture::SetUp();
        std::string text;
        for (const char* keyword :
             {"DOUBLE_GUN", "GENERIC_DOUBLE", "SALVO", "MULTI_PLASMA_NEEDLES", "3WAY_PLASMA_NEEDLES",
              "MULTI_BIRST", "MULTI_BIRST_AFT", "INHIBITOR_MISSILE", "DEENERGIZER", "DISABLER"}) {
            text += std::string("[") + keyword + "]\nClass=" + keyword +
                    "\nProjectileSpeed=5\nLifeSpan=100\nImageName=bolt\nTrailColor=clLime\nFireSound=zap\n"
                    "EnergyUsage=4\nReloadTime=10\nFireImageCounter=6\n";
        }
        Weapons(text);
        Battle().Lock1 = Battle().Lock2 = false;
        Battle().SpriteDivisor = 1; // the 30 x 30 flagship picture is a 30-pixel sprite
        TGameObject& s = P1();
        s.X = 100;
        s.Y = 300;
        s.Heading = 0;
        s.Energy = 50;
    }
};

// A ship heading 0 at (100, 300): forward is up, right is to the right.
struct VolleyCase {
    const char* keyword;
    std::vector<Point> muzzles;
    std::vector<int32_t> headings;
    bool inherited;
    bool suffixes;
    int32_t jitter; // lifetimes Life - jitter / 2 + Random(jitter)
};

// Degrees to heading units, rounded.
int32_t Units(double degrees) {
    return Round(degrees / DegreesPerUnit);
}

std::vector<int32_t> RingHeadings() {
    std::vector<int32_t> h;
    for (int n = 1; n <= 10; ++n) {
        h.push_back(Units(36.0 * n));
    }
    return h;
}

const std::vector<VolleyCase> Volleys = {
    {"DOUBLE_GUN", {{93, 300}, {107, 300}}, {0, 0}, true, true, 0},
    {"GENERIC_DOUBLE", {{90, 300}, {110, 300}}, {0, 0}, true, true, 0},
    {"SALVO",
     {{95, 300}, {105, 300}, {90, 300}, {110, 300}, {85, 300}, {115, 300}},
     {-2, 2, -5, 5, -9, 9},
     true,
     true,
     8},
    {"MULTI_PLASMA_NEEDLES",
     {{95, 300}, {105, 300}, {90, 300}, {110, 300}, {85, 300}, {115, 300}},
     {0, 0, 0, 0, 0, 0},
     true,
     true,
     8},
    {"3WAY_PLASMA_NEEDLES",
     {{90, 300}, {110, 300}, {100, 310}, {100, 290}, {100, 310}, {100, 290}},
     {0, 0, -63, -63, 63, 63},
     true,
     true,
     8},
    {"MULTI_BIRST", std::vector<Point>(10, Point{100, 300}), RingHeadings(), false, false, 10},
    {"MULTI_BIRST_AFT",
     std::vector<Point>(5, Point{100, 300}),
     {Units(160), Units(170), Units(180), Units(190), Units(200)},
     false,
     false,
     10},
    {"INHIBITOR_MISSILE", {{100, 300}}, {0}, true, false, 0},
    {"DEENERGIZER", {{100, 300}}, {0}, true, false, 0},
};

TEST_F(ProjectilesTest, EachVolleyLeavesFromItsMuzzlesWithItsHeadingsSpeedsKeysAndLifetimes) {
    TGameObject& s = P1();
    for (const VolleyCase& c : Volleys) {
        SCOPED_TRACE(c.keyword);
        TWeapon& w = Equip(s, c.keyword);
        // Moving straight up at 3 adds 3 to inherited speeds; moving down adds nothing.
        for (const double vy : {0.0, -3.0, 3.0}) {
            s.VX = 0;
            s.VY = vy;
            s.Energy = 50;
            s.FiringFrames = 0;
            w.ReloadCounter = 10;
            Rng replay = Probe();
            Played();
            w.Fire(0);
            const auto shots = Shots(w);
            ASSERT_EQ(shots.size(), c.muzzles.size());
            EXPECT_EQ(s.Energy, 46) << "paid once per volley";
            EXPECT_EQ(w.ReloadCounter, 0);
            EXPECT_FALSE(w.Active) << "none of them sets it";
            EXPECT_EQ(s.FiringFrames, 6);
            EXPECT_EQ(Played(), std::vector<std::string>{"zap"}) << "one sound per volley";
            const double speed = 5 + (c.inherited && vy < 0 ? 3 : 0);
            for (size_t n = 0; n < shots.size(); ++n) {
                const TGameObject& p = *shots[n];
                SCOPED_TRACE(n);
                EXPECT_EQ(p.X, c.muzzles[n].x);
                EXPECT_EQ(p.Y, c.muzzles[n].y);
                EXPECT_EQ(p.Heading, c.headings[n]);
                EXPECT_NEAR(Speed(p), speed, 1e-9) << "vy " << vy;
                EXPECT_EQ(Battle().Objects.Key(Index(p)),
                          "player1shipplayer1ship" + (c.suffixes ? std::to_string(n) : std::string()));
                const int32_t lifetime = c.jitter > 0 ? Life - c.jitter / 2 + replay.Random(c.jitter) : Life;
                EXPECT_EQ(p.Lifetime, lifetime) << "one draw per shot, in shot order";
                EXPECT_EQ(p.TrailColor, 255) << "left out: the trail stays red";
                EXPECT_FALSE(p.OnFrame.IsSet()) << "left out: no animation, spin or fading";
                EXPECT_EQ(p.OnHit.Weapon(), &w);
                EXPECT_EQ(p.ImageName, "bolt");
                EXPECT_EQ(p.Side, 1);
            }
            EXPECT_EQ(Probe().Next(), replay.Next()) << "no other number drawn";
            ClearShots(w);
        }
    }
}

TEST_F(ProjectilesTest, JitteredLifetimesReachBothEndsOfTheirRange) {
    struct Case {
        const char* keyword;
        int32_t n;
        int32_t shortest, longest;
    };
    for (const Case& c :
         {Case{"SALVO", 8, Life - 4, Life + 3}, Case{"MULTI_PLASMA_NEEDLES", 8, Life - 4, Life + 3},
          Case{"MULTI_BIRST", 10, Life - 5, Life + 4}}) {
        TWeapon& w = Equip(P1(), c.keyword);
        NextDraws({{c.n, 0}, {c.n, c.n - 1}});
        w.Fire(0);
        const auto shots = Shots(w);
        ASSERT_GE(shots.size(), 2u);
        EXPECT_EQ(shots[0]->Lifetime, c.shortest) << c.keyword;
        EXPECT_EQ(shots[1]->Lifetime, c.longest) << c.keyword;
        ClearShots(w);
    }
}

TEST_F(ProjectilesTest, TheAftBurstFansBehindWhateverTheHeading) {
    TGameObject& s = P1();
    s.Heading = 100; // 141.1 degrees
    TWeapon& w = Equip(s, "MULTI_BIRST_AFT");
    w.Fire(0);
    std::vector<int32_t> headings;
    for (const TGameObject* p : Shots(w)) {
        headings.push_back(Round(p->Heading));
    }
    EXPECT_EQ(headings,
              (std::vector<int32_t>{Units(301.1), Units(311.1), Units(321.1), Units(331.1), Units(341.1)}));
    // Headings are not brought into range: a salvo at heading 3 sends a shot at -6.
    s.Heading = 3;
    TWeapon& salvo = Equip(s, "SALVO", 2);
    salvo.Fire(0);
    EXPECT_EQ(Shots(salvo).at(4)->Heading, -6);
}

TEST_F(ProjectilesTest, TheTwinGunIgnoresWeaponDirTurretAndSpread) {
    TWeapon& w = Equip(P1(), "DOUBLE_GUN");
    w.WeaponDir = 2;
    w.Turret = true;
    w.WeaponArc = 360;
    w.Randomizer = 40;
    P2().X = 100;
    P2().Y = 500; // straight behind
    const Rng before = Probe();
    w.Fire(0);
    const auto shots = Shots(w);
    ASSERT_EQ(shots.size(), 2u);
    for (const TGameObject* p : shots) {
        EXPECT_EQ(p->Heading, 0);
        EXPECT_EQ(p->Y, 300);
    }
    EXPECT_EQ(shots[0]->X, 93);
    EXPECT_EQ(shots[1]->X, 107);
    Rng copy = before;
    EXPECT_EQ(Probe().Next(), copy.Next()) << "no spread drawn";
}

TEST_F(ProjectilesTest, OnATinySpriteTheSalvoLeavesFromTheCentre) {
    for (const int32_t divisor : {6, 8, 10}) { // 5, 3 and 3 pixels
        Battle().SpriteDivisor = divisor;
        TWeapon& w = Equip(P1(), "SALVO");
        w.Fire(0);
        const auto shots = Shots(w);
        ASSERT_EQ(shots.size(), 6u);
        for (const TGameObject* p : shots) {
            EXPECT_EQ(p->X, 100) << divisor;
            EXPECT_EQ(p->Y, 300) << divisor;
        }
        ClearShots(w);
    }
}

TEST_F(ProjectilesTest, TheMuzzlesTurnWithTheShip) {
    TGameObject& s = P1();
    s.Heading = 64; // 90.3 degrees: forward is about right, right about down
    TWeapon& w = Equip(s, "3WAY_PLASMA_NEEDLES");
    w.Fire(0);
    const auto shots = Shots(w);
    ASSERT_EQ(shots.size(), 6u);
    const std::vector<std::pair<double, double>> expected = {{100, 290}, {100, 310}, {90, 300}, {110, 300}};
    for (size_t n = 0; n < expected.size(); ++n) { // left, right, behind, ahead
        EXPECT_EQ(shots[n]->X, expected[n].first) << n;
        EXPECT_EQ(shots[n]->Y, expected[n].second) << n;
    }
    EXPECT_EQ(shots[2]->Heading, 1);
    EXPECT_EQ(shots[4]->Heading, 127);
}

TEST_F(ProjectilesTest, AShipThatCannotPayOrHasNotReloadedFiresNothing) {
    for (const VolleyCase& c : Volleys) {
        TWeapon& w = Equip(P1(), c.keyword);
        P1().Energy = 3;
        w.ReloadCounter = 10;
        Played();
        w.Fire(0);
        EXPECT_TRUE(Shots(w).empty()) << c.keyword;
        EXPECT_EQ(w.ReloadCounter, 10) << c.keyword;
        EXPECT_EQ(P1().Energy, 3) << c.keyword;
        EXPECT_TRUE(Played().empty()) << c.keyword;
        P1().Energy = 50;
        w.ReloadCounter = 9;
        w.Fire(1); // a release fires like a press, once reloaded
        EXPECT_TRUE(Shots(w).empty()) << c.keyword;
        w.ReloadCounter = 10;
        w.Fire(1);
        EXPECT_EQ(Shots(w).size(), c.muzzles.size()) << c.keyword;
        ClearShots(w);
    }
}

TEST_F(ProjectilesTest, TheDisablerAimsLikeTheSingleShotAndKeepsEveryRow) {
    TGameObject& s = P1();
    TWeapon& w = Equip(s, "DISABLER");
    w.WeaponDir = 1;
    w.Randomizer = 40;
    const Rng before = Probe();
    w.Fire(1);
    TGameObject& p = OnlyShot(w);
    EXPECT_EQ(p.Heading, 64) << "a quarter turn right";
    EXPECT_EQ(p.TrailColor, 0x00FF00);
    EXPECT_EQ(p.OnFrame.Weapon(), &w);
    EXPECT_EQ(p.Lifetime, Life);
    EXPECT_EQ(Battle().Objects.Key(Index(p)), "player1shipplayer1ship");
    EXPECT_FALSE(w.Active);
    Rng copy = before;
    EXPECT_EQ(Probe().Next(), copy.Next()) << "no spread";
    ClearShots(w);
    // A turret turns onto its target within the arc.
    w.WeaponDir = 0;
    w.Turret = true;
    w.WeaponArc = 100;
    w.ReloadCounter = 10;
    P2().X = 200;
    P2().Y = 300; // due right
    w.Fire(0);
    EXPECT_EQ(OnlyShot(w).Heading, 64);
}

} // namespace
} // namespace zt::test
