// Every int key of a weapon section at the largest and the smallest 32-bit value, for each built class:
// the weapon is made, fired every frame at a ship ahead, released and asked the computer's question, and
// its battle steps on. Under the sanitizers this finds every overflow of the file's values. Each class
// that is built adds its rows.

#include "tests/combat/WeaponFixture.h"

#include "game/combat/weapons/MakeWeapon.h"

#include <cmath>
#include <limits>
#include <span>

namespace zt::test {
namespace {

struct ClassRow {
    const char* name;
    const char* section;  // the lines after the extreme value, Class first
    bool damaging = true; // its shots bring the target's structure down
};

// The single shot twice: with the frame hook's animation, spin and fading, a turret and a spread; and
// as a remote shockwave that vanishes unless it hits.
constexpr ClassRow Rows[] = {
    {"SHOT",
     "Class=GENERIC_WEAPON\nPrimalDamage=3\nSecondDamage=5\nProjectileSpeed=6\nLifeSpan=30\nHitPoints=1\n"
     "ImageName=orb\nAnimated=1\nMaxCycles=4\nRotating=1\nRotAngle=7\nDegrading=1\nImpulse=1\n"
     "EnergyDrain=1\nTurret=1\nWeaponArc=40\nRandomizer=6\nExplName=blast_\nAnimationFrames=3\n"
     "AIFireChance=50\nFireImageCounter=2\n"},
    {"WAVE", "Class=GENERIC_WEAPON\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nCreateShockwave=1\n"
             "RemoteDetonation=1\nAnimationFrames=5\nDetOnTarg=1\nAIDriven=1\nThrusters=3\nBurnSeq=5\n"},
};

// The volleys and the special missiles.
constexpr ClassRow VolleyRows[] = {
    {"TWIN", "Class=DOUBLE_GUN\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nHitPoints=1\nImageName=bolt\n"
             "ExplName=blast_\nAnimationFrames=3\nFireImageCounter=2\nRandomizer=6\nTurret=1\n"},
    {"WIDE", "Class=GENERIC_DOUBLE\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n"},
    {"SALVO", "Class=SALVO\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nHitPoints=1\nImageName=bolt\n"
              "ExplName=blast_\nAnimationFrames=3\n"},
    {"NEEDLES",
     "Class=MULTI_PLASMA_NEEDLES\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n"},
    {"THREEWAY",
     "Class=3WAY_PLASMA_NEEDLES\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n"},
    {"RING", "Class=MULTI_BIRST\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n"},
    {"AFT", "Class=MULTI_BIRST_AFT\nPrimalDamage=3\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n", false},
    {"INHIBIT",
     "Class=INHIBITOR_MISSILE\nSecondDamage=5\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n"
     "ExplName=blast_\nAnimationFrames=3\n",
     false},
    {"DISABLE",
     "Class=DISABLER\nSecondDamage=5\nProjectileSpeed=6\nLifeSpan=30\nImageName=orb\nAnimated=1\n"
     "MaxCycles=4\nDegrading=1\nTurret=1\nWeaponArc=40\nExplName=blast_\nAnimationFrames=3\n",
     false},
    {"DRAIN", "Class=DEENERGIZER\nSecondDamage=5\nProjectileSpeed=6\nLifeSpan=30\nImageName=bolt\n", false},
};

constexpr ClassRow MineAndLauncherRows[] = {
    {"MINE",
     "Class=MINE\nPrimalDamage=3\nProjectileSpeed=1\nLifeSpan=30\nImageName=bolt1\nMaxCycles=4\n"
     "Impulse=1\nWeaponArc=180\nWeaponDir=2\nAIFireChance=50\n",
     false},
    {"PLASMA",
     "Class=PLASMA_MINE\nPrimalDamage=3\nSecondDamage=5\nProjectileSpeed=1\nLifeSpan=30\n"
     "ImageName=bolt\nCycleSpeed=10\nDegrading=1\nActivation=2\n",
     false},
    {"GRAV",
     "Class=GRAV_MINE\nPrimalDamage=3\nSecondDamage=5\nProjectileSpeed=1\nLifeSpan=30\n"
     "ImageName=bolt\nWeaponDir=2\nAIFireChance=50\n",
     false},
    {"BAY",
     "Class=FIGHTER\nImageName=BETA\nSecondDamage=2\nProjectileSpeed=2\nActivation=5\nAIFireChance=50\n",
     false},
    {"RELEASE", "Class=RELEASE\nImageName=BETA\nProjectileSpeed=2\nActivation=5\nAIFireChance=50\n", false},
    {"SHUTTLE",
     "Class=SHUTTLE\nImageName=BETA\nPrimalDamage=3\nSecondDamage=2\nProjectileSpeed=2\n"
     "LifeSpan=30\nAIDriven=1\nThrusters=2\nTurnRate=3\n",
     false},
};

constexpr const char* IntKeys[] = {
    "Thrusters",   "BurnSeq",        "PrimalDamage", "SecondDamage", "ProjectileSpeed",  "LifeSpan",
    "EnergyUsage", "Activation",     "ReloadTime",   "WeaponArc",    "AIFireChance",     "HitPoints",
    "AIInterest",  "DefaultOpacity", "BeamType",     "WeaponDir",    "FireImageCounter", "AnimationFrames",
    "MaxCycles",   "CycleSpeed",     "RotAngle",     "Randomizer",   "TransportType",
};

constexpr int32_t Extremes[] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};

class WeaponExtremesTest : public WeaponFixture {
protected:
    void FireAll(std::span<const ClassRow> rows);
};

void WeaponExtremesTest::FireAll(std::span<const ClassRow> rows) {
    std::string file;
    std::vector<std::string> names;
    std::vector<bool> damaging;
    for (const ClassRow& row : rows) {
        for (const char* key : IntKeys) {
            for (int32_t value : Extremes) {
                const std::string name = std::string(row.name) + "_" + key + "_" + std::to_string(value);
                // The first of two equal keys is the one read.
                file += "[" + name + "]\n" + key + "=" + std::to_string(value) + "\n" + row.section;
                names.push_back(name);
                damaging.push_back(row.damaging);
            }
        }
    }
    Weapons(file);
    size_t hit = 0;
    size_t damagingCount = 0;
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string& name = names[n];
        auto battle = Build();
        TMelee& m = *battle;
        m.Lock1 = m.Lock2 = false;
        // A support ship, whose trigger no player's controls release.
        TGameObject& ship = m.Objects[m.AddShip("ALPHA", "ship3", "ship3", "RA", 100, 500, 90, 0, 1, false, 1,
                                                true, 0, 0, "")];
        TGameObject& target = *m.Objects.Find("player2ship");
        ship.Energy = 1e9;
        target.X = ship.X + 60; // ahead: the ship heads right
        target.Y = ship.Y;
        ship.Weapon1 = MakeWeapon(m, ship, "ship3", name);
        TWeapon& w = *ship.Weapon1;
        const double structure = target.Structure;
        for (int frame = 0; frame < 40; ++frame) {
            w.Fire(frame == 20 ? 1 : 0);
            w.WantsToFire(&target, 90, 60);
            m.Update();
            m.Draw();
        }
        if (damaging[n]) {
            ++damagingCount;
            hit += target.Structure != structure ? 1 : 0;
        }
    }
    EXPECT_EQ(names.size(), rows.size() * std::size(IntKeys) * 2);
    if (damagingCount > 0) {
        EXPECT_GT(hit, damagingCount / 2) << "most of them reach the target";
    }
}

