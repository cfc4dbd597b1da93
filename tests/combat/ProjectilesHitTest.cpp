// The special missiles' hits: the disabler's stun, the inhibitor's stop and engine lock, the
// deenergizer's drain; who is spared as a friend; the duel with another shot; the explosion and its
// sound.

#include "tests/combat/ClassFixture.h"

namespace zt::test {
namespace {

class ProjectilesHitTest : public ClassFixture {
protected:
    void SetUp() override {
        ClassFixture::SetUp();
        std::string text;
        for (const char* keyword : {"DISABLER", "INHIBITOR_MISSILE", "DEENERGIZER"}) {
            text += std::string("[") + keyword + "]\nClass=" + keyword +
                    "\nSecondDamage=30\nPrimalDamage=4\nHitPoints=1\nProjectileSpeed=5\nLifeSpan=100\n"
                    "ImageName=bolt\nExplName=blast_\nAnimationFrames=3\nHitSound=boom\n";
            text += std::string("[") + keyword + "_FRIENDLESS]\nClass=" + keyword +
                    "\nSecondDamage=30\nLifeSpan=100\nAttackFriendly=0\nImageName=bolt\n";
        }
        text += "[GUN]\nClass=GENERIC_WEAPON\nPrimalDamage=1\nHitPoints=1\nLifeSpan=100\nImageName=bolt\n";
        Weapons(text);
        Battle().Lock1 = Battle().Lock2 = false;
    }

