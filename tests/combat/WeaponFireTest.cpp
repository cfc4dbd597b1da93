// The single shot fired: readiness and reload, payment and refusal, direction, turret, spread and speed,
// the projectile's set-up, remote detonation, the battle's object bound, the sound; the computer's test.

#include "tests/combat/WeaponFixture.h"

#include "game/combat/weapons/MakeWeapon.h"

#include <typeinfo>

namespace zt::test {
namespace {

class WeaponFireTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        Weapons(
            "[BARE]\n"
            "[GUN]\nClass=GENERIC_WEAPON\nProjectileSpeed=5\nLifeSpan=100\nImageName=bolt\nFireSound=zap\n"
            "[SLOW]\nClass=GENERIC_WEAPON\nReloadTime=20\nLifeSpan=100\n"
            "[BOMB]\nClass=GENERIC_WEAPON\nRemoteDetonation=1\nLifeSpan=100\nProjectileSpeed=20\n"
            "ExplName=blast_\nAnimationFrames=3\n"
            "[FULL]\nClass=GENERIC_WEAPON\nAIDriven=1\nTurnRate=2.5\nThrusters=3\nBurnSeq=4\n"
            "PrimalDamage=5\nSecondDamage=6\nProjectileSpeed=7\nLifeSpan=8\nActivation=10\nHitPoints=14\n"
            "AIInterest=6\nCreateShockwave=1\nDefaultOpacity=16\nGravityAff=0\nTrailColor=clLime\n"
            "ImageName=bolt\nFireImageCounter=17\nBeacon=1\n");
        Battle().Lock1 = Battle().Lock2 = false;
        P1().Heading = 0;
    }

    size_t ObjectCount() { return static_cast<size_t>(Battle().Objects.Count()); }
};

TEST_F(WeaponFireTest, AnEmptySectionFiresEveryFrame) {
    TWeapon& w = Arm(P1(), "BARE");
    f.Errors.Clear();
    const size_t before = ObjectCount();
    w.Fire(0);
    w.Fire(0);
    EXPECT_EQ(Shots(w).size(), 2u) << "ready again at once";
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        w.Fire(0);
    }
    // A shot of no lifetime ends at its first step and is gone at the next.
    EXPECT_EQ(ObjectCount(), before + 2);
    EXPECT_TRUE(f.Errors.Reports().empty() || f.Errors.Reports()[0] == "Image '' not found");
}

TEST_F(WeaponFireTest, TheFirstShotIsReadyAtOnceTheNextAfterTheReload) {
    TWeapon& w = Arm(P1(), "SLOW");
    std::vector<int> fired;
    for (int frame = 0; frame < 45; ++frame) {
        const size_t shots = Shots(w).size();
        w.Fire(0);
        if (Shots(w).size() > shots) {
            fired.push_back(frame);
        }
        Step();
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 20, 40}));
}

TEST_F(WeaponFireTest, AShipPaysWithEnergyOrItsOrganicStructureAndARefusalChangesNothing) {
    struct Case {
        const char* name;
        bool organic;
        double structure, energy;
        int32_t cost;
        bool fires;
        double structureAfter, energyAfter;
    };
    const Case cases[] = {
        {"organic: a tenth of 100 and 90 is not above 100", true, 100, 50, 90, true, 10, 50},
        {"organic: 91 is too much", true, 100, 50, 91, false, 100, 50},
        {"energy, all of it", false, 100, 20, 20, true, 100, 0},
        {"energy, one short", false, 100, 20, 21, false, 100, 20},
    };
    for (const Case& c : cases) {
        TGameObject& s = P1();
        s.Organic = c.organic;
        s.Structure = c.structure;
        s.Energy = c.energy;
        s.FiringFrames = 0;
        TWeapon& w = Arm(s, "GUN");
        w.EnergyUsage = c.cost;
        w.FireImageCounter = 7;
        w.ReloadCounter = 5;
        Played();
        w.Fire(0);
        EXPECT_EQ(Shots(w).size(), c.fires ? 1u : 0u) << c.name;
        EXPECT_EQ(s.Structure, c.structureAfter) << c.name;
        EXPECT_EQ(s.Energy, c.energyAfter) << c.name;
        EXPECT_EQ(w.ReloadCounter, c.fires ? 0 : 5) << c.name;
        EXPECT_EQ(w.Active, c.fires) << c.name;
        EXPECT_EQ(s.FiringFrames, c.fires ? 7 : 0) << c.name;
        EXPECT_EQ(Played(), c.fires ? std::vector<std::string>{"zap"} : std::vector<std::string>{}) << c.name;
        for (TGameObject* shot : Shots(w)) {
            Battle().RemoveObject(Index(*shot));
        }
    }
}

