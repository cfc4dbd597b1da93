// The weapon slots: what a weapon reads from its section, the keyword table, and the empty weapon every
// slot falls back to.

#include "tests/combat/BattleFixture.h"

#include "game/combat/weapons/MakeWeapon.h"
#include "game/combat/weapons/NoWeapon.h"

namespace zt::test {
namespace {

class WeaponSlotTest : public BattleFixture {};

TEST_F(WeaponSlotTest, AnEmptySectionGivesTheDefaults) {
    f.WriteText("data/weapons.kvl", "[BARE]\n");
    TWeapon w(Battle(), P1(), "player1ship", "BARE");
    EXPECT_TRUE(w.ContinuesWeapon);
    EXPECT_TRUE(w.AttackFriendly);
    EXPECT_TRUE(w.DamagingWeapon);
    EXPECT_TRUE(w.GravityAff);
    EXPECT_EQ(w.DefaultOpacity, 255);
    EXPECT_EQ(w.CycleSpeed, 1);
    EXPECT_EQ(w.BeamColor, 255);
    EXPECT_EQ(w.TrailColor, 255);
    EXPECT_EQ(w.ReloadTime, 0);
    EXPECT_EQ(w.ReloadCounter, 0) << "ready at once, and every frame";
    EXPECT_EQ(w.AnimationFrames, 0);
    EXPECT_EQ(w.Step, 1);
    EXPECT_EQ(w.Side, 1);
    EXPECT_EQ(w.ShipKey, "player1ship");
    EXPECT_EQ(w.ShipTag, "player1ship");
    EXPECT_EQ(&w.Ship, &P1());
    EXPECT_EQ(&w.Melee, &Battle());
    for (bool flag : {w.AIDriven,  w.CreateShockwave,  w.Degrading,    w.Vampiric,       w.EnergyDrain,
                      w.Impulse,   w.Beacon,           w.Turret,       w.Animated,       w.Rotating,
                      w.DetOnTarg, w.RemoteDetonation, w.Active,       w.ReleaseAction,  w.HasActiveFrame,
                      w.IsStealth, w.IsToggledShield,  w.IsCrewDevice, w.IsRepairDevice, w.IsEscapeDevice,
                      w.IsCarrier, w.LaunchesShips}) {
        EXPECT_FALSE(flag);
    }
    for (int32_t value :
         {w.Thrusters, w.BurnSeq, w.PrimalDamage, w.SecondDamage, w.ProjectileSpeed, w.LifeSpan,
          w.EnergyUsage, w.Activation, w.WeaponArc, w.WeaponDir, w.AIFireChance, w.HitPoints, w.AIInterest,
          w.FireImageCounter, w.MaxCycles, w.RotAngle, w.Randomizer}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(w.TurnRate, 0);
    EXPECT_EQ(w.BeamType, 0);
    EXPECT_EQ(w.TransportType, 0);
    for (const std::string* text : {&w.ImageName, &w.AnimBase, &w.ExplName, &w.FireSound, &w.HitSound}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_EQ(w.OnActiveFrame, nullptr);
}

TEST_F(WeaponSlotTest, EveryKeyGoesToItsField) {
    f.WriteText("data/weapons.kvl",
                "[FULL]\nAIDriven=1\nTurnRate=2.5\nThrusters=3\nBurnSeq=4\nPrimalDamage=5\nSecondDamage=6\n"
                "ProjectileSpeed=7\nLifeSpan=8\nEnergyUsage=9\nActivation=10\nReloadTime=11\nWeaponArc=12\n"
                "AIFireChance=13\nHitPoints=14\nAIInterest=15\nCreateShockwave=1\nDefaultOpacity=16\n"
                "GravityAff=0\nBeamType=258\nBeamColor=clLime\nDegrading=1\nVampiric=1\nEnergyDrain=1\n"
                "Impulse=1\nAttackFriendly=0\nDamagingWeapon=0\nWeaponDir=3\nTrailColor=$00FF00\n"
                "FireSound=zap\nHitSound=boom\nImageName=bolt\nExplName=blast_\nFireImageCounter=17\n"
                "AnimationFrames=18\nContinuesWeapon=0\nBeacon=1\nTurret=1\nMaxCycles=19\nCycleSpeed=20\n"
                "RotAngle=21\nAnimated=1\nRotating=1\nDetOnTarg=1\nRemoteDetonation=1\nRandomizer=22\n"
                "TransportType=513\nClass=GENERIC_WEAPON\nDisplay=Full\n");
    TWeapon w(Battle(), P2(), "player2ship", "FULL");
    EXPECT_TRUE(w.AIDriven);
    EXPECT_EQ(w.TurnRate, 2.5);
    const std::vector<int32_t> ints = {
        w.Thrusters,       w.BurnSeq,     w.PrimalDamage, w.SecondDamage,   w.ProjectileSpeed,
        w.LifeSpan,        w.EnergyUsage, w.Activation,   w.ReloadTime,     w.WeaponArc,
        w.AIFireChance,    w.HitPoints,   w.AIInterest,   w.DefaultOpacity, w.FireImageCounter,
        w.AnimationFrames, w.MaxCycles,   w.CycleSpeed,   w.RotAngle,       w.Randomizer};
    EXPECT_EQ(ints, (std::vector<int32_t>{3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(w.ReloadCounter, 11);
    EXPECT_EQ(w.BeamType, 2) << "kept in one byte";
    EXPECT_EQ(w.TransportType, 1);
    EXPECT_EQ(w.BeamColor, 0x00FF00);
    EXPECT_EQ(w.TrailColor, 0x00FF00);
    EXPECT_EQ(w.WeaponDir, 3);
    EXPECT_TRUE(w.CreateShockwave && w.Degrading && w.Vampiric && w.EnergyDrain && w.Impulse && w.Beacon &&
                w.Turret && w.Animated && w.Rotating && w.DetOnTarg && w.RemoteDetonation);
    EXPECT_FALSE(w.GravityAff || w.AttackFriendly || w.DamagingWeapon || w.ContinuesWeapon);
    EXPECT_TRUE(w.ReleaseAction) << "remote detonation acts on the release";
    EXPECT_EQ(w.FireSound, "zap");
    EXPECT_EQ(w.HitSound, "boom");
    EXPECT_EQ(w.ImageName, "bolt");
    EXPECT_EQ(w.AnimBase, "bolt");
    EXPECT_EQ(w.ExplName, "blast_");
    EXPECT_EQ(w.Side, 2);
}

// The table in its order, exactly as the data spells it; none of the classes is built yet, so each
// gives the empty weapon and says why once.
TEST_F(WeaponSlotTest, TheKeywordTableAndItsFallBack) {
    const std::vector<std::string_view> keywords = {"BEAM_WEAPON",
                                                    "GENERIC_WEAPON",
                                                    "DOUBLE_GUN",
                                                    "GENERIC_DOUBLE",
                                                    "FIGHTER",
                                                    "INHIBITOR_MISSILE",
                                                    "DISABLER",
                                                    "DEENERGIZER",
                                                    "SALVO",
                                                    "MULTI_PLASMA_NEEDLES",
                                                    "3WAY_PLASMA_NEEDLES",
                                                    "DUAL_BEAM",
                                                    "DOUBLE_BEAM",
                                                    "MINE",
                                                    "GRAV_MINE",
                                                    "PLASMA_MINE",
                                                    "GRAVITON_MINE",
                                                    "MULTI_BIRST",
                                                    "MULTI_BIRST_AFT",
                                                    "ASSIMILATOR",
                                                    "CHAIN_RAY",
                                                    "DRAIN_BEAM",
                                                    "MIMIC",
                                                    "TELEPORTER",
                                                    "BOOSTER",
                                                    "GREEN_SHIELD",
                                                    "SHOCKWAVE",
                                                    "MIRROR",
                                                    "IONIC_WAVE",
                                                    "RAGE",
                                                    "REPULSER",
                                                    "REVIVER",
                                                    "REPAIR",
                                                    "RECYCLE",
                                                    "STOPER",
                                                    "RELEASE",
                                                    "SHUTTLE",
                                                    "CLOAK",
                                                    "TRANSPORTER",
                                                    "VELOR_SHIELD",
                                                    "TESLA_TURRET"};
    std::vector<std::string_view> table;
    for (const WeaponClassRow& row : WeaponClasses()) {
        table.push_back(row.keyword);
    }
    EXPECT_EQ(table, keywords);

    std::string sections;
    for (std::string_view keyword : keywords) {
        sections += "[W_" + std::string(keyword) + "]\nClass=" + std::string(keyword) + "\nReloadTime=5\n";
    }
    sections += "[LOWER]\nClass=generic_weapon\n[NOCLASS]\nDisplay=x\n";
    f.WriteText("data/weapons.kvl", sections);
    TMelee& m = Battle();
    for (const WeaponClassRow& row : WeaponClasses()) {
        if (row.make != nullptr) {
            continue; // built: its own tests
        }
        f.Errors.Clear();
        const std::string name = "W_" + std::string(row.keyword);
        auto w = MakeWeapon(m, P1(), "player1ship", name);
        ASSERT_TRUE(dynamic_cast<TNoWeapon*>(w.get())) << name;
        EXPECT_EQ(w->ReloadTime, 0) << "nothing of the named section is kept";
        ASSERT_EQ(f.Errors.Reports().size(), 1u) << name;
        EXPECT_EQ(f.Errors.Reports()[0], "Weapon '" + name + "' is of class '" + std::string(row.keyword) +
                                             "', which is not available");
        MakeWeapon(m, P2(), "player2ship", name);
        EXPECT_EQ(f.Errors.Reports().size(), 1u) << "once per weapon name";
    }
    struct Case {
        std::string name;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"EMPTY", ""},
        {"LOWER", "Weapon 'LOWER' has an unknown class 'generic_weapon'"},
        {"NOCLASS", "Weapon 'NOCLASS' has an unknown class ''"},
        {"MISSING", "Weapon 'MISSING' not found in data\\weapons.kvl"},
        {"", "Weapon '' not found in data\\weapons.kvl"},
        {"empty", "Weapon 'empty' not found in data\\weapons.kvl"},
    };
    for (const Case& c : cases) {
        f.Errors.Clear();
        auto w = MakeWeapon(m, P1(), "player1ship", c.name);
        ASSERT_TRUE(dynamic_cast<TNoWeapon*>(w.get())) << c.name;
        EXPECT_EQ(f.Errors.Reports(),
                  c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report})
            << c.name;
    }
}

TEST_F(WeaponSlotTest, TheEmptyWeaponNeverFiresNorWantsTo) {
    f.WriteText("data/weapons.kvl", "[EMPTY]\nContinuesWeapon=1\nFireSound=zap\nImageName=bolt\nWeaponDir=2\n"
                                    "RemoteDetonation=1\nBeacon=1\nAnimationFrames=4\nReloadTime=3\n");
    TMelee& m = Battle();
    TNoWeapon w(m, P1(), "player1ship");
    EXPECT_FALSE(w.ContinuesWeapon || w.ReleaseAction || w.Beacon || w.Active);
    EXPECT_TRUE(w.FireSound.empty() && w.HitSound.empty() && w.ImageName.empty() && w.ExplName.empty() &&
                w.ShipKey.empty());
    EXPECT_EQ(w.WeaponDir, 0);
    EXPECT_EQ(w.AnimationFrames, 0);
    EXPECT_EQ(w.Side, 0);
    EXPECT_EQ(w.ReloadTime, 3) << "the rest of the section stays";
    const Rng before = f.Random;
    const int32_t objects = m.Objects.Count();
    w.Fire(0);
    w.Fire(1);
    EXPECT_FALSE(w.WantsToFire(&P2(), 0, 0));
    Rng after = f.Random;
    Rng copy = before;
    EXPECT_EQ(after.Next(), copy.Next()) << "no random number drawn";
    EXPECT_EQ(m.Objects.Count(), objects);
}

TEST_F(WeaponSlotTest, TheActiveFrameHookRunsOnlyWhenItIsSetAndTheWeaponIsActive) {
    RecordingWeapon w(Battle(), P1());
    w.OnActiveFrame = static_cast<TWeapon::ActiveFrameHook>(&RecordingWeapon::Hook);
    struct Case {
        bool has, active;
        size_t calls;
    };
    for (const Case& c :
         {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        w.Calls.clear();
        w.HasActiveFrame = c.has;
        w.Active = c.active;
        w.ActiveFrame();
        EXPECT_EQ(w.Calls.size(), c.calls);
    }
    w.OnActiveFrame = nullptr;
    w.ActiveFrame();
    EXPECT_EQ(w.Calls.size(), 1u);
}

} // namespace
} // namespace zt::test
