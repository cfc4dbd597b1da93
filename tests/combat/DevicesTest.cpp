// The devices frame by frame: the disguise and jump fades, the two shields, the booster and the full
// stop, the crew and hull devices with their refusals, and the computer's fire tests of the devices and
// rings with the random numbers each draws.

#include "tests/combat/DeviceFixture.h"

#include "game/combat/weapons/Devices.h"
#include "game/combat/weapons/Rings.h"

#include <functional>

namespace zt::test {
namespace {

class DevicesTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Weapons(
            "[MASK]\nClass=MIMIC\nEnergyUsage=5\nReloadTime=20\nFireSound=zap\nHitSound=boom\n"
            "[CLOAK]\nClass=CLOAK\nEnergyUsage=5\nReloadTime=20\nFireSound=zap\nHitSound=boom\n"
            "[GUN]\nClass=GENERIC_WEAPON\nReloadTime=5\n"
            "[JUMP]\nClass=TELEPORTER\nEnergyUsage=10\nReloadTime=30\nFireSound=zap\n"
            "[VELOR]\nClass=VELOR_SHIELD\nEnergyUsage=8\nLifeSpan=60\nProjectileSpeed=2\nReloadTime=90\n"
            "AIFireChance=30\nFireSound=zap\n"
            "[GREEN]\nClass=GREEN_SHIELD\nEnergyUsage=5\nFireSound=zap\nHitSound=boom\n"
            "[BOOST]\nClass=BOOSTER\nEnergyUsage=3\nAIFireChance=20\nFireSound=zap\n"
            "[STOP]\nClass=STOPER\nEnergyUsage=4\nReloadTime=10\nFireSound=zap\n"
            "[REVIVE]\nClass=REVIVER\nPrimalDamage=3\nEnergyUsage=5\nReloadTime=10\nFireSound=zap\n"
            "[REPAIR]\nClass=REPAIR\nPrimalDamage=3\nEnergyUsage=5\nReloadTime=10\nFireSound=zap\n"
            "[RECYCLE]\nClass=RECYCLE\nPrimalDamage=2\nEnergyUsage=10\nReloadTime=10\nAIFireChance=5\n"
            "FireSound=zap\n"
            "[BOARD]\nClass=TRANSPORTER\nPrimalDamage=2\nProjectileSpeed=100\nEnergyUsage=3\nReloadTime=10\n"
            "TransportType=1\nFireSound=zap\n"
            "[SHOCK]\nClass=SHOCKWAVE\nProjectileSpeed=1\nLifeSpan=60\nAIFireChance=30\n"
            "[MIRROR]\nClass=MIRROR\nProjectileSpeed=1\nLifeSpan=60\nAIFireChance=30\n"
            "[REPULSE]\nClass=REPULSER\nProjectileSpeed=1\nLifeSpan=60\nAIFireChance=30\n"
            "[IONIC]\nClass=IONIC_WAVE\nProjectileSpeed=1\nLifeSpan=60\nAIFireChance=30\n"
            "[RAGE]\nClass=RAGE\nProjectileSpeed=1\nLifeSpan=60\nAIFireChance=30\n");
        Place();
    }

    // The ship's opacity after each of frames hook calls, with the frame (from 1) at which its picture
    // changed and at which its cloaked flag changed.
    struct Fade {
        std::vector<int32_t> opacity;
        int pictureChanged = 0;
        int cloakChanged = 0;
    };
    Fade Run(TWeapon& w, int frames, TWeapon* held = nullptr) {
        TGameObject& s = P1();
        Fade fade;
        for (int i = 1; i <= frames; ++i) {
            const std::string picture = s.ImageName;
            const bool cloaked = s.Cloaked;
            if (held != nullptr) {
                held->ReloadCounter = 7;
            }
            Frame(w);
            if (held != nullptr) {
                EXPECT_EQ(held->ReloadCounter, held->IsStealth ? 7 : 0) << "frame " << i;
            }
            fade.opacity.push_back(s.Opacity);
            if (s.ImageName != picture) {
                fade.pictureChanged = i;
            }
            if (s.Cloaked != cloaked) {
                fade.cloakChanged = i;
            }
        }
        return fade;
    }

