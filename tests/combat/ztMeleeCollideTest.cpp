// Collisions: which pairs touch, which contacts count, the hook each contact runs, and how solids
// bounce.

#include "tests/combat/BattleFixture.h"

namespace zt::test {
namespace {

class MeleeCollideTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The flagships far off in a corner, out of every pair.
        P1().Destroyed = true;
        P2().Destroyed = true;
        hooks = std::make_unique<RecordingWeapon>(Battle(), P1());
    }

    TGameObject& Shot(const std::string& name, double x, double y, TGameObject* owner) {
        TGameObject& o = Add(name, Kind::Projectile, x, y, 1);
        o.ShipClass = name;
        o.Owner = owner;
        o.Lifetime = 100;
        o.OnHit = THitHook::ProjectileHit(*hooks);
        return o;
    }
    TGameObject& Ship(const std::string& name, double x, double y, uint8_t side = 2) {
        TGameObject& o = Add(name, Kind::Ship, x, y, side);
        o.ShipClass = name;
        o.MaxStructure = 100;
        o.Structure = 100;
        return o;
    }

    std::unique_ptr<RecordingWeapon> hooks;
};

TEST_F(MeleeCollideTest, CirclesAtTheFarZoomBoxesAtTheNearOne) {
    TMelee& m = Battle();
    // 10 x 10 sprites: radius Round(6) each, touching up to 12 pixels apart.
    TGameObject& a = Ship("a", 100, 100);
    TGameObject& b = Ship("b", 112, 100);
    EXPECT_TRUE(m.Collides(a, b));
    b.X = 112.6; // rounds to 113
    EXPECT_FALSE(m.Collides(a, b));
    b.X = 108;
    b.Y = 108.4; // 8 and 8: 11.3
    EXPECT_TRUE(m.Overlap(a, b));

    // At zoom 3 the picture boxes (30 x 30 here) touch only with a common inside.
    m.Zoom = 3;
    m.SpriteDivisor = 1;
    b.X = 130;
    b.Y = 100;
    EXPECT_FALSE(m.Collides(a, b)) << "edge to edge";
    b.X = 129;
    EXPECT_TRUE(m.Collides(a, b));
    b.Y = 130;
    EXPECT_FALSE(m.Collides(a, b));
    m.CameraX = 50; // both move on the screen alike
    b.Y = 129;
    EXPECT_TRUE(m.Collides(a, b));
}

TEST_F(MeleeCollideTest, WhichContactsCountAndTheHookEachRuns) {
    TMelee& m = Battle();
    TGameObject& ship = Ship("ship", 200, 200);
    TGameObject& own = Shot("own", 200, 200, &ship);         // its own shot, young
    TGameObject& sibling = Shot("sibling", 201, 200, &ship); // same owner as own
    TGameObject& stranger = Shot("stranger", 400, 400, nullptr);
    TGameObject& loner = Shot("loner", 401, 400, nullptr); // two without an owner
    TGameObject& spawning = Ship("spawning", 600, 200);
    spawning.SpawnDelay = 5;
    spawning.FrameCount = 4;
    TGameObject& hitter = Shot("hitter", 600, 200, nullptr);
    (void)stranger;
    (void)loner;
    (void)sibling;
    m.CheckCollisions();
    EXPECT_TRUE(hooks->Calls.empty()) << testing::PrintToString(hooks->Calls);

    own.FrameCount = 10;
    spawning.FrameCount = 5;
    m.CheckCollisions();
    EXPECT_EQ(hooks->Calls, (std::vector<std::string>{"Hit(own,ship)", "Hit(hitter,spawning)"}));
    EXPECT_TRUE(ship.CollisionDone && own.CollisionDone && hitter.CollisionDone);
    EXPECT_FALSE(sibling.CollisionDone);

    // The one in the later place runs its hook when the earlier is the solid; one hook per contact.
    hooks->Calls.clear();
    TGameObject& rock = Add("rock", Kind::Asteroid, 300, 500);
    rock.ShipClass = "rock";
    Shot("late", 300, 500, nullptr);
    TGameObject& bare = Shot("bare", 300, 300, nullptr);
    bare.OnHit = {};
    Ship("bumped", 300, 300);
    m.CheckCollisions();
    EXPECT_EQ(hooks->Calls,
              (std::vector<std::string>{"Hit(own,ship)", "Hit(hitter,spawning)", "Hit(late,rock)"}))
        << "a projectile without a hook is no contact";
}

