// The rings frame by frame: which kinds and sides each ring reaches, how many frames it acts for and
// how far its last effect reaches, its end action, and its refusals.

#include "tests/combat/DeviceFixture.h"

#include "game/combat/weapons/Rings.h"

#include <functional>
#include <map>
#include <set>

namespace zt::test {
namespace {

class RingsTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        const std::string ring = "ProjectileSpeed=1\nLifeSpan=21\nEnergyUsage=10\nPrimalDamage=5\n"
                                 "FireImageCounter=6\nFireSound=zap\n";
        Weapons("[SHOCK]\nClass=SHOCKWAVE\n" + ring + "[MIRROR]\nClass=MIRROR\n" + ring +
                "[REPULSE]\nClass=REPULSER\n" + ring + "[IONIC]\nClass=IONIC_WAVE\n" + ring +
                "[RAGE]\nClass=RAGE\n" + ring);
        Place();
    }

    // Everything a ring might reach, all within 6 pixels of the ship.
    // Keys start with prefix, so that each ring can have a crowd of its own.
    std::map<std::string, TGameObject*> Crowd(const std::string& prefix) {
        struct Member {
            const char* name;
            uint8_t kind;
            uint8_t side;
            double x, y;
        };
        const Member members[] = {
            {"own shot", Kind::Projectile, 1, 406, 300},
            {"enemy shot", Kind::Projectile, 2, 394, 300},
            {"unpulled shot", Kind::Projectile, 2, 400, 306},
            {"enemy ship", Kind::Ship, 2, 400, 294},
            {"friend ship", Kind::Ship, 1, 404, 304},
            {"wreck", Kind::Ship, 2, 396, 296},
            {"starbase", Kind::Ship, 2, 404, 296},
            {"asteroid", Kind::Asteroid, 0, 396, 304},
            {"planet", Kind::Planet, 0, 405, 300},
        };
        std::map<std::string, TGameObject*> crowd;
        for (const Member& m : members) {
            TGameObject& o = Add(prefix + m.name, m.kind, m.x, m.y, m.side);
            o.Structure = o.MaxStructure = 50;
            o.Lifetime = 77;
            o.FrameCount = 9;
            o.Heading = 10;
            crowd[m.name] = &o;
        }
        crowd["unpulled shot"]->GravityAffected = false;
        crowd["asteroid"]->GravityAffected = false; // as every asteroid of a battle
        crowd["wreck"]->Destroyed = true;
        crowd["starbase"]->Starbase = true;
        return crowd;
    }
};

TEST_F(RingsTest, EachRingReachesTheKindsAndSidesOfItsTable) {
    using Mark = std::function<bool(const TGameObject&)>;
    struct Row {
        const char* ring;
        Mark affected;
        std::set<std::string> expected;
    };
    const Row rows[] = {
        {"SHOCK",
         [](const TGameObject& o) { return o.FrameCount == 77; },
         {"own shot", "enemy shot", "unpulled shot"}},
        {"MIRROR",
         [](const TGameObject& o) { return o.Side == 1 && o.Kind == Kind::Projectile && o.Heading != 10; },
         {"enemy shot", "unpulled shot"}},
        {"REPULSE",
         [](const TGameObject& o) { return o.ForcedSpin == 5; },
         {"own shot", "enemy shot", "enemy ship", "friend ship", "wreck"}},
        {"IONIC",
         [](const TGameObject& o) { return o.StunFrames == 5 && o.FrameCount == 0; },
         {"enemy ship", "wreck", "starbase"}},
        {"RAGE",
         [](const TGameObject& o) { return o.Structure < 50; },
         {"own shot", "enemy shot", "unpulled shot", "enemy ship", "friend ship", "wreck", "starbase"}},
    };
    std::map<std::string, TGameObject*> last;
    for (const Row& row : rows) {
        for (auto& [name, o] : last) {
            o->X = 700; // the last ring's crowd, out of the way
            o->Y = 100;
        }
        std::map<std::string, TGameObject*> crowd = Crowd(row.ring);
        last = crowd;
        TGameObject& s = P1();
        s.Energy = 50;
        s.Structure = s.MaxStructure = 50;
        TWeapon& w = Equip(s, row.ring);
        w.Fire(0);
        Frame(w, 30);
        EXPECT_FALSE(w.Active) << row.ring;
        std::set<std::string> affected;
        for (const auto& [name, o] : crowd) {
            if (row.affected(*o)) {
                affected.insert(name);
            }
        }
        EXPECT_EQ(affected, row.expected) << row.ring;
    }
}

