// The hit, damage and aiming rules on their own: damage with its fall-off, resistance, shields and
// drain; beam damage and the vampiric heal; the impulse; the blast ring's reach and drawing; the beam
// geometry; the computer's reach and arc tests; the inherited velocity.

#include "tests/combat/WeaponFixture.h"

#include "game/combat/weapons/HitRules.h"
#include "game/core/basics.h"
#include "platform/RecordingCanvas.h"

#include <limits>

namespace zt::test {
namespace {

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

class HitRulesTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        Weapons("[W]\nPrimalDamage=10\nLifeSpan=100\nSecondDamage=20\n");
    }

    // A ship that loses no crew (no maximum structure to measure against).
    TGameObject& Target(double structure = 100) {
        TGameObject& t = P2();
        t.Structure = structure;
        t.MaxStructure = 0;
        t.Energy = 50;
        t.MaxEnergy = 100;
        return t;
    }
    TGameObject& Shot(double x = 0, double y = 0) { return Add("shot", Kind::Projectile, x, y, 1); }
};

TEST_F(HitRulesTest, DamageFallsWithAgeAndNeverBelowATenth) {
    TWeapon& w = Arm(P1(), "W");
    w.Degrading = true;
    TGameObject& p = Shot();
    p.PrimalDamage = 10;
    struct Case {
        int32_t age;
        double loss;
    };
    for (const Case& c : {Case{0, 10}, Case{50, 5}, Case{100, 0.1}, Case{150, 0.1}}) {
        TGameObject& t = Target();
        p.FrameCount = c.age;
        DamageTarget(&p, &t, w);
        EXPECT_NEAR(100 - t.Structure, c.loss, 1e-9) << "age " << c.age;
    }
    // A ring falls with the weapon's step instead.
    w.Step = 50;
    TGameObject& t = Target();
    DamageTarget(nullptr, &t, w);
    EXPECT_NEAR(t.Structure, 95, 1e-9);
    // Nothing to fall over without a lifetime: the whole damage, never a division by zero.
    w.LifeSpan = 0;
    for (TGameObject* shot : {&p, static_cast<TGameObject*>(nullptr)}) {
        TGameObject& s = Target();
        DamageTarget(shot, &s, w);
        EXPECT_EQ(s.Structure, 90);
    }
}

TEST_F(HitRulesTest, WhatAHitReachesAndWhatItDoes) {
    TWeapon& w = Arm(P1(), "W");
    TGameObject& p = Shot();
    p.PrimalDamage = 5;
    TGameObject& rock = Add("rock", Kind::Asteroid, 0, 0);
    TGameObject& other = Add("other", Kind::Projectile, 0, 0, 2);
    for (TGameObject* t : {&rock, &other, static_cast<TGameObject*>(nullptr)}) {
        const double before = t != nullptr ? t->Structure : 0;
        DamageTarget(&p, t, w);
        EXPECT_EQ(t != nullptr ? t->Structure : 0, before) << "only ships take damage";
    }
    // A hull hit costs structure, then crew by what is left, then the drain's energy (below 0 too).
    TGameObject& t = P2();
    t.Structure = 45;
    t.MaxStructure = 100;
    t.Crew = 10;
    t.MaxCrew = 20;
    t.Energy = 5;
    w.EnergyDrain = true;
    DamageTarget(&p, &t, w);
    EXPECT_EQ(t.Structure, 40);
    EXPECT_EQ(t.Crew, 8);
    EXPECT_EQ(t.Energy, -15);
    // An exploding ordinary shot does nothing more; an exploding shockwave still hits.
    p.Expired = true;
    DamageTarget(&p, &t, w);
    EXPECT_EQ(t.Structure, 40);
    p.Shockwave = true;
    DamageTarget(&p, &t, w);
    EXPECT_EQ(t.Structure, 35);
}