TEST_F(WeaponFireTest, TheDirectionTurnsByWeaponDirAndLosesAFullTurnOnce) {
    struct Case {
        double heading; // units
        int32_t dir;
        int32_t shotHeading;
    };
    const Case cases[] = {
        {0, 0, 0},    {0, 1, 64}, // 90 degrees
        {0, 2, 128},              // 180 degrees
        {0, 3, 191},              // 270 degrees
        {200, 2, 72},             // 282.2 + 180 = 462.2, less 360: 102.2 degrees
        {0, 5, 64},               // 450 less 360
    };
    for (const Case& c : cases) {
        P1().Heading = c.heading;
        TWeapon& w = Arm(P1(), "GUN");
        w.WeaponDir = c.dir;
        w.Fire(0);
        EXPECT_EQ(OnlyShot(w).Heading, c.shotHeading) << c.heading << " + " << c.dir;
        Battle().RemoveObject(Index(OnlyShot(w)));
    }
}

TEST_F(WeaponFireTest, ATurretAimsAtItsTargetWithinItsArcWithoutGoingRound) {
    struct Case {
        double direction; // the firing direction in degrees
        int32_t arc;
        double targetX, targetY; // from the ship at (100, 300)
        int32_t shotHeading;
    };
    const Case cases[] = {
        {30, 30, 100, 100, 0},   // straight up, 30 degrees off: aimed
        {30, 29, 100, 100, 21},  // out of the arc: along the firing direction
        {5, 20, 80, 100, 4},     // about 354 degrees: no going round north
        {180, 90, 300, 300, 64}, // 90 degrees, right at the edge of 90
    };
    for (const Case& c : cases) {
        P1().X = 100;
        P1().Y = 300;
        P1().Heading = c.direction / DegreesPerUnit;
        P2().X = c.targetX;
        P2().Y = c.targetY;
        TWeapon& w = Arm(P1(), "GUN");
        w.Turret = true;
        w.WeaponArc = c.arc;
        w.Fire(0);
        EXPECT_EQ(OnlyShot(w).Heading, c.shotHeading) << c.direction << " arc " << c.arc;
        Battle().RemoveObject(Index(OnlyShot(w)));
    }
    // Without a target the shot goes along the firing direction.
    P2().Side = 1;
    P1().Heading = 30 / DegreesPerUnit;
    TWeapon& w = Arm(P1(), "GUN");
    w.Turret = true;
    w.WeaponArc = 360;
    w.Fire(0);
    EXPECT_EQ(OnlyShot(w).Heading, 21);
}

TEST_F(WeaponFireTest, TheSpreadMovesTheShotByMinusHalfToJustUnderHalf) {
    struct Case {
        double heading;
        int32_t draw;
        int32_t shotHeading;
    };
    const Case cases[] = {
        {90, 0, 60}, // 85 degrees
        {90, 9, 67}, // 94 degrees
        {0, 0, 252}, // -5 becomes 355
        {0, 5, 0},   // no move
        {359, 9, 2}, // 363 loses 360
    };
    for (const Case& c : cases) {
        P1().Heading = c.heading / DegreesPerUnit;
        TWeapon& w = Arm(P1(), "GUN");
        w.Randomizer = 10;
        NextDraws({{10, c.draw}});
        w.Fire(0);
        EXPECT_EQ(OnlyShot(w).Heading, c.shotHeading) << c.heading << " drawn " << c.draw;
        Battle().RemoveObject(Index(OnlyShot(w)));
    }
}

