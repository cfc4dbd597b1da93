// Mines laid, animated, spun and ended: the heading behind, the one-digit picture cycle shared by all
// mines of a weapon, the silent end and the hit, the plasma mine's spin, direction and pull, and the
// computer's tests for laying them.

#include "tests/combat/ClassFixture.h"

#include "game/combat/weapons/Mines.h"

#include <set>
#include <typeinfo>

namespace zt::test {
namespace {

class MinesTest : public ClassFixture {
protected:
    void SetUp() override {
        ClassFixture::SetUp();
        Weapons("[MINE]\nClass=MINE\nPrimalDamage=8\nProjectileSpeed=2\nLifeSpan=300\nImageName=mine1\n"
                "MaxCycles=4\nExplName=blast_\nAnimationFrames=3\nFireSound=zap\nHitSound=boom\n"
                "AttackFriendly=0\nTrailColor=clLime\nWeaponArc=180\nWeaponDir=2\nAIFireChance=50\n"
                "[SHORT]\nClass=MINE\nLifeSpan=3\nImageName=mine1\nMaxCycles=4\nExplName=blast_\n"
                "AnimationFrames=3\nHitSound=boom\nAttackFriendly=0\n"
                "[LONGCYCLE]\nClass=MINE\nImageName=mine1\nMaxCycles=12\nLifeSpan=50\nAttackFriendly=0\n"
                "[NONAME]\nClass=MINE\nMaxCycles=4\nLifeSpan=50\nAttackFriendly=0\n"
                "[PLASMA]\nClass=PLASMA_MINE\nImageName=bolt\nSecondDamage=50\nCycleSpeed=10\nLifeSpan=300\n"
                "Activation=5\nAttackFriendly=0\nMaxCycles=12\nFireSound=zap\n"
                "[PLASMA_AFT]\nClass=PLASMA_MINE\nWeaponDir=2\nSecondDamage=4\nLifeSpan=300\nImageName=bolt\n"
                "[FADING]\nClass=PLASMA_MINE\nDegrading=1\nLifeSpan=100\nImageName=bolt\n"
                "[GRAV]\nClass=GRAV_MINE\nSecondDamage=4\nProjectileSpeed=1\nLifeSpan=300\nWeaponArc=360\n"
                "WeaponDir=2\nAIFireChance=100\nImageName=bolt\n"
                "[GRAVITON]\nClass=GRAVITON_MINE\nSecondDamage=4\nLifeSpan=300\nImageName=bolt\n");
        Battle().Lock1 = Battle().Lock2 = false;
        TGameObject& s = P1();
        s.X = 100;
        s.Y = 300;
        s.Heading = 0;
    }

    TGameObject& Lay(TWeapon& w) {
        w.ReloadCounter = w.ReloadTime;
        const size_t before = Shots(w).size();
        w.Fire(0);
        EXPECT_EQ(Shots(w).size(), before + 1);
        return *Shots(w).back();
    }
};

TEST_F(MinesTest, AMineIsDroppedBehindAtItsOwnSpeed) {
    TGameObject& s = P1();
    s.VX = 2;
    s.VY = -3;
    TWeapon& w = Equip(s, "MINE");
    Played();
    TGameObject& m = Lay(w);
    EXPECT_EQ(m.Heading, 128) << "Round(127.5)";
    EXPECT_EQ(m.X, 100);
    EXPECT_EQ(m.Y, 300);
    EXPECT_NEAR(Speed(m), 2, 1e-9) << "without the ship's velocity";
    EXPECT_GT(m.VY, 1.99);
    EXPECT_EQ(m.Lifetime, 300);
    EXPECT_EQ(m.TrailColor, 255) << "left out";
    EXPECT_EQ(m.OnFrame.Weapon(), &w);
    EXPECT_EQ(Battle().Objects.Key(Index(m)), "player1shipplayer1ship");
    EXPECT_FALSE(w.Active) << "mines never set it";
    EXPECT_EQ(w.ReloadCounter, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
    // At zoom 3 the speed triples; a ship heading 64 drops it at 64 - 127.5 + 255 = 191.5, rounded 192.
    Battle().Zoom = 3;
    s.Heading = 64;
    TGameObject& m2 = Lay(w);
    EXPECT_EQ(m2.Heading, 192);
    EXPECT_NEAR(Speed(m2), 6, 1e-9);
}

TEST_F(MinesTest, MinePicturesCycleThroughOneDigitShareOneStep) {
    TWeapon& w = Equip(P1(), "MINE");
    w.ProjectileSpeed = 0;
    TGameObject& a = Lay(w);
    std::vector<std::string> pictures;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        pictures.push_back(a.ImageName);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"mine2", "mine3", "mine4", "mine1", "mine2"}));
    // A second mine advances the same step: each mine moves it on by one per frame.
    TGameObject& b = Lay(w);
    std::vector<std::string> both;
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        both.push_back(a.ImageName + "/" + b.ImageName);
    }
    EXPECT_EQ(both, (std::vector<std::string>{"mine3/mine4", "mine1/mine2"}));
}