TEST_F(WeaponExtremesTest, EveryIntKeyAtBothEndsFiresClean) {
    FireAll(Rows);
}

TEST_F(WeaponExtremesTest, EveryIntKeyAtBothEndsFiresCleanForTheVolleys) {
    FireAll(VolleyRows);
}

TEST_F(WeaponExtremesTest, EveryIntKeyAtBothEndsFiresCleanForTheMinesAndLaunchers) {
    FireAll(MineAndLauncherRows);
}

} // namespace
} // namespace zt::test

namespace zt::test {
namespace {

// The beams and devices, each with the keys it reads. Most of them never touch the ship ahead, so
// they are held only to firing clean.
constexpr ClassRow DeviceRows[] = {
    {"BEAM", "Class=BEAM_WEAPON\nPrimalDamage=3\nSecondDamage=2\nProjectileSpeed=100\nLifeSpan=1\n"
             "EnergyUsage=1\nBeamType=4\nTurret=1\nWeaponArc=90\nDegrading=1\nVampiric=1\nEnergyDrain=1\n"
             "AIFireChance=50\n"},
    {"TESLA", "Class=TESLA_TURRET\nPrimalDamage=3\nProjectileSpeed=100\nLifeSpan=1\nBeamType=2\nTurret=1\n"
              "WeaponArc=90\nAIFireChance=50\n"},
    {"ASSIM", "Class=ASSIMILATOR\nPrimalDamage=50\nProjectileSpeed=100\nLifeSpan=1\nBeamType=3\n"},
    {"DUAL", "Class=DUAL_BEAM\nPrimalDamage=3\nProjectileSpeed=100\nEnergyUsage=1\nDegrading=1\n"},
    {"DOUBLE", "Class=DOUBLE_BEAM\nPrimalDamage=3\nProjectileSpeed=100\nEnergyUsage=1\n"},
    {"DRAIN", "Class=DRAIN_BEAM\nProjectileSpeed=100\n"},
    {"CHAIN", "Class=CHAIN_RAY\nPrimalDamage=3\nProjectileSpeed=100\nEnergyUsage=1\n"},
    {"MIMIC", "Class=MIMIC\nEnergyUsage=1\nReloadTime=3\n"},
    {"CLOAK", "Class=CLOAK\nEnergyUsage=1\nReloadTime=3\n"},
    {"JUMP", "Class=TELEPORTER\nEnergyUsage=1\nReloadTime=3\n"},
    {"BOOST", "Class=BOOSTER\nEnergyUsage=1\nAIFireChance=50\n"},
    {"STOP", "Class=STOPER\nEnergyUsage=1\n"},
    {"VELOR", "Class=VELOR_SHIELD\nEnergyUsage=1\nLifeSpan=10\nProjectileSpeed=2\nAIFireChance=50\n"},
    {"GREEN", "Class=GREEN_SHIELD\nEnergyUsage=1\n"},
    {"SHOCK", "Class=SHOCKWAVE\nProjectileSpeed=1\nLifeSpan=30\nEnergyUsage=1\nFireImageCounter=2\n"
              "AIFireChance=50\n"},
    {"MIRROR", "Class=MIRROR\nProjectileSpeed=1\nLifeSpan=30\nEnergyUsage=1\n"},
    {"REPULSE", "Class=REPULSER\nProjectileSpeed=1\nLifeSpan=30\nEnergyUsage=1\nAIFireChance=50\n"},
    {"IONIC", "Class=IONIC_WAVE\nPrimalDamage=20\nProjectileSpeed=1\nLifeSpan=30\nAIFireChance=50\n"},
    {"RAGE", "Class=RAGE\nPrimalDamage=3\nProjectileSpeed=1\nLifeSpan=90\nAIFireChance=50\nDegrading=1\n"},
    {"REVIVE", "Class=REVIVER\nPrimalDamage=3\nEnergyUsage=1\n"},
    {"REPAIR", "Class=REPAIR\nPrimalDamage=3\nEnergyUsage=1\n"},
    {"RECYCLE", "Class=RECYCLE\nPrimalDamage=1\nEnergyUsage=5\nAIFireChance=50\n"},
    {"BOARD", "Class=TRANSPORTER\nPrimalDamage=1\nProjectileSpeed=100\nTransportType=1\n"},
};

TEST_F(WeaponExtremesTest, EveryIntKeyOfTheBeamsAndDevicesAtBothEndsActsClean) {
    std::string file;
    std::vector<std::string> names;
    for (const ClassRow& row : DeviceRows) {
        for (const char* key : IntKeys) {
            for (int32_t value : Extremes) {
                const std::string name = std::string(row.name) + "_" + key + "_" + std::to_string(value);
                file += "[" + name + "]\n" + key + "=" + std::to_string(value) + "\n" + row.section;
                names.push_back(name);
            }
        }
    }
    Weapons(file);
    for (const std::string& name : names) {
        auto battle = Build();
        TMelee& m = *battle;
        m.Lock1 = m.Lock2 = false;
        TGameObject& ship = m.Objects[m.AddShip("ALPHA", "ship3", "ship3", "RA", 100, 500, 90, 0, 1, false, 1,
                                                true, 0, 0, "")];
        TGameObject& target = *m.Objects.Find("player2ship");
        ship.Energy = 1e9;
        ship.Crew = 5; // something to revive and to send over
        ship.Structure = ship.MaxStructure / 2;
        target.X = ship.X + 60;
        target.Y = ship.Y;
        ship.Weapon1 = MakeWeapon(m, ship, "ship3", name);
        TWeapon& w = *ship.Weapon1;
        for (int frame = 0; frame < 40; ++frame) {
            w.Fire(frame == 20 ? 1 : 0);
            w.WantsToFire(&target, 90, 60);
            m.Update();
            m.Draw();
        }
        EXPECT_FALSE(std::isnan(target.Structure)) << name;
    }
    EXPECT_EQ(names.size(), std::size(DeviceRows) * std::size(IntKeys) * 2);
}

} // namespace
} // namespace zt::test
