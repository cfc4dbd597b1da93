// The flight rules: thrust, bearings, turning toward a target, choosing a target, gravity and motion.

#include "tests/combat/BattleFixture.h"

#include <cmath>

namespace zt::test {
namespace {

class MeleeFlightTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The flagships out of every search unless a test brings them back.
        P1().Destroyed = true;
        P2().Destroyed = true;
    }
};

TEST_F(MeleeFlightTest, ThrustPushesAlongAFourQuarterDiamond) {
    struct Case {
        double heading;
        double power; // 0: the ship's own engine with ThrustPower 1
        double angle;
        int32_t zoom;
        double vx, vy;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 1, 0, -1},
        {50 / 1.568, 0, 0, 1, 0.5, -0.5},
        {150 / 1.568, 0, 0, 1, 0.5, 0.5},
        {250 / 1.568, 0, 0, 1, -0.5, 0.5},
        {350 / 1.568, 0, 0, 1, -0.5, -0.5},
        {0, 0, 0, 3, 0, -3},
        {100, 2, 0, 1, 0, -2},                    // a push goes the way of its own angle
        {0, 1, 100 / 1.568, 1, 1, 0},             // a quarter turn: straight right
        {-3, 0, 0, 1, -0.0496, -0.9504},          // a turn across 0 not yet wrapped: still ahead
        {258, 0, 0, 1, 0.0496 - 0.0024, -0.9528}, // and past 255
    };
    TGameObject& ship = Add("ship", Kind::Ship, 400, 300, 1);
    ship.ThrustPower = 1;
    for (const Case& c : cases) {
        ship.Heading = c.heading;
        ship.VX = 0;
        ship.VY = 0;
        ship.FlameFrames = 0;
        Battle().Zoom = c.zoom;
        Battle().Thrust(Index(ship), false, c.power, c.angle);
        EXPECT_NEAR(ship.VX, c.vx, 0.002) << c.heading << " " << c.angle;
        EXPECT_NEAR(ship.VY, c.vy, 0.002) << c.heading << " " << c.angle;
        EXPECT_EQ(ship.Heading, c.heading) << "the heading itself is not wrapped";
        EXPECT_EQ(ship.FlameFrames, c.power == 0 ? 2 : 0);
    }
}

TEST_F(MeleeFlightTest, ThrustSetsOrAddsAndRespectsEngineLockAndStarbases) {
    TGameObject& ship = Add("ship", Kind::Ship, 400, 300, 1);
    ship.ThrustPower = 1;
    ship.VX = 5;
    ship.VY = 5;
    Battle().Thrust(Index(ship), true, 0, 0);
    EXPECT_EQ(ship.VX, 0);
    EXPECT_EQ(ship.VY, -1);
    Battle().Thrust(Index(ship), false, 0, 0);
    EXPECT_EQ(ship.VY, -2);
    ship.EngineLock = 5;
    ship.FrameCount = 4;
    ship.FlameFrames = 0;
    Battle().Thrust(Index(ship), false, 0, 0);
    EXPECT_EQ(ship.VY, -2) << "locked engine";
    EXPECT_EQ(ship.FlameFrames, 0);
    Battle().Thrust(Index(ship), false, 3, 0);
    EXPECT_EQ(ship.VY, -5) << "a push is no engine";
    ship.FrameCount = 5;
    ship.Starbase = true;
    Battle().Thrust(Index(ship), false, 0, 0);
    Battle().Thrust(Index(ship), false, 3, 0);
    EXPECT_EQ(ship.VY, -5);
}