TEST_F(MinesTest, AMineThatHitsNothingVanishesSilently) {
    TWeapon& w = Equip(P1(), "SHORT");
    TGameObject& m = Lay(w);
    Played();
    for (int frame = 0; frame < 4 && !m.Expired; ++frame) {
        Step();
    }
    ASSERT_TRUE(m.Expired);
    EXPECT_TRUE(m.RemoveNow);
    EXPECT_EQ(m.ImageName.substr(0, 4), "mine") << "no explosion picture";
    EXPECT_TRUE(Played().empty()) << "no sound";
    EXPECT_FALSE(w.Active);
    Step();
    EXPECT_TRUE(Shots(w).empty());
}

TEST_F(MinesTest, AMineThatHitsDamagesAndExplodes) {
    TWeapon& w = Equip(P1(), "MINE");
    w.ProjectileSpeed = 0;
    TGameObject& t = P2();
    t.MaxStructure = 0; // no crew lost: the structure tells the damage
    t.Structure = 50;
    TGameObject& m = Lay(w);
    m.X = t.X;
    m.Y = t.Y;
    Played();
    Step();
    EXPECT_EQ(t.Structure, 42);
    EXPECT_TRUE(m.Expired);
    EXPECT_EQ(m.ImageName, "blast_1");
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
    t.Y = 500;
    Step(3);
    EXPECT_TRUE(m.RemoveNow);
    EXPECT_EQ(t.Structure, 42);
}

TEST_F(MinesTest, MaxCyclesAboveNineCountsAsNineReportedOnceAndAnEmptyNameStaysEmpty) {
    f.Errors.Clear();
    TWeapon& w = Equip(P1(), "LONGCYCLE");
    Equip(P2(), "LONGCYCLE");
    EXPECT_EQ(w.MaxCycles, 9);
    ASSERT_EQ(f.Errors.Reports().size(), 1u);
    EXPECT_EQ(
        f.Errors.Reports()[0],
        "MaxCycles=12 of mine 'LONGCYCLE' in data\\weapons.kvl counts as 9: its pictures end in one digit");
    TGameObject& m = Lay(w);
    std::set<std::string> names;
    for (int frame = 0; frame < 12; ++frame) {
        w.ProjectileFrame(m);
        names.insert(m.ImageName);
    }
    EXPECT_EQ(names.size(), 9u);
    EXPECT_TRUE(names.count("mine9") && names.count("mine1") && !names.count("mine10"));
    // The plasma mines do not use the picture cycle.
    f.Errors.Clear();
    EXPECT_EQ(Equip(P1(), "PLASMA", 2).MaxCycles, 12);
    EXPECT_TRUE(f.Errors.Reports().empty());

    TWeapon& bare = Equip(P1(), "NONAME");
    TGameObject& n = Lay(bare);
    bare.ProjectileFrame(n);
    bare.ProjectileFrame(n);
    EXPECT_EQ(n.ImageName, "");
}

TEST_F(MinesTest, ThePlasmaMineSpinsByItsCycleSpeed) {
    TWeapon& w = Equip(P1(), "PLASMA");
    TGameObject& m = Lay(w);
    std::vector<int32_t> spin;
    for (int frame = 0; frame < 38; ++frame) {
        w.ProjectileFrame(m);
        spin.push_back(w.Step);
        EXPECT_DOUBLE_EQ(m.Heading, w.Step / DegreesPerUnit);
    }
    std::vector<int32_t> expected;
    for (int32_t a = 11; a <= 351; a += 10) {
        expected.push_back(a);
    }
    expected.insert(expected.end(), {0, 10, 20});
    EXPECT_EQ(spin, expected);
    // Degrading fades it as the single shot fades.
    TWeapon& fading = Equip(P1(), "FADING", 2);
    TGameObject& f2 = Lay(fading);
    f2.FrameCount = 50;
    fading.ProjectileFrame(f2);
    EXPECT_EQ(f2.Opacity, 115);
}

