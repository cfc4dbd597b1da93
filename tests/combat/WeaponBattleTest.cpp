// Whole battles with weapons: player 1 holds the trigger of a single shot until the enemy is destroyed,
// and every shipped single-shot weapon, fired by a player at a ship ahead, brings its structure down.

#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zt::test {
namespace {

constexpr int Weapon1State = 17; // player 1's first trigger
constexpr int Weapon2State = 18;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(WeaponBattle, AHeldTriggerFiresShotsThatHitExplodeAndDestroyTheEnemy) {
    TempGameFolder folder;
    folder.WriteStartupFiles();
    WriteBattleData(folder);
    WriteBattleFile(folder);
    folder.WriteText("data/ships.kvl", Replaced(TempFolder::Read(folder.Path("data/ships.kvl")),
                                                "WEAPON1=EMPTY", "WEAPON1=GUN"));
    folder.WriteText("data/weapons.kvl",
                     "[GUN]\nClass=GENERIC_WEAPON\nPrimalDamage=5\nProjectileSpeed=10\n"
                     "LifeSpan=80\nReloadTime=5\nHitPoints=1\nImageName=bolt\n"
                     "ExplName=blast_\nAnimationFrames=3\nFireSound=zap\nHitSound=boom\n");
    folder.WriteText("graphics/projectiles/projs.kvl", "[PROJECTILES]\nbolt=clBlack\n");
    folder.WriteBitmap("graphics/projectiles/bolt.img", 12, 12, 0xFFFFFF);
    folder.WriteText("graphics/animations/animations.kvl", "[explosion6]\nX_COUNT=4\nY_COUNT=3\nX=12\nY=12\n"
                                                           "[blast]\nX_COUNT=3\nY_COUNT=1\nX=12\nY=12\n");
    folder.WriteBitmap("graphics/animations/explosion6.img", 48, 36, 0x2040FF);
    folder.WriteBitmap("graphics/animations/blast.img", 36, 12, 0x20A0FF);
    folder.WriteText("sounds/sounds.kvl", "[SOUNDS]\nexplosion1=\nzap=\nboom=\n");
    for (const char* sound : {"explosion1", "zap", "boom"}) {
        folder.WriteWave(std::string("sounds/") + sound + ".wav");
    }
    TBattleSetup setup;
    setup.GameDir = folder.Dir();
    setup.Seed = 5;
    setup.FrameCap = 1000;
    setup.ComputerFlagships = false;
    setup.HeldKeys = {{Weapon1State, 0, 1000}};
    TBattleRunner runner(setup);
    ASSERT_TRUE(runner.Build());
    TMelee& m = *runner.Melee();
    const TGameObject& enemy = *m.Objects.Find("player2ship");
    const double structure = enemy.Structure;
    int32_t mostInFlight = 0;
    std::set<std::string> pictures;
    std::vector<double> falls;
    while (runner.Step()) {
        int32_t inFlight = 0;
        for (int32_t i = 0; i < m.Objects.Count(); ++i) {
            const TGameObject& o = m.Objects[i];
            if (m.Objects.Key(i) == "player1shipplayer1ship") {
                inFlight += o.Expired ? 0 : 1;
                pictures.insert(o.ImageName);
            }
        }
        mostInFlight = std::max(mostInFlight, inFlight);
        if (falls.empty() || enemy.Structure != falls.back()) {
            falls.push_back(enemy.Structure);
        }
    }
    const TBattleOutcome outcome = runner.Finish();
    EXPECT_TRUE(outcome.Errors.empty()) << outcome.Errors.front();
    EXPECT_GT(mostInFlight, 5) << "a stream of shots";
    EXPECT_EQ(pictures, (std::set<std::string>{"bolt", "blast_1", "blast_2", "blast_3"}));
    ASSERT_GE(falls.size(), 3u);
    EXPECT_EQ(falls[0], structure);
    EXPECT_EQ(falls[1], structure - 5) << "one hit at a time";
    EXPECT_EQ(outcome.Winner, 1) << "the enemy was destroyed";
    EXPECT_LT(outcome.Frames, 400);
    EXPECT_TRUE(enemy.Destroyed);
}

// Every shipped ship whose slot holds a single shot or a forward volley, flown by player 1 with that
// trigger held, at a target 150 pixels ahead.
TEST(ShippedWeapons, EverySingleShotBringsDownTheStructureOfAShipAhead) {
    const std::set<std::string> forward = {"GENERIC_WEAPON", "DOUBLE_GUN",           "GENERIC_DOUBLE",
                                           "SALVO",          "MULTI_PLASMA_NEEDLES", "3WAY_PLASMA_NEEDLES",
                                           "MULTI_BIRST"};
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    std::vector<std::string> prefixes{""};
    const IniFile addOns(game.Path("data/add-ons/add-ons.kvl"));
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    int tried = 0;
    for (const std::string& prefix : prefixes) {
        std::string relative = "data/" + prefix;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const IniFile ships(game.Path(relative + "ships.kvl"));
        const IniFile weapons(game.Path(relative + "weapons.kvl"));
        for (const std::string& cls : ships.ReadSections()) {
            for (int slot : {1, 2}) {
                const std::string weapon = ships.ReadString(cls, slot == 1 ? "WEAPON1" : "WEAPON2", "");
                if (!forward.count(weapons.ReadString(weapon, "Class", ""))) {
                    continue;
                }
                ++tried;
                game.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=" + cls +
                                                 "\nDESIG=player1ship\nSIDE=1\nXPOS=300\nYPOS=300\nANGLE=90\n"
                                                 "RACE=" +
                                                 ships.ReadString(cls, "RACE", "") + "\nPREFIX=" + prefix +
                                                 "\n[SHIP2]\nCLASS=TFG_BULWARK\nDESIG=player2ship\nSIDE=2\n"
                                                 "XPOS=450\nYPOS=300\nANGLE=270\nRACE=TFG\n");
                TBattleSetup setup;
                setup.GameDir = game.Dir();
                setup.Seed = 3;
                setup.FrameCap = 300;
                setup.ComputerFlagships = false;
                setup.HeldKeys = {{slot == 1 ? Weapon1State : Weapon2State, 0, 300}};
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
    EXPECT_GE(tried, 11);
}

} // namespace
} // namespace zt::test