    static std::vector<int32_t> Ramp(int32_t from, int32_t by, int count) {
        std::vector<int32_t> v;
        for (int i = 0; i < count; ++i) {
            v.push_back(from + by * i);
        }
        return v;
    }
    static std::vector<int32_t> Joined(std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(DevicesTest, TheDisguisesFadeChangeThePictureAtTheTenthStepAndHoldTheOtherWeapon) {
    struct Disguise {
        const char* name;
        const char* picture;
        uint8_t kind;
    };
    // 230 down to 55, the picture with 80, up to 305, then 255.
    const std::vector<int32_t> fade = Joined(Ramp(230, -25, 8), Joined(Ramp(80, 25, 10), {255}));
    for (const Disguise& d : {Disguise{"MASK", "asteroid1", 0}, Disguise{"CLOAK", "player1ship_fr", 1}}) {
        TGameObject& s = P1();
        s.ImageName = "player1ship";
        s.Energy = 50;
        TWeapon& w = Equip(s, d.name);
        TWeapon& gun = Equip(s, "GUN", 2);
        EXPECT_EQ(s.StealthKind, d.kind) << d.name;
        EXPECT_TRUE(w.IsStealth);
        EXPECT_FALSE(w.ReleaseAction);
        Quiet();
        w.Fire(0);
        EXPECT_EQ(s.Energy, 45) << d.name;
        EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
        Fade on = Run(w, 19, &gun);
        EXPECT_EQ(on.opacity, fade) << d.name;
        EXPECT_EQ(on.pictureChanged, 9) << d.name;
        EXPECT_EQ(on.cloakChanged, 9) << d.name;
        EXPECT_EQ(s.ImageName, d.picture);
        EXPECT_TRUE(w.Active);
        EXPECT_EQ(w.Step, 0);
        Run(w, 3, &gun); // raised, it goes on holding the other weapon
        EXPECT_EQ(s.Opacity, 255);

        w.Fire(0);
        EXPECT_TRUE(s.Cloaked) << "not reloaded: nothing";
        w.ReloadCounter = 20;
        w.Fire(0);
        EXPECT_EQ(s.Energy, 45) << "dropping is free";
        EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
        Fade off = Run(w, 19, &gun);
        EXPECT_EQ(off.opacity, fade) << d.name;
        EXPECT_EQ(off.pictureChanged, 9) << d.name;
        EXPECT_EQ(off.cloakChanged, 19) << "cloaked until the last step";
        EXPECT_EQ(s.ImageName, "player1ship");
        EXPECT_FALSE(w.Active);
    }
}

TEST_F(DevicesTest, ADisguiseDoesNotHoldASecondDisguiseAndRefusesWhenItCannotPay) {
    TGameObject& s = P1();
    TWeapon& mask = Equip(s, "MASK");
    TWeapon& cloak = Equip(s, "CLOAK", 2);
    s.Energy = 4;
    Quiet();
    mask.Fire(0);
    EXPECT_FALSE(mask.Active);
    EXPECT_EQ(mask.ReloadCounter, 20) << "a refusal leaves the counter";
    EXPECT_TRUE(Played().empty());
    s.Energy = 5;
    mask.Fire(0);
    Run(mask, 5, &cloak);
}

TEST_F(DevicesTest, TheJumpFadesOutLandsOnTheFirstScreenAndFadesIn) {
    TWeapon& w = Equip(P1(), "JUMP");
    EXPECT_TRUE(w.IsEscapeDevice);
    Battle().Zoom = 3;
    w.Fire(0);
    EXPECT_EQ(P1().Energy, 40);
    NextDraws({{800, 799}, {600, 599}});
    Fade jump = Run(w, 20);
    EXPECT_EQ(jump.opacity, Joined(Ramp(230, -25, 9), Joined(Ramp(55, 25, 10), {255})));
    EXPECT_EQ(P1().X, 799);
    EXPECT_EQ(P1().Y, 599) << "battle coordinates, not scaled by the zoom";
    EXPECT_FALSE(w.Active);
    w.Fire(0);
    EXPECT_FALSE(w.Active) << "not reloaded";
}

TEST_F(DevicesTest, TheGreenShieldRaisesAndLowersItsOverlayAndDropsAtNoEnergy) {
    TGoranShield& g = Equip<TGoranShield>(P1(), "GREEN");
    TGameObject& s = P1();
    EXPECT_EQ(s.OverlayImage, "green_shield");
    EXPECT_TRUE(g.IsToggledShield);
    Quiet();
    g.Fire(0);
    EXPECT_EQ(s.Energy, 45);
    EXPECT_TRUE(s.ShieldOn);
    EXPECT_EQ(s.ShieldMode, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
    std::vector<int32_t> overlay;
    for (int i = 0; i < 21; ++i) {
        Frame(g);
        overlay.push_back(s.OverlayOpacity);
    }
    EXPECT_EQ(overlay, Joined(Ramp(6, 6, 18), {120, 120, 120}));
    EXPECT_TRUE(g.Active);
    g.Fire(0);
    EXPECT_FALSE(s.ShieldOn);
    EXPECT_EQ(s.ShieldMode, 0);
    EXPECT_EQ(s.Energy, 45) << "lowering is free";
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
    overlay.clear();
    for (int i = 0; i < 19; ++i) {
        Frame(g);
        overlay.push_back(s.OverlayOpacity);
    }
    EXPECT_EQ(overlay, Joined(Ramp(114, -6, 18), {0}));
    EXPECT_FALSE(g.Active);

    g.Fire(0);
    s.Energy = 0;
    Battle().Update();
    EXPECT_FALSE(s.ShieldOn) << "the battle step lowers it at no energy";
}

TEST_F(DevicesTest, TheTimedShieldAbsorbsForItsLifeAndIsNeverActive) {
    TWeapon& v = Equip(P1(), "VELOR");
    TGameObject& s = P1();
    s.Organic = true; // the shields always pay with energy
    v.Fire(0);
    EXPECT_EQ(s.Energy, 42);
    EXPECT_TRUE(s.ShieldOn);
    EXPECT_EQ(s.ShieldMode, 2);
    EXPECT_EQ(s.DeviceFrames, 60);
    EXPECT_EQ(s.FiringFrames, 60);
    EXPECT_FALSE(v.Active);
    EXPECT_EQ(v.ReloadCounter, 0);
}

TEST_F(DevicesTest, TheBoosterPaysEachFrameAndAnUnpaidFrameSwitchesItOff) {
    TWeapon& b = Equip(P1(), "BOOST");
    TGameObject& s = P1();
    b.Fire(0);
    EXPECT_TRUE(b.Active);
    EXPECT_EQ(s.Energy, 50) << "switching on is free";
    Frame(b);
    EXPECT_EQ(s.Energy, 47);
    EXPECT_EQ(s.FreeSpeedFrames, 2);
    s.Energy = 2;
    Frame(b);
    EXPECT_FALSE(b.Active);
    EXPECT_EQ(s.Energy, 2);
    EXPECT_EQ(s.FreeSpeedFrames, 0);
    b.Fire(0);
    EXPECT_FALSE(b.Active) << "rule E refuses";
    s.Energy = 10;
    b.Fire(0);
    Frame(b);
    b.Fire(1);
    EXPECT_FALSE(b.Active);
    EXPECT_EQ(s.FreeSpeedFrames, 0);
}

TEST_F(DevicesTest, TheFullStopPaysByRuleP) {
    TWeapon& w = Equip(P1(), "STOP");
    TGameObject& s = P1();
    s.VX = 3;
    s.VY = -2;
    s.Organic = true;
    s.Structure = 40; // a tenth of the current structure
    s.MaxStructure = 1000;
    w.Fire(0);
    EXPECT_EQ(s.VX, 0);
    EXPECT_EQ(s.VY, 0);
    EXPECT_EQ(s.Structure, 36);
    EXPECT_EQ(w.ReloadCounter, 0);
}

TEST_F(DevicesTest, TheCrewAndHullDevicesActOnlyWhenThereIsSomethingToDo) {
    struct Case {
        const char* what;
        const char* weapon;
        double crew, structure, energy;
        int32_t reload;
        bool acts;
        double crewAfter, structureAfter, energyAfter;
    };
    // Maxima: crew 10, structure 100, energy 50.
    const Case cases[] = {
        {"reviver", "REVIVE", 5, 100, 50, 10, true, 8, 100, 45},
        {"reviver up to the maximum", "REVIVE", 9, 100, 50, 10, true, 10, 100, 45},
        {"reviver at full crew", "REVIVE", 10, 100, 50, 10, false, 10, 100, 50},
        {"reviver short of energy", "REVIVE", 5, 100, 4, 10, false, 5, 100, 4},
        {"reviver not reloaded", "REVIVE", 5, 100, 50, 9, false, 5, 100, 50},
        {"repair", "REPAIR", 5, 50, 50, 10, true, 5, 53, 45},
        {"repair up to the maximum", "REPAIR", 5, 99, 50, 10, true, 5, 100, 45},
        {"repair at full structure", "REPAIR", 5, 100, 50, 10, false, 5, 100, 50},
        {"repair below a third", "REPAIR", 5, 33, 50, 10, false, 5, 33, 50},
        {"repair at 34", "REPAIR", 5, 34, 50, 10, true, 5, 37, 45},
        {"recycler", "RECYCLE", 5, 100, 20, 10, true, 3, 100, 30},
        {"recycler lowers an energy above the maximum", "RECYCLE", 5, 100, 55, 10, true, 3, 100, 50},
        {"recycler at full energy", "RECYCLE", 5, 100, 50, 10, false, 5, 100, 50},
        {"recycler with crew not above the amount", "RECYCLE", 2, 100, 20, 10, false, 2, 100, 20},
    };
    for (const Case& c : cases) {
        TGameObject& s = P1();
        s.MaxCrew = 10;
        s.MaxStructure = 100;
        s.Crew = c.crew;
        s.Structure = c.structure;
        s.Energy = c.energy;
        s.FiringFrames = 0;
        TWeapon& w = Equip(s, c.weapon);
        w.ReloadCounter = c.reload;
        Quiet();
        w.Fire(0);
        EXPECT_EQ(s.Crew, c.crewAfter) << c.what;
        EXPECT_EQ(s.Structure, c.structureAfter) << c.what;
        EXPECT_EQ(s.Energy, c.energyAfter) << c.what;
        EXPECT_EQ(w.ReloadCounter, c.acts ? 0 : c.reload) << c.what;
        EXPECT_EQ(Played().size(), c.acts ? 1u : 0u) << c.what;
        if (std::string(c.weapon) == "RECYCLE") {
            EXPECT_EQ(s.FiringFrames, c.acts ? 4 : 0) << c.what;
        }
    }
}

TEST_F(DevicesTest, TheTransporterSendsBoardersToTheNearestEnemyInReach) {
    struct Case {
        const char* what;
        double crew, enemyCrew, enemyX;
        bool acts;
        double crewAfter, enemyCrewAfter;
        int32_t boardersThere, boardersHere;
    };
    const Case cases[] = {
        {"enough crew, an enemy at the reach", 5, 10, 500, true, 3, 8, 2, 2},
        {"one crewman short", 4, 10, 500, false, 4, 10, 0, 0},
        {"the enemy one pixel beyond", 5, 10, 501, false, 5, 10, 0, 0},
        {"an enemy crew below the amount is taken rounded", 5, 1.4, 500, true, 3, 0.4, 2, 1},
    };
    for (const Case& c : cases) {
        TGameObject& s = P1();
        TGameObject& e = P2();
        s.Crew = c.crew;
        s.Boarders = 0;
        s.Energy = 50;
        e.X = c.enemyX;
        e.Y = 300;
        e.Crew = c.enemyCrew;
        e.Boarders = 0;
        e.ShieldFlash = 0;
        TWeapon& w = Equip(s, "BOARD");
        w.Fire(0);
        EXPECT_EQ(s.Crew, c.crewAfter) << c.what;
        EXPECT_NEAR(e.Crew, c.enemyCrewAfter, 1e-9) << c.what;
        EXPECT_EQ(e.Boarders, c.boardersThere) << c.what;
        EXPECT_EQ(s.Boarders, c.boardersHere) << c.what;
        EXPECT_EQ(s.Energy, c.acts ? 47 : 50) << c.what;
        EXPECT_EQ(e.ShieldFlash, c.acts ? 20 : 0) << c.what;
        EXPECT_EQ(w.ReloadCounter, c.acts ? 0 : 10) << c.what;
    }
}

TEST_F(DevicesTest, TheComputerTestsDrawTheirNumbersAsTheirTableSays) {
    TGameObject& shot = Add("shot", Kind::Projectile, 400, 250, 2);
    TGameObject& ship = P2();
    struct Case {
        const char* what;
        const char* weapon;
        TGameObject* target;
        double distance;
        std::function<void(TWeapon&, TGameObject&)> setUp;
        int32_t draw; // the first number the generator gives
        bool wants;
        bool draws;
    };
    const auto none = [](TWeapon&, TGameObject&) {};
    const auto running = [](TWeapon& w, TGameObject&) { w.Active = true; };
    const auto engineOn = [](TWeapon&, TGameObject& s) { s.FlameFrames = 3; };
    const auto boosting = [](TWeapon& w, TGameObject& s) {
        w.Active = true;
        s.FlameFrames = 3;
    };
    const auto lowEnergy = [](TWeapon&, TGameObject& s) { s.Energy = 12; };
    const Case cases[] = {
        {"shock ring at a shot in reach", "SHOCK", &shot, 60, none, 29, true, true},
        {"shock ring: the chance", "SHOCK", &shot, 60, none, 30, false, true},
        {"shock ring beyond its reach", "SHOCK", &shot, 61, none, 0, false, true},
        {"shock ring at a ship", "SHOCK", &ship, 10, none, 0, false, true},
        {"shock ring running", "SHOCK", &shot, 10, running, 0, false, true},
        {"mirror as the shock ring", "MIRROR", &shot, 60, none, 0, true, true},
        {"timed shield at twice its life", "VELOR", &shot, 240, none, 29, true, true},
        {"timed shield beyond", "VELOR", &shot, 241, none, 0, false, true},
        {"rage at two thirds of its ring", "RAGE", &ship, 40, none, 0, true, true},
        {"rage beyond", "RAGE", &ship, 41, none, 0, false, true},
        {"rage at a shot", "RAGE", &shot, 10, none, 0, false, true},
        {"repulser under 100, any kind", "REPULSE", &shot, 99, none, 29, true, true},
        {"repulser at 100", "REPULSE", &ship, 100, none, 0, false, true},
        {"ionic at twice its ring", "IONIC", &ship, 120, none, 0, true, true},
        {"ionic at a shot", "IONIC", &shot, 10, none, 0, false, true},
        {"full stop never, no number", "STOP", &ship, 10, none, 0, false, false},
        {"booster off with the engine firing", "BOOST", &ship, 10, engineOn, 19, true, true},
        {"booster off, engine quiet", "BOOST", &ship, 10, none, 0, false, true},
        {"booster on, engine quiet: no number", "BOOST", &ship, 10, running, 99, true, false},
        {"booster on, engine firing: ten times the chance", "BOOST", &ship, 10, boosting, 99, true, true},
        {"recycler low on energy and near", "RECYCLE", &ship, 79, lowEnergy, 49, true, true},
        {"recycler: ten times the chance", "RECYCLE", &ship, 79, lowEnergy, 50, false, true},
        {"recycler at 80", "RECYCLE", &ship, 80, lowEnergy, 0, false, true},
        {"recycler with energy", "RECYCLE", &ship, 10, none, 0, false, true},
    };
    for (const Case& c : cases) {
        TGameObject& s = P1();
        s.Energy = 50;
        s.FlameFrames = 0;
        TWeapon& w = Equip(s, c.weapon);
        c.setUp(w, s);
        NextDraws({{100, c.draw}, {100, 77}});
        EXPECT_EQ(w.WantsToFire(c.target, 0, c.distance), c.wants) << c.what;
        EXPECT_EQ(f.Random.Random(100), c.draws ? 77 : c.draw) << c.what << ": how many numbers";
    }
}

} // namespace
} // namespace zt::test