TEST_F(MinesTest, PlasmaMinesGoAheadOrBehindAndPullOnceTheirDelayIsOver) {
    TGameObject& s = P1();
    s.Heading = 10;
    TWeapon& ahead = Equip(s, "PLASMA");
    TWeapon& behind = Equip(s, "PLASMA_AFT", 2);
    TGameObject& a = Lay(ahead);
    TGameObject& b = Lay(behind);
    EXPECT_EQ(a.Heading, 10);
    EXPECT_EQ(b.Heading, 138) << "10 - 127.5 + 255 = 137.5, to even";
    EXPECT_EQ(a.GravityForce, 50);
    EXPECT_EQ(b.GravityForce, 4);
    EXPECT_EQ(a.SpawnDelay, 5);
    Battle().RemoveObject(Index(b));
    // Something 50 pixels away is left alone until the mine's delay is over.
    TGameObject& rock = Add("rock", Kind::Projectile, 150, 300);
    rock.Lifetime = 1000;
    rock.OnHit = THitHook::ProjectileHit(*P2().Weapon1);
    a.X = 100;
    a.Y = 300;
    s.X = 100;
    s.Y = 500;
    std::vector<bool> pulled;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        pulled.push_back(rock.VX < 0);
    }
    EXPECT_EQ(pulled, (std::vector<bool>{false, false, false, false, false, true, true, true}));
    EXPECT_EQ(typeid(ahead), typeid(TPlasmaMine));
    EXPECT_TRUE(ahead.ReleaseAction && ahead.HasActiveFrame && ahead.OnActiveFrame == nullptr);
    // The gravity mine is a plasma mine.
    TGameObject& layer = Add("ship3", Kind::Ship, 400, 100, 1);
    int slot = 1;
    for (const char* name : {"GRAV", "GRAVITON"}) {
        TWeapon& g = Equip(layer, name, slot++);
        EXPECT_EQ(typeid(g), typeid(TGravMine)) << name;
        EXPECT_TRUE(g.ReleaseAction && g.HasActiveFrame) << name;
        EXPECT_EQ(g.OnActiveFrame, nullptr) << name;
        EXPECT_EQ(Lay(g).GravityForce, 4) << name;
    }
}

TEST_F(MinesTest, TheComputerLaysAMineOnlyAtAShotAndAGravityMineOnlyWhenFast) {
    TGameObject& s = P1();
    TWeapon& mine = Equip(s, "MINE");
    TGameObject& shot = Add("shot", Kind::Projectile, 100, 400);
    struct Case {
        const char* name;
        TGameObject* target;
        double bearing, distance;
        bool active;
        int32_t draw;
        bool wants;
    };
    const Case cases[] = {
        {"a shot behind, in reach", &shot, 180, 100, false, 49, true},
        {"the chance fails", &shot, 180, 100, false, 50, false},
        {"a ship is no reason", &P2(), 180, 100, false, 0, false},
        {"out of reach", &shot, 180, 601, false, 0, false},
        {"out of the arc", &shot, 0, 100, false, 0, false},
        {"while active", &shot, 180, 100, true, 0, false},
        {"no target", nullptr, 180, 100, false, 0, false},
    };
    for (const Case& c : cases) {
        mine.Active = c.active;
        NextDraws({{100, c.draw}});
        Rng expected = Probe();
        expected.Random(100);
        EXPECT_EQ(mine.WantsToFire(c.target, c.bearing, c.distance), c.wants) << c.name;
        EXPECT_EQ(Probe().Next(), expected.Next()) << c.name << ": one number drawn";
    }
    mine.Active = false;
    TWeapon& grav = Equip(s, "GRAV", 2);
    struct Fast {
        double vx, vy;
        bool wants;
    };
    // MaxSpeed is 3: the signed sum must be above it.
    for (const Fast& c : {Fast{2, 2, true}, Fast{3, 0, false}, Fast{-3, -3, false}, Fast{0, 3.5, true}}) {
        s.VX = c.vx;
        s.VY = c.vy;
        Rng expected = Probe();
        expected.Random(100);
        EXPECT_EQ(grav.WantsToFire(&P2(), 180, 100), c.wants) << c.vx << " " << c.vy;
        EXPECT_EQ(Probe().Next(), expected.Next());
    }
}

} // namespace
} // namespace zt::test
