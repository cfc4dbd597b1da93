// One whole battle per weapon class of the volleys, the special missiles, the mines and the launchers,
// on the shipped game folder: a ship armed with it against a Bulwark, its trigger held, up to a frame
// cap. Each battle builds, the weapon fires, no picture or sound it names is missing and no object's
// numbers turn into NaN or infinity.

#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "common/Text.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zt::test {
namespace {

constexpr int Weapon1State = 17; // player 1's first trigger

struct FamilyCase {
    const char* keyword;
    const char* values; // of its section, beside Class
};

// Pictures and sounds of the shipped lists.
const FamilyCase Cases[] = {
    {"DOUBLE_GUN",
     "PrimalDamage=2\nProjectileSpeed=8\nLifeSpan=35\nEnergyUsage=2\nReloadTime=6\nHitPoints=1\n"
     "ImageName=bullet_yellow\nExplName=explosion1_\nAnimationFrames=6\nFireSound=cannon1\n"
     "HitSound=hit1\n"},
    {"GENERIC_DOUBLE",
     "PrimalDamage=3\nProjectileSpeed=9\nLifeSpan=35\nEnergyUsage=3\nReloadTime=10\n"
     "ImageName=bullet_yellow\nExplName=explosion1_\nAnimationFrames=6\nFireSound=cannon2\n"},
    {"SALVO",
     "PrimalDamage=2\nProjectileSpeed=8\nLifeSpan=40\nEnergyUsage=7\nReloadTime=35\nImageName=missile\n"
     "ExplName=explosion1_\nAnimationFrames=8\nFireSound=missile2\nHitSound=hit1\n"},
    {"MULTI_PLASMA_NEEDLES", "PrimalDamage=1\nProjectileSpeed=8\nLifeSpan=35\nEnergyUsage=4\nReloadTime=25\n"
                             "ImageName=needle_violet\nExplName=explosion3_\nAnimationFrames=6\n"
                             "FireSound=plasma1\n"},
    {"3WAY_PLASMA_NEEDLES", "PrimalDamage=1\nProjectileSpeed=8\nLifeSpan=35\nEnergyUsage=6\nReloadTime=25\n"
                            "ImageName=needle_violet\nExplName=explosion3_\nAnimationFrames=6\n"},
    {"MULTI_BIRST", "PrimalDamage=2\nProjectileSpeed=6\nLifeSpan=30\nEnergyUsage=8\nReloadTime=35\n"
                    "ImageName=shard_cyan\nExplName=explosion4_\nAnimationFrames=6\nFireSound=laser3\n"},
    {"MULTI_BIRST_AFT", "PrimalDamage=2\nProjectileSpeed=6\nLifeSpan=30\nEnergyUsage=6\nReloadTime=30\n"
                        "WeaponDir=2\nImageName=shard_cyan\nExplName=explosion4_\nAnimationFrames=6\n"},
    {"INHIBITOR_MISSILE", "SecondDamage=60\nProjectileSpeed=7\nLifeSpan=50\nEnergyUsage=6\nReloadTime=40\n"
                          "HitPoints=2\nImageName=torpedo\nExplName=explosion2_\nAnimationFrames=8\n"
                          "FireSound=torpedo1\nHitSound=hit1\n"},
    {"DISABLER", "SecondDamage=30\nProjectileSpeed=7\nLifeSpan=55\nEnergyUsage=5\nReloadTime=35\nAnimated=1\n"
                 "MaxCycles=8\nImageName=plasma_orb\nExplName=explosion4_\nAnimationFrames=8\n"
                 "HitSound=static\n"},
    {"DEENERGIZER", "SecondDamage=10\nProjectileSpeed=6\nLifeSpan=60\nEnergyUsage=5\nReloadTime=30\n"
                    "ImageName=torpedo\nExplName=explosion2_\nAnimationFrames=8\n"},
    {"MINE",
     "PrimalDamage=8\nProjectileSpeed=1\nLifeSpan=300\nEnergyUsage=4\nReloadTime=30\nAttackFriendly=0\n"
     "ImageName=spore_mine1\nMaxCycles=4\nExplName=explosion3_\nAnimationFrames=12\nFireSound=mine1\n"
     "HitSound=explosion3\n"},
    {"PLASMA_MINE", "PrimalDamage=8\nSecondDamage=4\nProjectileSpeed=1\nLifeSpan=300\nEnergyUsage=6\n"
                    "ReloadTime=40\nActivation=10\nCycleSpeed=8\nDegrading=1\nAttackFriendly=0\n"
                    "ImageName=torpedo\nExplName=explosion3_\nAnimationFrames=12\n"},
    {"GRAV_MINE", "PrimalDamage=8\nSecondDamage=4\nProjectileSpeed=2\nLifeSpan=300\nEnergyUsage=6\n"
                  "ReloadTime=40\nWeaponDir=2\nAttackFriendly=0\nImageName=torpedo\nExplName=explosion3_\n"
                  "AnimationFrames=12\n"},
    {"GRAVITON_MINE", "PrimalDamage=8\nSecondDamage=3\nProjectileSpeed=2\nLifeSpan=300\nEnergyUsage=6\n"
                      "ReloadTime=40\nAttackFriendly=0\nImageName=torpedo\nExplName=explosion3_\n"
                      "AnimationFrames=12\n"},
    {"FIGHTER", "ImageName=TFG_WASP\nSecondDamage=2\nProjectileSpeed=2\nActivation=15\nEnergyUsage=10\n"
                "ReloadTime=90\nFireSound=launch1\n"},
    {"RELEASE", "ImageName=TFG_WASP\nProjectileSpeed=2\nActivation=10\nFireSound=launch1\n"},
    {"SHUTTLE", "ImageName=TFG_WASP\nAIDriven=1\nTurnRate=4\nThrusters=3\nPrimalDamage=10\nSecondDamage=4\n"
                "ProjectileSpeed=3\nLifeSpan=160\nEnergyUsage=5\nReloadTime=80\nExplName=explosion2_\n"
                "AnimationFrames=8\nFireSound=launch1\n"},
};

bool Finite(const TGameObject& o) {
    for (const double v : {o.X, o.Y, o.VX, o.VY, o.Heading, o.Structure, o.Crew, o.Energy}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

TEST(WeaponFamiliesBattle, EachClassFiresThroughABattleWithNoUnknownNameAndNoNaN) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    const std::string ships = TempFolder::Read(game.Path("data/ships.kvl"));
    const std::string weapons = TempFolder::Read(game.Path("data/weapons.kvl"));
    for (const FamilyCase& c : Cases) {
        SCOPED_TRACE(c.keyword);
        game.WriteText("data/weapons.kvl", weapons + "\n[TEST_WEAPON]\nClass=" + c.keyword +
                                               "\nDisplay=Test\n" + "WeaponArc=30\nAIFireChance=50\n" +
                                               c.values);
        game.WriteText("data/ships.kvl",
                       ships + "\n[TEST_SHIP]\nDISP_NAME=Test\nRACE=TFG\nBMP_IMAGE=tfg_lancer\nDF_INCLUDE=0\n"
                               "STRUCTURE=100\nCREW=8\nENERGY=100\nENERGY_R=30\nMAX_SPEED=400\nTHRUSTERS=30\n"
                               "TURN_RATE=6\nWEAPON1=TEST_WEAPON\nWEAPON2=EMPTY\n");
        game.WriteText("battle.kvl",
                       "[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=TEST_SHIP\nDESIG=player1ship\nSIDE=1\n"
                       "XPOS=200\nYPOS=300\nANGLE=90\nRACE=TFG\n[SHIP2]\nCLASS=TFG_BULWARK\n"
                       "DESIG=player2ship\nSIDE=2\nXPOS=500\nYPOS=300\nANGLE=270\nRACE=TFG\n");
        TBattleSetup setup;
        setup.GameDir = game.Dir();
        setup.Seed = 11;
        setup.FrameCap = 1500;
        setup.ComputerFlagships = false;
        setup.HeldKeys = {{Weapon1State, 0, 1500}};
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build());
        TMelee& m = *runner.Melee();
        const TGameObject* ship = m.Objects.Find("player1ship");
        const TWeapon* weapon = ship->Weapon1.get();
        bool fired = false;
        bool finite = true;
        while (runner.Step()) {
            for (int32_t i = 0; i < m.Objects.Count(); ++i) {
                const TGameObject& o = m.Objects[i];
                // Shots carry the ship's key twice; launched ships that and a number.
                fired = fired || (o.OnHit.Weapon() == weapon && o.Kind == Kind::Projectile) ||
                        (o.ShipClass == "TFG_WASP" && m.Objects.Key(i).starts_with("player1shipplayer1ship"));
                finite = finite && Finite(o);
            }
        }
        EXPECT_TRUE(fired);
        EXPECT_TRUE(finite);
        const TBattleOutcome outcome = runner.Finish();
        EXPECT_LE(outcome.Frames, 1500);
        for (const std::string& text : outcome.Errors) {
            EXPECT_TRUE(text.ends_with("which is not available")) << text;
        }
    }
}

} // namespace
} // namespace zt::test