TEST_F(MeleeFlightTest, BearingsAreCompassDegreesToWhereTheTargetWillBe) {
    struct Case {
        double tx, ty, tvx, tvy;
        double bearing;
    };
    const std::vector<Case> cases = {
        {100, 90, 0, 0, 0},     {100, 110, 0, 0, 180}, {110, 100, 0, 0, 90},
        {90, 100, 0, 0, 270},   {110, 90, 0, 0, 45},   {110, 110, 0, 0, 135},
        {90, 110, 0, 0, 225},   {90, 90, 0, 0, 315},   {100, 100, 0, 0, 0},
        {110, 100, 0, -10, 45}, {90, 100, 10, 0, 0},   {100 + std::sqrt(3.0), 99, 0, 0, 60},
    };
    TGameObject& me = Add("me", Kind::Ship, 100, 100, 1);
    TGameObject& target = Add("it", Kind::Ship, 0, 0, 2);
    for (const Case& c : cases) {
        target.X = c.tx;
        target.Y = c.ty;
        target.VX = c.tvx;
        target.VY = c.tvy;
        EXPECT_NEAR(Battle().BearingTo(Index(me), target), c.bearing, 1e-9) << c.tx << "," << c.ty;
    }
}

TEST_F(MeleeFlightTest, TurnTowardTurnsTheShorterWayAndSnaps) {
    struct Case {
        double heading, turnRate;
        double bearing; // of the target, from (400, 300)
        bool away;
        uint8_t mode;
        double avoid;
        double after;
    };
    const double unit = 1.411;
    const std::vector<Case> cases = {
        {250, 10, 90, false, 0, 0, 5},       // right across north: 260 - 255
        {5, 10, 270, false, 0, 0, 250},      // left across north: -5 + 255
        {0, 2, 90, false, 0, 0, 2},          // far: one step
        {60, 2, 90, false, 0, 0, 90 / unit}, // within TurnRate + 10 degrees: snaps
        {60, 2, 90, false, 0, 0.5, 90 / unit},
        {90 / unit, 2, 90, false, 0, 0, 90 / unit}, // already there
        {0, 2, 90, true, 0, 0, 253},                // away: toward 270
        {0, 2, 0, false, 2, 90, 2},                 // avoid mode steers to AvoidHeading
        {0, 2, 180, false, 0, 0, 253},              // both ways equal: left
        {253, 2, 3, false, 0, 0, 255},              // no snap across north
    };
    TGameObject& me = Add("me", Kind::Ship, 400, 300, 1);
    TGameObject& target = Add("it", Kind::Ship, 0, 0, 2);
    for (const Case& c : cases) {
        const double radians = c.bearing * 3.14159265358979323846 / 180;
        target.X = 400 + 100 * std::sin(radians);
        target.Y = 300 - 100 * std::cos(radians);
        me.Heading = c.heading;
        me.TurnRate = c.turnRate;
        me.PilotMode = c.mode;
        me.AvoidHeading = c.avoid;
        Battle().TurnToward(Index(me), target, c.away);
        EXPECT_NEAR(me.Heading, c.after, 1e-6) << c.heading << " toward " << c.bearing;
    }
    me.Starbase = true;
    me.Heading = 0;
    Battle().TurnToward(Index(me), target, false);
    EXPECT_EQ(me.Heading, 0);
}