TEST_F(HitRulesTest, ShieldsPayStopOrAbsorbTheHit) {
    TWeapon& w = Arm(P1(), "W");
    w.EnergyDrain = true;
    TGameObject& p = Shot();
    struct Case {
        const char* name;
        uint8_t mode;
        double energy, damage;
        double energyAfter, structureAfter;
    };
    const Case cases[] = {
        {"paid from energy", 1, 20, 5, 15, 45},
        {"the shortfall from structure", 1, 3, 5, 0, 43},
        {"absorbed up to the maximum", 2, 95, 10, 100, 45},
        {"absorbed", 2, 50, 10, 60, 45},
        {"stopped", 0, 50, 10, 50, 45},
    };
    for (const Case& c : cases) {
        TGameObject& t = P2();
        t.ShieldOn = true;
        t.ShieldMode = c.mode;
        t.Energy = c.energy;
        t.MaxEnergy = 100;
        t.Structure = 45;
        t.MaxStructure = 100;
        t.Crew = 10;
        t.MaxCrew = 20;
        p.PrimalDamage = static_cast<int32_t>(c.damage);
        DamageTarget(&p, &t, w);
        EXPECT_EQ(t.Energy, c.energyAfter) << c.name;
        EXPECT_EQ(t.Structure, c.structureAfter) << c.name;
        EXPECT_EQ(t.Crew, 10) << c.name << ": a shielded ship loses no crew";
    }
}

TEST_F(HitRulesTest, AResilientTargetTakesOneToAHundredPerCent) {
    TWeapon& w = Arm(P1(), "W");
    TGameObject& p = Shot();
    p.PrimalDamage = 10;
    struct Case {
        int32_t draw;
        double loss;
    };
    for (const Case& c : {Case{0, 10}, Case{40, 6}, Case{99, 0.1}}) {
        TGameObject& t = Target();
        t.Resiliant = true;
        NextDraws({{100, c.draw}});
        DamageTarget(&p, &t, w);
        EXPECT_NEAR(100 - t.Structure, c.loss, 1e-9) << c.draw;
    }
    // The number is drawn even when the hit then does nothing.
    p.Expired = true;
    Rng expected = Probe();
    expected.Random(100);
    DamageTarget(&p, &Target(), w);
    EXPECT_EQ(Probe().Next(), expected.Next());
}

TEST_F(HitRulesTest, BeamDamageFallsAlongTheBeamAndTheVampireHeals) {
    TWeapon& w = Arm(P1(), "W");
    w.Degrading = true;
    struct Fall {
        int32_t distance, length;
        double loss;
    };
    for (const Fall& c :
         {Fall{0, 100, 10}, Fall{50, 100, 5}, Fall{100, 100, 0.1}, Fall{0, 0, 10}, Fall{30, 0, 10}}) {
        TGameObject& t = Target();
        BeamDamage(t, w, c.distance, c.length);
        EXPECT_NEAR(100 - t.Structure, c.loss, 1e-9) << c.distance << " of " << c.length;
    }
    w.Degrading = false;
    w.Vampiric = true;
    TGameObject& s = P1();
    struct Heal {
        double target, healed, left;
    };
    for (const Heal& c : {Heal{4, 4, -6}, Heal{50, 10, 40}, Heal{10, 10, 0}}) {
        s.Structure = 20;
        s.MaxStructure = 100;
        TGameObject& t = Target(c.target);
        BeamDamage(t, w, 0, 100);
        EXPECT_EQ(s.Structure, 20 + c.healed) << c.target;
        EXPECT_EQ(t.Structure, c.left) << c.target;
    }
    // The heal stops at the maxima.
    s.Structure = 95;
    s.Crew = 30;
    s.MaxCrew = 20;
    BeamDamage(Target(), w, 0, 100);
    EXPECT_EQ(s.Structure, 100);
    EXPECT_EQ(s.Crew, 20);
    // Projectiles lose structure and end; a shockwave and a rock are not touched.
    TGameObject& p = Shot();
    p.Structure = 5;
    p.Lifetime = 70;
    BeamDamage(p, w, 0, 100);
    EXPECT_EQ(p.Structure, -5);
    EXPECT_EQ(p.FrameCount, 70);
    TGameObject& wave = Add("wave", Kind::Projectile, 0, 0);
    wave.Shockwave = true;
    wave.Structure = 5;
    BeamDamage(wave, w, 0, 100);
    TGameObject& rock = Add("rock", Kind::Asteroid, 0, 0);
    BeamDamage(rock, w, 0, 100);
    EXPECT_EQ(wave.Structure, 5);
    EXPECT_EQ(rock.Structure, 9999);
}

