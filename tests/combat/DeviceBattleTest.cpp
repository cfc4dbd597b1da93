// One whole battle per beam and device keyword, both flagships armed with it and player 1 pressing its
// trigger in bursts: every name the weapon asks for is there, and no value of any object becomes NaN.

#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zt::test {
namespace {

constexpr int Weapon1State = 17; // player 1's first trigger
constexpr int32_t Frames = 2000;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool AnyNaN(const TGameObject& o) {
    for (double v : {o.X, o.Y, o.VX, o.VY, o.Heading, o.Structure, o.Energy, o.Crew}) {
        if (std::isnan(v)) {
            return true;
        }
    }
    return false;
}

TEST(DeviceBattle, EveryBeamAndDeviceKeywordFightsABattleCleanly) {
    const char* keywords[] = {"BEAM_WEAPON", "TESLA_TURRET", "ASSIMILATOR",  "DUAL_BEAM",    "DOUBLE_BEAM",
                              "DRAIN_BEAM",  "CHAIN_RAY",    "MIMIC",        "CLOAK",        "TELEPORTER",
                              "BOOSTER",     "STOPER",       "VELOR_SHIELD", "GREEN_SHIELD", "SHOCKWAVE",
                              "MIRROR",      "REPULSER",     "IONIC_WAVE",   "RAGE",         "REVIVER",
                              "REPAIR",      "RECYCLE",      "TRANSPORTER"};
    TempGameFolder folder;
    folder.WriteStartupFiles();
    WriteBattleData(folder);
    folder.WriteBitmap("ships/alpha_fr.img", 30, 30, 0x00F000);
    folder.WriteText("graphics/projectiles/projs.kvl", "[PROJECTILES]\ngreen_shield=clBlack\n"
                                                       "color_shield=clBlack\n");
    folder.WriteBitmap("graphics/projectiles/green_shield.img", 36, 36, 0x00FF00);
    folder.WriteBitmap("graphics/projectiles/color_shield.img", 36, 36, 0x0000FF);
    folder.WriteText("graphics/animations/animations.kvl",
                     "[explosion6]\nX_COUNT=4\nY_COUNT=3\nX=12\nY=12\n");
    folder.WriteBitmap("graphics/animations/explosion6.img", 48, 36, 0x2040FF);
    folder.WriteText("sounds/sounds.kvl", "[SOUNDS]\nexplosion1=\nzap=\nboom=\n");
    for (const char* sound : {"explosion1", "zap", "boom"}) {
        folder.WriteWave(std::string("sounds/") + sound + ".wav");
    }
    std::string weapons;
    for (const char* k : keywords) {
        weapons += std::string("[") + k + "]\nClass=" + k +
                   "\nPrimalDamage=2\nProjectileSpeed=150\nLifeSpan=40\nEnergyUsage=1\nReloadTime=25\n"
                   "WeaponArc=90\nAIFireChance=50\nBeamType=3\nTurret=1\nTransportType=1\n"
                   "FireImageCounter=3\nFireSound=zap\nHitSound=boom\n";
    }
    folder.WriteText("data/weapons.kvl", weapons);
    const std::string ships = TempFolder::Read(folder.Path("data/ships.kvl"));
    for (const char* k : keywords) {
        folder.WriteText("data/ships.kvl", Replaced(ships, "WEAPON1=EMPTY", std::string("WEAPON1=") + k));
        WriteBattleFile(folder, "ASTEROIDS=4\n");
        TBattleSetup setup;
        setup.GameDir = folder.Dir();
        setup.Seed = 11;
        setup.FrameCap = Frames;
        setup.ComputerFlagships = false;
        for (int32_t from = 0; from < Frames; from += 60) {
            setup.HeldKeys.push_back({Weapon1State, from, from + 30});
        }
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build()) << k;
        TMelee& m = *runner.Melee();
        bool nan = false;
        bool fired = false;
        int32_t counter = 0;
        while (runner.Step()) {
            for (int32_t i = 0; i < m.Objects.Count(); ++i) {
                nan = nan || AnyNaN(m.Objects[i]);
            }
            // Acting restarts the reload count, which the step then counts on.
            const TGameObject* ship = m.Objects.Find("player1ship");
            if (ship != nullptr) {
                const TWeapon& w = *ship->Weapon1;
                fired = fired || w.Active || w.ReloadCounter <= counter;
                counter = w.ReloadCounter;
            }
        }
        const TBattleOutcome outcome = runner.Finish();
        EXPECT_TRUE(outcome.Errors.empty()) << k << ": " << outcome.Errors.front();
        EXPECT_FALSE(nan) << k;
        // A full ship has nothing to revive, repair or recycle.
        const std::string name = k;
        EXPECT_TRUE(fired || name == "REVIVER" || name == "REPAIR" || name == "RECYCLE")
            << k << " never acted";
    }
}

// Every shipped ship whose slot holds a damaging beam, flown by player 1 with that trigger held, at a
// target 90 pixels ahead.
TEST(ShippedBeams, EveryDamagingBeamBringsDownTheStructureOfAShipAhead) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::vector<std::string> prefixes{""};
    const IniFile addOns(game.Path("data/add-ons/add-ons.kvl"));
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    const std::vector<std::string> beams{"BEAM_WEAPON", "TESLA_TURRET", "DUAL_BEAM", "DOUBLE_BEAM",
                                         "CHAIN_RAY"};
    int tried = 0;
    for (const std::string& prefix : prefixes) {
        std::string relative = "data/" + prefix;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const IniFile ships(game.Path(relative + "ships.kvl"));
        const IniFile weapons(game.Path(relative + "weapons.kvl"));
        for (const std::string& cls : ships.ReadSections()) {
            for (int slot : {1, 2}) {
                const std::string weapon = ships.ReadString(cls, slot == 1 ? "WEAPON1" : "WEAPON2", "");
                const std::string keyword = weapons.ReadString(weapon, "Class", "");
                if (std::find(beams.begin(), beams.end(), keyword) == beams.end()) {
                    continue;
                }
                ++tried;
                game.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=" + cls +
                                                 "\nDESIG=player1ship\nSIDE=1\nXPOS=300\nYPOS=300\nANGLE=90\n"
                                                 "RACE=" +
                                                 ships.ReadString(cls, "RACE", "") + "\nPREFIX=" + prefix +
                                                 "\n[SHIP2]\nCLASS=TFG_BULWARK\nDESIG=player2ship\nSIDE=2\n"
                                                 "XPOS=390\nYPOS=300\nANGLE=270\nRACE=TFG\n");
                TBattleSetup setup;
                setup.GameDir = game.Dir();
                setup.Seed = 3;
                setup.FrameCap = 200;
                setup.ComputerFlagships = false;
                setup.HeldKeys = {{slot == 1 ? Weapon1State : Weapon1State + 1, 0, 200}};
                TBattleRunner runner(setup);
                ASSERT_TRUE(runner.Build()) << cls;
                const TGameObject& target = *runner.Melee()->Objects.Find("player2ship");
                const double structure = target.Structure;
                while (runner.Step()) {
                }
                EXPECT_LT(target.Structure, structure) << cls << " " << weapon;
                for (const std::string& text : runner.Finish().Errors) {
                    EXPECT_TRUE(text.ends_with("which is not available")) << cls << ": " << text;
                }
            }
        }
    }
    EXPECT_GE(tried, 3);
}

} // namespace
} // namespace zt::test