TEST_F(RingsTest, ARingActsForCeilOfLMinusOneOverItsGrowthAndEndsTheFrameAfter) {
    struct Case {
        const char* ring;
        int32_t lifeSpan;
        int frames; // frames acting
    };
    const Case cases[] = {
        {"SHOCK", 1, 0}, {"SHOCK", 0, 0}, {"SHOCK", 2, 1},  {"SHOCK", 5, 2},
        {"SHOCK", 6, 3}, {"IONIC", 9, 2}, {"IONIC", 10, 3}, {"MIRROR", 5, 1},
    };
    for (const Case& c : cases) {
        P1().Energy = 50;
        TWeapon& w = Equip(P1(), c.ring);
        w.LifeSpan = c.lifeSpan;
        w.Fire(0);
        int acted = 0; // its first ring, black, is not drawn: count the steps
        int calls = 0;
        while (w.Active && calls < 100) {
            const int32_t step = w.Step;
            Frame(w);
            ++calls;
            acted += w.Step != step ? 1 : 0;
        }
        EXPECT_EQ(acted, c.frames) << c.ring << " " << c.lifeSpan;
        EXPECT_EQ(calls, c.frames + 1) << c.ring << " " << c.lifeSpan;
    }
}

TEST_F(RingsTest, TheEffectReachesOneGrowthStepBeyondTheRingDrawn) {
    TWeapon& w = Equip(P1(), "SHOCK");
    w.LifeSpan = 5; // acts twice: radius 3, then 5
    TGameObject& in = Add("in", Kind::Projectile, 400, 295, 2);
    TGameObject& out = Add("out", Kind::Projectile, 400, 294, 2);
    in.Lifetime = out.Lifetime = 77;
    w.Fire(0);
    Quiet();
    Frame(w);
    // Diameter 2 x step 1: one black ring, not drawn.
    EXPECT_EQ(f.Canvas.Count("Ellipse"), 0u);
    Frame(w);
    EXPECT_EQ(f.Canvas.Count("Ellipse"), 1u) << "diameter 6: the black ring skipped, one inside";
    Frame(w, 3);
    EXPECT_EQ(in.FrameCount, 77);
    EXPECT_EQ(out.FrameCount, 0);
}

TEST_F(RingsTest, TheShockRingLowersTheShieldAndTheRageRingKillsItsShipWhenTheyEnd) {
    TGameObject& s = P1();
    s.ShieldOn = true;
    s.ShieldMode = 1;
    TWeapon& shock = Equip(s, "SHOCK");
    shock.Fire(0);
    EXPECT_EQ(s.FiringFrames, 6);
    Frame(shock, 10);
    EXPECT_TRUE(s.ShieldOn) << "until it ends";
    Frame(shock, 1);
    EXPECT_FALSE(s.ShieldOn);
    EXPECT_EQ(s.ShieldMode, 0);

    TWeapon& rage = Equip(s, "RAGE");
    s.Structure = 50;
    rage.Fire(0);
    s.VX = 2;
    s.VY = -1;
    Frame(rage);
    EXPECT_EQ(s.VX, 0) << "the ship stands still";
    EXPECT_EQ(s.VY, 0);
    Frame(rage, 4);
    EXPECT_EQ(s.Structure, 50);
    EXPECT_TRUE(rage.Active);
    Frame(rage);
    EXPECT_FALSE(rage.Active);
    EXPECT_EQ(s.Structure, 0) << "it dies with its ring";
}

TEST_F(RingsTest, ARingRefusesSilentlyWhileRunningOrUnpaidAndFollowsTheLastAtOnce) {
    TGameObject& s = P1();
    TWeapon& w = Equip(s, "MIRROR");
    s.Energy = 9;
    Quiet();
    w.Fire(0);
    EXPECT_FALSE(w.Active);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(s.FiringFrames, 0);
    s.Energy = 50;
    w.Fire(0);
    EXPECT_EQ(s.Energy, 40);
    Frame(w);
    const int32_t step = w.Step;
    w.Fire(0);
    EXPECT_EQ(s.Energy, 40) << "running: nothing";
    EXPECT_EQ(w.Step, step);
    Frame(w, 5);
    EXPECT_FALSE(w.Active);
    w.Fire(0);
    EXPECT_TRUE(w.Active) << "no reload test";
    EXPECT_EQ(s.Energy, 30);
}

} // namespace
} // namespace zt::test