TEST_F(HitRulesTest, TheImpulsePushesAndSpinsWhatGravityMoves) {
    TWeapon& w = Arm(P1(), "W");
    w.SecondDamage = 10;
    TGameObject& p = Shot();
    p.VX = 4;
    p.VY = -2;
    TGameObject& planet = Add("planet", Kind::Planet, 0, 0);
    TGameObject& base = Add("base", Kind::Ship, 0, 0, 2);
    base.Starbase = true;
    TGameObject& rock = Add("rock", Kind::Asteroid, 0, 0);
    rock.GravityAffected = false;
    for (TGameObject* t : {static_cast<TGameObject*>(nullptr), &planet, &base, &rock}) {
        const Rng before = Probe();
        ApplyImpulse(p, t, w, 1);
        Rng after = Probe();
        Rng copy = before;
        EXPECT_EQ(after.Next(), copy.Next()) << "nothing drawn";
        if (t != nullptr) {
            EXPECT_EQ(t->VX, 0);
            EXPECT_EQ(t->ForcedSpin, 0);
        }
    }
    struct Case {
        int32_t sign, spin, divisor;
        double vx, vy;
        int32_t forced;
    };
    for (const Case& c : {Case{0, 7, 1, 5, -1, -7}, Case{1, 3, 2, 3, 0, 3}}) {
        TGameObject& t = P2();
        t.VX = 1;
        t.VY = 1;
        NextDraws({{2, c.sign}, {10, c.spin}});
        ApplyImpulse(p, &t, w, c.divisor);
        EXPECT_EQ(t.VX, c.vx);
        EXPECT_EQ(t.VY, c.vy);
        EXPECT_EQ(t.ForcedSpin, c.forced) << "Random(2): 0 turns it one way, 1 the other";
    }
}

TEST_F(HitRulesTest, ABlastRingReachesItsRadiusTimesTheZoomAndHitsEverything) {
    TWeapon& w = Arm(P1(), "W");
    w.PrimalDamage = 3;
    for (int32_t zoom : {1, 3}) {
        TMelee& m = Battle();
        m.Zoom = zoom;
        m.CameraX = 10;
        m.CameraY = 20;
        const double reach = 8.0 * zoom;
        // Battle positions of (200, 100) on the screen and points at or past the reach from it.
        TGameObject& in = Add("in" + std::to_string(zoom), Kind::Projectile, 210 + reach, 120);
        TGameObject& out = Add("out" + std::to_string(zoom), Kind::Projectile, 210 + reach + 1, 120);
        in.Structure = 3;
        in.Lifetime = 50;
        out.Structure = 3;
        TGameObject& own = P1(); // the firing ship is hit too
        own.X = 210;
        own.Y = 120 - reach;
        own.Structure = 100;
        own.MaxStructure = 0;
        TGameObject& rock = Add("rock" + std::to_string(zoom), Kind::Asteroid, 210, 120);
        f.Canvas.Clear();
        BlastRing(200, 100, 8, 0x00FFFF, w);
        EXPECT_EQ(in.Structure, 0) << zoom;
        EXPECT_EQ(in.FrameCount, 50) << zoom << ": its life ends";
        EXPECT_EQ(out.Structure, 3) << zoom;
        EXPECT_EQ(own.Structure, 97) << zoom;
        EXPECT_EQ(rock.Structure, 9999) << zoom;
        // The rings are the shared ring drawing at twice the reach.
        RecordingCanvas expected;
        DrawRings(expected, {200, 100}, 0x00FFFF, 16 * zoom, zoom, true);
        ASSERT_EQ(f.Canvas.Calls().size(), expected.Calls().size());
        EXPECT_GT(expected.Count("Ellipse"), 0u);
        for (size_t i = 0; i < expected.Calls().size(); ++i) {
            EXPECT_EQ(f.Canvas.Calls()[i].ToString(), expected.Calls()[i].ToString());
        }
    }
}

TEST_F(HitRulesTest, SegmentsAcrossBoxes) {
    const Rect box{10, 10, 20, 20};
    struct Case {
        const char* name;
        Point a, b;
        bool hits;
    };
    const Case cases[] = {
        {"through", {0, 12}, {30, 18}, true},
        {"ends inside", {0, 14}, {15, 15}, true},
        {"starts inside", {15, 15}, {15, 40}, true},
        {"wholly inside", {12, 12}, {18, 17}, false},
        {"passes above", {0, 5}, {30, 8}, false},
        {"stops short", {0, 15}, {9, 15}, false},
        {"straight down through", {15, 0}, {15, 30}, true},
        {"level through", {0, 15}, {30, 15}, true},
        {"along an edge, tilted in", {0, 10}, {30, 10}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentHitsRect(c.a, c.b, box), c.hits) << c.name;
    }
}

