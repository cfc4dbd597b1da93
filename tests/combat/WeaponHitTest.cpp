// What the single shot's projectiles do when they hit and as they fly: the explosion in frames, the
// single picture, the silent end, the shockwave's rings, the duel of two shots, friends passing; the
// shared animation step, the spin and the fading.

#include "tests/combat/WeaponFixture.h"

#include "game/core/basics.h"
#include "platform/RecordingCanvas.h"

namespace zt::test {
namespace {

class WeaponHitTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        Weapons("[GUN]\nPrimalDamage=5\nProjectileSpeed=5\nLifeSpan=100\nImageName=bolt\nExplName=blast_\n"
                "AnimationFrames=3\nHitSound=boom\n"
                "[SPARK]\nPrimalDamage=5\nLifeSpan=3\nImageName=bolt\nExplName=blast_2\nHitSound=boom\n"
                "[WAVE]\nPrimalDamage=1\nLifeSpan=100\nImageName=bolt\nCreateShockwave=1\nAnimationFrames=5\n"
                "BeamColor=clAqua\n"
                "[ORB]\nLifeSpan=100\nImageName=orb\nAnimated=1\nMaxCycles=4\n");
        Battle().Lock1 = Battle().Lock2 = false;
        TGameObject& t = P2();
        t.MaxStructure = 0; // no crew lost: the structure tells the damage
        t.Structure = 50;
    }

    // A shot of w at (x, y), at rest, of the age given.
    TGameObject& ShotAt(TWeapon& w, double x, double y, int32_t age = 20) {
        w.ProjectileSpeed = 0;
        w.ReloadCounter = w.ReloadTime;
        const size_t before = Shots(w).size();
        w.Fire(0);
        EXPECT_EQ(Shots(w).size(), before + 1);
        TGameObject& p = *Shots(w).back();
        p.X = x;
        p.Y = y;
        p.FrameCount = age;
        return p;
    }
};

TEST_F(WeaponHitTest, AHitExplodesInItsFramesAndIsRemoved) {
    TWeapon& w = Arm(P1(), "GUN");
    TGameObject& p = ShotAt(w, 700, 300); // on the second flagship
    Played();
    Step();
    EXPECT_EQ(P2().Structure, 45);
    EXPECT_TRUE(p.Expired);
    EXPECT_EQ(p.ImageName, "blast_1");
    EXPECT_EQ(p.FrameCount, 100);
    EXPECT_EQ(p.VX, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
    P2().Y = 500; // out of the way: each contact would show one more frame
    std::vector<std::string> frames;
    for (int i = 0; i < 2; ++i) {
        Step();
        frames.push_back(p.ImageName);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"blast_2", "blast_3"}));
    EXPECT_TRUE(w.Active);
    Step();
    EXPECT_TRUE(p.RemoveNow);
    EXPECT_FALSE(w.Active);
    Step();
    EXPECT_TRUE(Shots(w).empty());
    EXPECT_EQ(P2().Structure, 45) << "an exploding shot does no more damage";
    EXPECT_TRUE(Played().empty());
}

TEST_F(WeaponHitTest, WithoutFramesTheSinglePictureShowsOnce) {
    TWeapon& w = Arm(P1(), "SPARK");
    TGameObject& p = ShotAt(w, 700, 300, 0);
    Step();
    EXPECT_EQ(p.ImageName, "blast_2");
    EXPECT_TRUE(p.RemoveNow);
    EXPECT_EQ(P2().Structure, 45);
    Step();
    EXPECT_TRUE(Shots(w).empty());
}

TEST_F(WeaponHitTest, AtTheEndOfItsLifeAShotExplodesOrWithDetOnTargVanishesSilently) {
    for (bool silent : {false, true}) {
        TWeapon& w = Arm(P1(), "SPARK");
        w.DetOnTarg = silent;
        TGameObject& p = ShotAt(w, 400, 100, 0);
        Played();
        Step(3);
        EXPECT_FALSE(p.Expired) << "alive for its lifetime of 3";
        Step();
        EXPECT_EQ(p.Expired, !silent);
        EXPECT_EQ(p.ImageName, silent ? "bolt" : "blast_2");
        EXPECT_TRUE(p.RemoveNow);
        EXPECT_EQ(Played(), silent ? std::vector<std::string>{} : std::vector<std::string>{"boom"});
        Step();
        EXPECT_TRUE(Shots(w).empty());
    }
    // A silent shot that hits explodes as any other.
    TWeapon& w = Arm(P1(), "SPARK");
    w.DetOnTarg = true;
    TGameObject& p = ShotAt(w, 700, 300, 0);
    Played();
    Step();
    EXPECT_TRUE(p.Expired);
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
}

TEST_F(WeaponHitTest, AShockwaveSpreadsGrowingRingsThatHitEverything) {
    TWeapon& w = Arm(P1(), "WAVE");
    TGameObject& p = ShotAt(w, 700, 300);
    P1().Structure = 100;
    P1().MaxStructure = 0;
    std::vector<int32_t> radii;
    for (int frame = 0; frame < 6; ++frame) {
        f.Canvas.Clear();
        Battle().Update(); // the rings are drawn during the step
        const int32_t zoom = Battle().Zoom;
        for (int32_t r = 4; r <= 40; r += 4) {
            RecordingCanvas expected;
            DrawRings(expected, {700, 300}, 0xFFFF00, 2 * r * zoom, zoom, true);
            if (f.Canvas.Calls().size() == expected.Calls().size() && !expected.Calls().empty() &&
                f.Canvas.Calls().front().ToString() == expected.Calls().front().ToString()) {
                radii.push_back(r);
            }
        }
        Battle().Draw();
        if (frame == 0) {
            EXPECT_EQ(p.Opacity, 0);
            P2().Y = 310; // no longer touching, still within the later rings
        }
    }
    EXPECT_EQ(radii, (std::vector<int32_t>{4, 8, 12, 16, 20}));
    EXPECT_TRUE(p.RemoveNow || Shots(w).empty());
    // The contact, the first ring, and the rings of 12, 16 and 20 that reach 10 pixels off.
    EXPECT_EQ(P2().Structure, 45);
    EXPECT_EQ(P1().Structure, 100) << "the firing ship was out of reach";
}