TEST_F(MeleeCollideTest, AMarkedObjectIsTestedOnButNotTouchedAgain) {
    TMelee& m = Battle();
    TGameObject& a = Shot("a", 100, 100, nullptr);
    a.Side = 2;
    TGameObject& owner = Ship("owner", 500, 500, 1);
    TGameObject& b = Ship("b", 100, 100);
    TGameObject& c = Ship("c", 100, 100);
    a.Owner = &owner;
    (void)b;
    (void)c;
    m.CheckCollisions();
    EXPECT_EQ(hooks->Calls, (std::vector<std::string>{"Hit(a,b)", "Hit(a,c)"}))
        << "a, marked by its contact with b, still meets c";
}

TEST_F(MeleeCollideTest, SolidsBounceAfterAGapOfMoreThanThreeFrames) {
    TMelee& m = Battle();
    TGameObject& a = Ship("a", 100, 100);
    TGameObject& b = Ship("b", 110, 100);
    a.VX = 2;
    b.VX = -2;
    a.SinceCollision = 3;
    b.SinceCollision = 999;
    m.CheckCollisions();
    EXPECT_EQ(a.VX, 2) << "too soon after the last bounce";
    a.SinceCollision = 4;
    m.CheckCollisions();
    EXPECT_EQ(a.SinceCollision, 0);
    EXPECT_EQ(b.SinceCollision, 0);
    EXPECT_NE(a.VX, 2);
}

TEST_F(MeleeCollideTest, BounceRules) {
    struct Case {
        std::string name;
        uint8_t kindA, kindB;
        bool starbaseA, starbaseB;
        double ax, avx, bx, bvx;
        double avxAfter, bvxAfter;
        double aStructure, bStructure; // after, of 100
    };
    const std::vector<Case> cases = {
        // Head-on at +2 and -2: no combined speed; the one nearer the meeting point (A) takes 1.1 times
        // the other's velocity, the other flies back at 1.1 times its own.
        {"head-on", Kind::Ship, Kind::Ship, false, false, 100, 2, 110, -2, -2.2, 2.2, 100, 100},
        // Same way at 3 and 1: the one run into takes 3, the runner -3.3.
        {"rear-ended", Kind::Ship, Kind::Ship, false, false, 100, 3, 110, 1, -3.3, 3, 100, 100},
        {"rear-ended from ahead", Kind::Ship, Kind::Ship, false, false, 110, 1, 100, 3, 3, -3.3, 100, 100},
        {"planet first", Kind::Planet, Kind::Ship, false, false, 100, 0, 110, -2, 0, 3, 100, 90},
        {"planet second", Kind::Ship, Kind::Planet, false, false, 100, 2, 110, 0, -3, 0, 90, 100},
        {"starbase", Kind::Ship, Kind::Ship, false, true, 100, 2, 110, 0, -3, 0, 100, 100},
        {"asteroid on the planet", Kind::Asteroid, Kind::Planet, false, false, 100, 2, 110, 0, -3, 0, 100,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Build();
        auto add = [&](const char* key, uint8_t kind, bool starbase, double x, double vx) -> TGameObject& {
            auto o = std::make_unique<TGameObject>(Kind::Planet, 0, 0, 0, 0, f.Random);
            o->Kind = kind;
            o->X = x;
            o->Y = 100;
            o->VX = vx;
            o->ImageName = "player1ship";
            o->Starbase = starbase;
            o->MaxStructure = 100;
            o->Structure = 100;
            o->MaxCrew = 10;
            o->Crew = 10;
            TGameObject& ref = *o;
            m->Objects.Add(key, std::move(o));
            return ref;
        };
        TGameObject& a = add("a", c.kindA, c.starbaseA, c.ax, c.avx);
        TGameObject& b = add("b", c.kindB, c.starbaseB, c.bx, c.bvx);
        m->Bounce(a, b);
        EXPECT_TRUE(a.CollisionDone && b.CollisionDone);
        EXPECT_NEAR(a.VX, c.avxAfter, 1e-12);
        EXPECT_NEAR(b.VX, c.bvxAfter, 1e-12);
        EXPECT_EQ(a.VY, 0);
        EXPECT_EQ(b.VY, 0);
        EXPECT_EQ(a.Structure, c.aStructure);
        EXPECT_EQ(b.Structure, c.bStructure);
    }
}

TEST_F(MeleeCollideTest, SeparateMovesAtMostSixSteps) {
    TMelee& m = Battle();
    TGameObject& mover = Ship("mover", 100, 100);
    TGameObject& other = Ship("other", 100, 100);
    mover.VX = 1;
    EXPECT_TRUE(m.Separate(mover, other));
    EXPECT_EQ(mover.X, 106);
    mover.VX = 5;
    EXPECT_FALSE(m.Separate(mover, other));
    EXPECT_EQ(mover.X, 116) << "stops as soon as it is clear";
}

} // namespace
} // namespace zt::test