TEST_F(MeleeFlightTest, FindTargetTakesTheNearestEnemyShipOrProjectile) {
    TMelee& m = Battle();
    TGameObject& me = Add("me", Kind::Ship, 100, 100, 1);
    TGameObject& far = Add("far", Kind::Ship, 300, 100, 2);
    TGameObject& near1 = Add("near1", Kind::Ship, 150, 100, 2);
    TGameObject& near2 = Add("near2", Kind::Ship, 100, 150, 2);
    TGameObject& friendShip = Add("friend", Kind::Ship, 101, 100, 1);
    (void)friendShip;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &near1) << "the first of equal distances";
    near1.Cloaked = true;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &near2);
    EXPECT_EQ(m.FindTarget(Index(me), true, false), &near1);
    near2.Derelict = true;
    near1.Destroyed = true;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &far);

    // A projectile nearer than the ship: a searching projectile takes a beacon; otherwise chance decides.
    TGameObject& shot = Add("shot", Kind::Projectile, 120, 100, 2);
    shot.TargetChance = 10;
    Rng probe = Probe();
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &shot);
    probe.Random(10);
    shot.TargetChance = 0;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &far);
    probe.Random(10);
    EXPECT_EQ(f.Random.Next(), probe.Next()) << "one draw each";
    TGameObject& seeker = Add("seeker", Kind::Projectile, 100, 100, 1);
    shot.AlwaysTargeted = true;
    Rng before = Probe();
    EXPECT_EQ(m.FindTarget(Index(seeker), false, false), &shot);
    EXPECT_EQ(f.Random.Next(), before.Next()) << "a beacon needs no draw";
    EXPECT_EQ(m.FindTarget(Index(me), false, true), &far) << "ships only";
    far.Destroyed = true;
    EXPECT_EQ(m.FindTarget(Index(me), true, false), nullptr) << "only projectiles, cloaked included: nil";

    // Nothing but rocks: the nearest asteroid, or a ship in an asteroid's mask.
    shot.Side = 1;
    TGameObject& rock = Add("rock", Kind::Asteroid, 400, 100, 0);
    TGameObject& masked = Add("masked", Kind::Ship, 300, 100, 2);
    masked.Destroyed = true;
    masked.StealthKind = 0;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &masked);
    masked.StealthKind = 2;
    EXPECT_EQ(m.FindTarget(Index(me), false, false), &rock);
    EXPECT_EQ(m.FindTarget(Index(me), false, true), nullptr);
}

TEST_F(MeleeFlightTest, GravityPullsWithinItsReachAndEverythingMoves) {
    TMelee& m = Battle();
    TGameObject& planet = Add("planet", Kind::Planet, 400, 300);
    planet.GravityForce = 5;
    TGameObject& ship = Add("ship", Kind::Ship, 400, 284, 1);
    auto at = [&](double x, double y) {
        ship.X = x;
        ship.Y = y;
        ship.VX = 0;
        ship.VY = 0;
    };
    m.ApplyGravityAndMove();
    // 5 / (4 x 10) at distance 16, straight down the diamond's nearly vertical side.
    EXPECT_NEAR(ship.VY, 0.125, 1e-4);
    EXPECT_NEAR(ship.VX, 0, 1e-4);
    EXPECT_EQ(ship.Y, 284 + ship.VY) << "then it moves";
    at(400, 264);
    m.ApplyGravityAndMove();
    EXPECT_EQ(ship.VY, 0) << "5 / 60 at distance 36 is below the threshold";
    at(399.9, 300.2); // the same rounded point: no pull at all
    m.ApplyGravityAndMove();
    EXPECT_EQ(ship.VX, 0);
    EXPECT_EQ(ship.VY, 0);
    m.Zoom = 3;
    at(400, 264);
    m.ApplyGravityAndMove();
    EXPECT_NEAR(ship.VY, 5 / 60.0 * 3 * 3, 1e-3) << "the pull and the push both grow with the zoom";

    // Who is not pulled, and a mine's pull once its delay has passed.
    m.Zoom = 1;
    for (auto [kind, starbase, affected] :
         {std::tuple{Kind::Asteroid, false, false}, std::tuple{Kind::Ship, true, true},
          std::tuple{Kind::Ship, false, false}}) {
        TGameObject& o = Add("o", kind, 400, 290, 0);
        o.Starbase = starbase;
        o.GravityAffected = affected;
        m.ApplyGravityAndMove();
        EXPECT_EQ(o.VX, 0);
        EXPECT_EQ(o.VY, 0);
        o.Destroyed = true;
    }
    planet.GravityForce = 0;
    TGameObject& mine = Add("mine", Kind::Projectile, 400, 290, 2);
    mine.GravityForce = 5;
    mine.SpawnDelay = 3;
    mine.FrameCount = 3;
    at(400, 280);
    m.ApplyGravityAndMove();
    EXPECT_EQ(ship.VY, 0) << "not before FrameCount passes SpawnDelay";
    mine.FrameCount = 4;
    m.ApplyGravityAndMove();
    EXPECT_GT(ship.VY, 0);
}

} // namespace
} // namespace zt::test