TEST_F(WeaponHitTest, TwoShotsDuelAndTheStrongerFliesOn) {
    struct Case {
        const char* name;
        int32_t mine, theirs; // hit points; both do 2
        bool mineFliesOn, theirsEnds;
    };
    const Case cases[] = {
        {"equal: both end", 2, 2, false, true},
        {"the stronger flies on", 5, 2, true, true},
        {"the weaker ends, the other keeps 3", 2, 5, false, false},
        {"no hit points: both end", 0, 0, false, true},
    };
    for (const Case& c : cases) {
        TWeapon& mine = Arm(P1(), "GUN");
        TWeapon& theirs = Arm(P2(), "GUN");
        TGameObject& a = ShotAt(mine, 400, 100);
        TGameObject& b = ShotAt(theirs, 400, 100);
        a.Structure = c.mine;
        a.PrimalDamage = 2;
        b.Structure = c.theirs;
        b.PrimalDamage = 2;
        b.Lifetime = 100;
        Step();
        EXPECT_EQ(a.Structure, c.mine - 2) << c.name;
        EXPECT_EQ(b.Structure, c.theirs - 2) << c.name;
        EXPECT_EQ(!a.Expired, c.mineFliesOn) << c.name;
        EXPECT_EQ(b.FrameCount >= b.Lifetime, c.theirsEnds) << c.name << ": its life ends at the next step";
        for (TWeapon* w : {&mine, &theirs}) {
            for (TGameObject* s : Shots(*w)) {
                Battle().RemoveObject(Index(*s));
            }
        }
    }
}

TEST_F(WeaponHitTest, FriendsPassUnlessTheWeaponAttacksThem) {
    for (bool attack : {false, true}) {
        TGameObject& friendShip = Add(attack ? "friend2" : "friend1", Kind::Ship, 400, 500, 1);
        friendShip.Structure = 30;
        TWeapon& w = Arm(P1(), "GUN");
        w.AttackFriendly = attack;
        TGameObject& p = ShotAt(w, 400, 500);
        Step();
        EXPECT_EQ(p.Expired, attack);
        EXPECT_EQ(friendShip.Structure, attack ? 25 : 30);
        friendShip.X = 100; // out of the way
        friendShip.Y = 100;
        for (TGameObject* s : Shots(w)) {
            Battle().RemoveObject(Index(*s));
        }
    }
}

TEST_F(WeaponHitTest, AnimatedShotsShareTheWeaponsStep) {
    TWeapon& w = Arm(P1(), "ORB");
    TGameObject& first = ShotAt(w, 400, 100);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(first.ImageName);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"orb_2", "orb_3", "orb_4", "orb_1", "orb_2"}));
    // A second shot in flight: each advances the one step by one per frame.
    TGameObject& second = ShotAt(w, 500, 100);
    Step();
    EXPECT_EQ(first.ImageName, "orb_3");
    EXPECT_EQ(second.ImageName, "orb_4");
    Step();
    EXPECT_EQ(first.ImageName, "orb_1");
    EXPECT_EQ(second.ImageName, "orb_2");
}

TEST_F(WeaponHitTest, ShotsSpinAndFade) {
    TWeapon& w = Arm(P1(), "ORB");
    w.Animated = false;
    TGameObject& p = ShotAt(w, 400, 100);
    w.Rotating = true;
    w.RotAngle = 10;
    p.Heading = 250;
    w.ProjectileFrame(p);
    EXPECT_EQ(p.Heading, 5) << "less 255 once";
    w.Rotating = false;
    w.Degrading = true;
    struct Case {
        int32_t age;
        int32_t opacity;
    };
    for (const Case& c : {Case{0, 230}, Case{50, 115}, Case{100, 0}}) {
        p.FrameCount = c.age;
        w.ProjectileFrame(p);
        EXPECT_EQ(p.Opacity, c.opacity) << c.age;
    }
    w.LifeSpan = 0; // nothing to fade over
    p.Opacity = 77;
    w.ProjectileFrame(p);
    EXPECT_EQ(p.Opacity, 77);
    // An exploding shot is left alone.
    w.LifeSpan = 100;
    w.Animated = true;
    p.Expired = true;
    w.ProjectileFrame(p);
    EXPECT_EQ(p.Opacity, 77);
    EXPECT_EQ(p.ImageName, "orb");
}

TEST_F(WeaponHitTest, LongExplosionsAreCutAndReportedOnce) {
    Weapons("[LONG]\nAnimationFrames=2147483647\n");
    auto battle = Build();
    TGameObject& ship = *battle->Objects.Find("player1ship");
    f.Errors.Clear();
    TWeapon a(*battle, ship, "player1ship", "LONG");
    TWeapon b(*battle, ship, "player1ship", "LONG");
    EXPECT_EQ(a.AnimationFrames, MaxAnimationFrames);
    EXPECT_EQ(b.AnimationFrames, MaxAnimationFrames);
    EXPECT_EQ(f.Errors.Reports(),
              std::vector<std::string>{
                  "AnimationFrames=2147483647 of weapon 'LONG' in data\\weapons.kvl is cut to 1000"});
}

} // namespace
} // namespace zt::test