TEST_F(WeaponFireTest, AShotTakesTheShipsForwardVelocityAndTheZoom) {
    struct Case {
        int32_t zoom;
        double vx, vy;
        double speed;
    };
    for (const Case& c : {Case{1, 0, 0, 5}, Case{1, 2, -3, 10}, Case{3, 2, -3, 20}, Case{1, 2, 3, 7}}) {
        Battle().Zoom = c.zoom;
        P1().VX = c.vx;
        P1().VY = c.vy;
        TWeapon& w = Arm(P1(), "GUN");
        w.Fire(0);
        TGameObject& shot = OnlyShot(w);
        EXPECT_NEAR(shot.VX, 0, 1e-9);
        EXPECT_NEAR(shot.VY, -c.speed, 1e-9) << c.zoom << " " << c.vx << " " << c.vy;
        Battle().RemoveObject(Index(shot));
    }
}

TEST_F(WeaponFireTest, TheProjectileIsSetUpFromTheWeapon) {
    P1().X = 100.6;
    P1().Y = 299.5;
    TWeapon& w = Arm(P1(), "FULL");
    w.Fire(0);
    TGameObject& p = OnlyShot(w);
    EXPECT_EQ(Battle().Objects.Key(Index(p)), "player1shipplayer1ship");
    EXPECT_EQ(p.Kind, Kind::Projectile);
    EXPECT_EQ(p.X, 101);
    EXPECT_EQ(p.Y, 300) << "rounded, halves to even";
    EXPECT_EQ(p.ImageName, "bolt");
    EXPECT_EQ(p.Side, 1);
    EXPECT_TRUE(p.ComputerPiloted);
    EXPECT_EQ(p.Lifetime, 8);
    EXPECT_EQ(p.SpawnDelay, 10);
    EXPECT_EQ(p.Owner, &P1());
    EXPECT_EQ(p.Structure, 14);
    EXPECT_EQ(p.PrimalDamage, 5);
    EXPECT_EQ(p.SecondDamage, 6);
    EXPECT_TRUE(p.AlwaysTargeted);
    EXPECT_EQ(p.TargetChance, 6);
    EXPECT_EQ(p.TurnRate, 2.5);
    EXPECT_EQ(p.ThrustPower, 3);
    EXPECT_EQ(p.FlameFrames, 4);
    EXPECT_EQ(p.TrailColor, 0x00FF00);
    EXPECT_EQ(p.Opacity, 16);
    EXPECT_FALSE(p.GravityAffected);
    EXPECT_TRUE(p.Shockwave);
    EXPECT_EQ(P1().FiringFrames, 17);
    EXPECT_EQ(p.OnHit.Weapon(), &w);
    EXPECT_EQ(p.OnFrame.Weapon(), &w);
    EXPECT_FALSE(p.Expired);
    EXPECT_EQ(p.FrameCount, 0);
}

// On a support ship: a flagship's controls would end the shot as soon as its trigger is up.
TEST_F(WeaponFireTest, RemoteDetonationKeepsOneShotInFlightAndEndsOnlyItsOwn) {
    TGameObject& ship = Add("ship3", Kind::Ship, 400, 500, 1);
    TWeapon& gun = Arm(ship, "GUN", 1);
    TWeapon& bomb = Arm(ship, "BOMB", 2);
    EXPECT_TRUE(bomb.ReleaseAction);
    bomb.Fire(1);
    EXPECT_TRUE(Shots(bomb).empty()) << "nothing to end";
    gun.Fire(0); // a bullet of the other weapon under the same key, first in the list
    bomb.Fire(0);
    ASSERT_EQ(Shots(bomb).size(), 1u);
    EXPECT_TRUE(bomb.Active);
    Step();
    bomb.Fire(0);
    EXPECT_EQ(Shots(bomb).size(), 1u) << "refused while in flight";
    bomb.Fire(1);
    EXPECT_EQ(OnlyShot(bomb).FrameCount, 100);
    EXPECT_EQ(OnlyShot(gun).FrameCount, 1) << "the bullet flies on";
    std::vector<std::string> pictures;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        pictures.push_back(OnlyShot(bomb).ImageName);
        bomb.Fire(0);
        EXPECT_EQ(Shots(bomb).size(), 1u) << "refused while it explodes";
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"blast_1", "blast_2", "blast_3"}));
    Step();
    EXPECT_TRUE(OnlyShot(bomb).RemoveNow);
    EXPECT_FALSE(bomb.Active) << "its explosion is over";
    Step();
    EXPECT_TRUE(Shots(bomb).empty());
    EXPECT_FALSE(OnlyShot(gun).Expired);
    bomb.Fire(0);
    EXPECT_EQ(Shots(bomb).size(), 1u) << "armed again";
}

