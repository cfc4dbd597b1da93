// The computer pilots fly the shipped ships that carry beams and devices: in a battle of computer
// against computer each such weapon is switched on or fired.

#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zt::test {
namespace {

const std::set<std::string> BeamAndDeviceClasses{
    "BEAM_WEAPON",  "TESLA_TURRET", "ASSIMILATOR", "DUAL_BEAM",  "DOUBLE_BEAM", "DRAIN_BEAM",
    "CHAIN_RAY",    "MIMIC",        "CLOAK",       "TELEPORTER", "BOOSTER",     "VELOR_SHIELD",
    "GREEN_SHIELD", "SHOCKWAVE",    "MIRROR",      "REPULSER",   "IONIC_WAVE",  "RAGE",
    "REVIVER",      "REPAIR",       "RECYCLE",     "TRANSPORTER"};

TEST(DevicePilots, TheComputerUsesEveryShippedBeamAndDeviceInAFight) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    struct Armed {
        std::string prefix, cls, race, weapon, keyword;
        int slot;
    };
    std::vector<Armed> armed;
    std::vector<std::string> prefixes{""};
    const IniFile addOns(game.Path("data/add-ons/add-ons.kvl"));
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    for (const std::string& prefix : prefixes) {
        std::string relative = "data/" + prefix;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const IniFile ships(game.Path(relative + "ships.kvl"));
        const IniFile weapons(game.Path(relative + "weapons.kvl"));
        for (const std::string& cls : ships.ReadSections()) {
            for (int slot : {1, 2}) {
                const std::string weapon = ships.ReadString(cls, slot == 1 ? "WEAPON1" : "WEAPON2", "");
                const std::string keyword = weapons.ReadString(weapon, "Class", "");
                if (BeamAndDeviceClasses.contains(keyword)) {
                    armed.push_back({prefix, cls, ships.ReadString(cls, "RACE", ""), weapon, keyword, slot});
                }
            }
        }
    }
    ASSERT_GE(armed.size(), 10u);
    for (const Armed& a : armed) {
        // The teleporter is the escape device, the repair device needs damage and the mirror a homing
        // dart coming in: a long fight against the ship that fires them.
        game.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=" + a.cls +
                                         "\nDESIG=player1ship\nSIDE=1\nXPOS=200\nYPOS=300\nANGLE=90\nAI=1\n"
                                         "RACE=" +
                                         a.race + "\nPREFIX=" + a.prefix +
                                         "\n[SHIP2]\nCLASS=TFG_LANCER\nDESIG=player2ship\nSIDE=2\n"
                                         "XPOS=600\nYPOS=300\nANGLE=270\nAI=1\nRACE=TFG\n");
        TBattleSetup setup;
        setup.GameDir = game.Dir();
        setup.Seed = 7;
        setup.FrameCap = 4000;
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build()) << a.cls;
        TMelee& m = *runner.Melee();
        TGameObject& ship = *m.Objects.Find("player1ship");
        TWeapon& w = a.slot == 1 ? *ship.Weapon1 : *ship.Weapon2;
        // The enemy outlasts the ship.
        TGameObject& enemy = *m.Objects.Find("player2ship");
        enemy.Structure = enemy.MaxStructure = 1e6;
        bool used = false;
        int32_t counter = w.ReloadCounter;
        while (runner.Step() && !used) {
            used = w.Active || w.ReloadCounter <= counter || ship.ShieldOn;
            counter = w.ReloadCounter;
        }
        runner.Finish();
        EXPECT_TRUE(used) << a.cls << " never used " << a.weapon << " (" << a.keyword << ")";
    }
}

} // namespace
} // namespace zt::test