    // A fresh shot of w, fired now.
    TGameObject& Shot(TWeapon& w) {
        w.ReloadCounter = w.ReloadTime;
        const size_t before = Shots(w).size();
        w.Fire(0);
        EXPECT_EQ(Shots(w).size(), before + 1);
        return *Shots(w).back();
    }
};

TEST_F(ProjectilesHitTest, TwoDisablerHitsStunForTheirSumAndDoNoDamage) {
    TWeapon& w = Equip(P1(), "DISABLER");
    TGameObject& t = P2();
    const double structure = t.Structure;
    t.FrameCount = 7;
    t.VX = 2;
    Played();
    for (int i = 0; i < 2; ++i) {
        TGameObject& p = Shot(w);
        w.ProjectileHit(p, &t);
        EXPECT_TRUE(p.Expired);
        EXPECT_EQ(p.ImageName, "blast_1");
    }
    EXPECT_EQ(t.StunFrames, 60);
    EXPECT_EQ(t.FrameCount, 0) << "its warm-up starts again";
    EXPECT_EQ(t.Structure, structure);
    EXPECT_EQ(t.VX, 2) << "no impulse";
    EXPECT_EQ(Played(), (std::vector<std::string>{"boom", "boom"}));
}

TEST_F(ProjectilesHitTest, TheInhibitorStopsAShipDeadAndLocksItsEngine) {
    TWeapon& w = Equip(P1(), "INHIBITOR_MISSILE");
    TGameObject& t = P2();
    t.VX = -3;
    t.VY = 1;
    t.FrameCount = 40;
    const double structure = t.Structure;
    w.Active = true;
    Played();
    TGameObject& p = Shot(w);
    w.ProjectileHit(p, &t);
    EXPECT_EQ(t.VX, 0);
    EXPECT_EQ(t.VY, 0);
    EXPECT_EQ(t.EngineLock, 30);
    EXPECT_EQ(t.FrameCount, 0);
    EXPECT_EQ(t.Structure, structure);
    EXPECT_FALSE(w.Active);
    EXPECT_EQ(p.ImageName, "blast_1");
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
    // The engine stays off while the warm-up count is below the lock.
    Step();
    EXPECT_EQ(t.FrameCount, 1);
}

TEST_F(ProjectilesHitTest, ADeenergizerTakesEnergyDownToNothing) {
    TWeapon& w = Equip(P1(), "DEENERGIZER");
    w.SecondDamage = 50;
    TGameObject& t = P2();
    t.Energy = 20;
    TGameObject& p = Shot(w);
    w.ProjectileHit(p, &t);
    EXPECT_EQ(t.Energy, 0);
    t.Energy = 70;
    w.ProjectileHit(Shot(w), &t);
    EXPECT_EQ(t.Energy, 20);
    // A shot is not drained.
    TWeapon& gun = Equip(P2(), "GUN", 2);
    TGameObject& bullet = Shot(gun);
    bullet.Energy = 5;
    w.ProjectileHit(Shot(w), &bullet);
    EXPECT_EQ(bullet.Energy, 5);
}

TEST_F(ProjectilesHitTest, OnlyTheDisablerSparesAFriendWithAttackFriendlyOff) {
    struct Case {
        const char* name;
        bool stunned, stopped, drained;
    };
    for (const Case& c : {Case{"DISABLER_FRIENDLESS", false, false, false},
                          Case{"INHIBITOR_MISSILE_FRIENDLESS", false, true, false},
                          Case{"DEENERGIZER_FRIENDLESS", false, false, true}}) {
        TGameObject& friendly = Add("ship3", Kind::Ship, 300, 300, 1);
        friendly.VX = 2;
        friendly.Energy = 40;
        TWeapon& w = Equip(P1(), c.name);
        TGameObject& p = Shot(w);
        w.ProjectileHit(p, &friendly);
        EXPECT_EQ(friendly.StunFrames > 0, c.stunned) << c.name;
        EXPECT_EQ(friendly.VX == 0, c.stopped) << c.name;
        EXPECT_EQ(friendly.Energy < 40, c.drained) << c.name;
        EXPECT_EQ(p.Expired, c.stopped || c.drained) << c.name << ": a friend it spares is passed";
        Battle().RemoveObject(Index(friendly));
        ClearShots(w);
    }
}

TEST_F(ProjectilesHitTest, ADisablerMeetingAShotOnlyFightsTheDuel) {
    TWeapon& w = Equip(P1(), "DISABLER");
    TWeapon& gun = Equip(P2(), "GUN", 2);
    TGameObject& p = Shot(w);
    p.Structure = 5;
    TGameObject& bullet = Shot(gun);
    w.ProjectileHit(p, &bullet);
    EXPECT_EQ(p.Structure, 4);
    EXPECT_EQ(bullet.Structure, -3);
    EXPECT_EQ(bullet.FrameCount, bullet.Lifetime) << "its life ends";
    EXPECT_FALSE(p.Expired) << "it keeps structure and flies on";
    EXPECT_EQ(bullet.StunFrames, 0);
}

// Only a missile that loses its duel acts on the other shot: that one's age starts again, so a shot
// the duel has just ended lives on.
TEST_F(ProjectilesHitTest, TheInhibitorsDuel) {
    TWeapon& w = Equip(P1(), "INHIBITOR_MISSILE");
    TWeapon& gun = Equip(P2(), "GUN", 2);
    {
        TGameObject& p = Shot(w);
        p.Structure = 5;
        TGameObject& bullet = Shot(gun);
        bullet.FrameCount = 9;
        w.ProjectileHit(p, &bullet);
        EXPECT_FALSE(p.Expired) << "the missile won and flies on";
        EXPECT_EQ(bullet.FrameCount, bullet.Lifetime);
        EXPECT_EQ(bullet.EngineLock, 0);
        ClearShots(w);
        ClearShots(gun);
    }
    TGameObject& p = Shot(w);
    TGameObject& bullet = Shot(gun);
    bullet.X = 400; // out of everyone's way
    bullet.Y = 100;
    bullet.FrameCount = 9;
    w.ProjectileHit(p, &bullet);
    EXPECT_TRUE(p.Expired);
    EXPECT_LE(bullet.Structure, 0);
    EXPECT_EQ(bullet.FrameCount, 0) << "ended by the duel, started again";
    EXPECT_EQ(bullet.EngineLock, 30);
    Step();
    EXPECT_FALSE(bullet.Expired) << "it lives on";
}

TEST_F(ProjectilesHitTest, AtTheEndOfItsLifeTheInhibitorExplodesSilentlyTheDisablerAsItsDataSays) {
    TWeapon& inhibitor = Equip(P1(), "INHIBITOR_MISSILE");
    TWeapon& disabler = Equip(P1(), "DISABLER", 2);
    TGameObject& a = Shot(inhibitor);
    TGameObject& b = Shot(disabler);
    Played();
    inhibitor.ProjectileHit(a, nullptr);
    disabler.ProjectileHit(b, nullptr);
    EXPECT_TRUE(a.Expired && b.Expired);
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"}) << "only the disabler's";
    // With DetOnTarg the disabler vanishes instead.
    disabler.DetOnTarg = true;
    TGameObject& c = Shot(disabler);
    disabler.ProjectileHit(c, nullptr);
    EXPECT_TRUE(c.RemoveNow);
    EXPECT_FALSE(c.Expired);
    EXPECT_TRUE(Played().empty());
    // The explosion runs its frames and ends; there is no single picture for no frames.
    std::vector<std::string> pictures{a.ImageName};
    for (int i = 0; i < 3; ++i) {
        inhibitor.ProjectileHit(a, nullptr);
        pictures.push_back(a.ImageName);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"blast_1", "blast_2", "blast_3", "blast_3"}));
    EXPECT_TRUE(a.RemoveNow);
    inhibitor.AnimationFrames = 0;
    TGameObject& d = Shot(inhibitor);
    inhibitor.ProjectileHit(d, &P2());
    EXPECT_EQ(d.ImageName, "bolt");
    EXPECT_TRUE(d.RemoveNow);
}

} // namespace
} // namespace zt::test