TEST_F(WeaponFireTest, ReleasingTheTriggerEndsTheShotAtTheNextStep) {
    TWeapon& bomb = Arm(P1(), "BOMB", 2);
    f.DXInput.SetKey(18, 0, 0xC1); // player 1's second weapon
    f.DXInput.KeyDown(0xC1);
    Step(2);
    EXPECT_EQ(Shots(bomb).size(), 1u) << "held: one shot, refused while it flies";
    EXPECT_FALSE(OnlyShot(bomb).Expired);
    f.DXInput.KeyUp(0xC1);
    Step();
    EXPECT_TRUE(OnlyShot(bomb).Expired);
    EXPECT_EQ(OnlyShot(bomb).ImageName, "blast_1");
}

TEST_F(WeaponFireTest, ABattleHoldsAtMostItsObjectBound) {
    TWeapon& w = Arm(P1(), "GUN");
    w.EnergyUsage = 1;
    P1().Energy = 10;
    while (Battle().Objects.Count() < MaxBattleObjects - 1) {
        Add("filler", Kind::Asteroid, 0, 0);
    }
    w.Fire(0);
    EXPECT_EQ(Battle().Objects.Count(), MaxBattleObjects);
    w.ReloadCounter = 3;
    Played();
    w.Fire(0);
    EXPECT_EQ(Battle().Objects.Count(), MaxBattleObjects);
    EXPECT_EQ(P1().Energy, 9) << "refused like a shot the ship cannot pay";
    EXPECT_EQ(w.ReloadCounter, 3);
    EXPECT_TRUE(Played().empty());
}

TEST_F(WeaponFireTest, SoundsThatAreMissingAreReportedOnceAndSkipped) {
    TWeapon& w = Arm(P1(), "GUN");
    f.Errors.Clear();
    w.FireSound = "nosuch";
    w.Fire(0);
    w.Fire(0);
    EXPECT_EQ(Shots(w).size(), 2u);
    EXPECT_EQ(f.Errors.Reports(), std::vector<std::string>{"Wave 'nosuch' not found"});
    w.FireSound.clear();
    Played();
    w.Fire(0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(WeaponFireTest, TheComputersTestDrawsOnceOnEveryCall) {
    TWeapon& w = Arm(P1(), "GUN");
    w.LifeSpan = 30;
    w.ProjectileSpeed = 10;
    w.WeaponArc = 30;
    w.AIFireChance = 50;
    struct Case {
        const char* name;
        bool turret;
        double bearing, distance;
        int32_t draw;
        bool wants;
    };
    const Case cases[] = {
        {"in arc, in reach, by chance", false, 10, 300, 49, true},
        {"the chance fails", false, 10, 300, 50, false},
        {"out of reach", false, 10, 300.5, 0, false},
        {"out of the arc", false, 20, 100, 0, false},
        {"a turret needs no arc", true, 180, 100, 0, true},
        {"the bearing is rounded", false, 14.6, 100, 0, false},
    };
    for (const Case& c : cases) {
        w.Turret = c.turret;
        NextDraws({{100, c.draw}});
        Rng expected = Probe();
        expected.Random(100);
        EXPECT_EQ(w.WantsToFire(&P2(), c.bearing, c.distance), c.wants) << c.name;
        EXPECT_EQ(Probe().Next(), expected.Next()) << c.name << ": one number drawn";
    }
}

TEST_F(WeaponFireTest, TheSingleShotIsTheGenericWeaponOfTheTable) {
    f.Errors.Clear();
    auto w = MakeWeapon(Battle(), P1(), "player1ship", "GUN");
    ASSERT_EQ(typeid(*w), typeid(TWeapon));
    w->Fire(0);
    EXPECT_EQ(Shots(*w).size(), 1u);
    EXPECT_TRUE(f.Errors.Reports().empty());
}

} // namespace
} // namespace zt::test