TEST_F(HitRulesTest, TheBeamFindsTheNearerObjectNeverTheShip) {
    TGameObject& ship = P1();
    ship.X = 100;
    ship.Y = 300;
    // Two 10 x 10 boxes across the beam to the right, the farther first in the list.
    TGameObject& far = Add("far", Kind::Asteroid, 160, 300);
    TGameObject& near = Add("near", Kind::Projectile, 130, 302);
    TMelee& m = Battle();
    P2().X = 700;
    EXPECT_EQ(FirstObjectOnBeam(m, ship, {100, 300}, {200, 300}), &near);
    near.Destroyed = true;
    EXPECT_EQ(FirstObjectOnBeam(m, ship, {100, 300}, {200, 300}), &far);
    EXPECT_EQ(FirstObjectOnBeam(m, ship, {100, 300}, {100, 200}), nullptr) << "the ship's own box is skipped";
    // Of two at the same distance (60) the earlier in the list.
    Add("twin", Kind::Asteroid, 136, 348);
    EXPECT_EQ(FirstObjectOnBeam(m, ship, {170, 280}, {126, 368}), &far);
}

TEST_F(HitRulesTest, TheFootOfThePerpendicular) {
    struct Case {
        Point a, b, p, foot;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {4, 7}, {4, 0}},
        {{0, 0}, {0, 10}, {4, 7}, {0, 7}},
        {{0, 0}, {10, 5}, {10, 0}, {8, 4}},
        {{0, 0}, {10, 10}, {0, 5}, {2, 2}}, // (2.5, 2.5) rounded to even
    };
    for (const Case& c : cases) {
        Point f{-1, -1};
        FootOfPerpendicular(c.a, c.b, c.p, f);
        EXPECT_EQ(f, c.foot) << c.p.x << "," << c.p.y;
    }
}

TEST_F(HitRulesTest, TheComputersReachTest) {
    struct Case {
        int32_t zoom, life, speed;
        double distance;
        bool reaches;
    };
    const Case cases[] = {
        {1, 30, 10, 300, true},         {1, 30, 10, 300.5, false},     {3, 30, 10, 900, true},
        {3, 30, 10, 900.5, false},      {3, Max32, Max32, 1e18, true}, {3, Min32, Max32, 0, false},
        {3, Max32, Max32, 1e30, false}, // the product holds at the largest value
    };
    for (const Case& c : cases) {
        Battle().Zoom = c.zoom;
        EXPECT_EQ(ProjectileReaches(Battle(), c.life, c.speed, c.distance), c.reaches)
            << c.life << " x " << c.speed << " x " << c.zoom << " against " << c.distance;
    }
}

TEST_F(HitRulesTest, TheFiringArc) {
    struct Case {
        int32_t heading, bearing, arc, dir;
        bool inside;
    };
    const Case cases[] = {
        {0, 350, 30, 0, true},
        {0, 15, 30, 0, false},
        {0, 14, 30, 0, true},
        {0, 345, 30, 0, false},
        {0, 0, 0, 0, true},
        {0, 1, 0, 0, false},
        {0, 80, 30, 1, true},
        {0, 106, 30, 1, false},
        {0, 260, 30, 3, true},
        {350, 80, 30, 1, true},
        {0, 270, 30, -1, true},
        // Far-off centres: 360 less the difference is below any half arc.
        {0, 0, 30, Max32, true},
        {0, 0, Min32, Min32, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InFiringArc(c.heading, c.bearing, c.arc, c.dir), c.inside)
            << "heading " << c.heading << " bearing " << c.bearing << " arc " << c.arc << " dir " << c.dir;
    }
}

TEST_F(HitRulesTest, ShotsInheritTheVelocityAlongTheHeading) {
    struct Case {
        double heading, vx, vy, fx, fy;
    };
    const Case cases[] = {
        {0, 2, -3, 2, -3},
        {0, 2, 3, 2, 0},
        {0, 0, 3, 0, 0},
        {200 / DegreesPerUnit, -1, 2, -1, 2},   // down and to the left
        {100 / DegreesPerUnit, -1, 2, 0, 2},    // down and to the right
        {300 / DegreesPerUnit, -1, -2, -1, -2}, // up and to the left
        {256, 2, -3, 0, 0},                     // a heading not yet brought back into range
    };
    for (const Case& c : cases) {
        TGameObject& s = P1();
        s.Heading = c.heading;
        s.VX = c.vx;
        s.VY = c.vy;
        double fx = 9;
        double fy = 9;
        ForwardVelocity(s, fx, fy);
        EXPECT_EQ(fx, c.fx) << c.heading;
        EXPECT_EQ(fy, c.fy) << c.heading;
    }
}

} // namespace
} // namespace zt::test
