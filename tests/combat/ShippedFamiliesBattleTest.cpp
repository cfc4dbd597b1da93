// The shipped ships of the first weapon families flown by the computer: each fires its volley, mine,
// missile, bay or shuttle at an enemy, the launched Wasps fly and fire their twin guns, and the Ark's
// tender boards the enemy.

#include "game/combat/BattleRunner.h"

#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace zt::test {
namespace {

struct ShipCase {
    const char* cls;
    const char* race;
    const char* prefix;
    int slot;
};

const ShipCase Cases[] = {
    {"TFG_BULWARK", "TFG", "", 2},             // the Wasp bay
    {"VRK_STINGER", "VRK", "", 1},             // needles
    {"VRK_MAW", "VRK", "", 2},                 // mines
    {"KTH_SHARD", "KTH", "", 1},               // the burst
    {"DRN_RAM", "DRN", "", 2},                 // the inhibitor
    {"DRN_FORGE", "DRN", "", 2},               // the salvo
    {"AUX_NODE", "AUX", "", 1},                // the arc pulse
    {"OSS_ARK", "OSS", "add-ons\\ossuan_", 2}, // the tender
};

std::string Battle(const ShipCase& c) {
    return std::string("[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=") + c.cls +
           "\nDESIG=player1ship\nSIDE=1\nXPOS=150\nYPOS=300\nANGLE=90\nAI=1\nRACE=" + c.race +
           "\nPREFIX=" + c.prefix +
           "\n[SHIP2]\nCLASS=TFG_LANCER\nDESIG=player2ship\nSIDE=2\nXPOS=650\nYPOS=300\nANGLE=270\nAI=1\n"
           "RACE=TFG\n";
}

TEST(ShippedFamilies, TheComputerFiresEveryShippedVolleyMineMissileBayAndShuttle) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    for (const ShipCase& c : Cases) {
        SCOPED_TRACE(c.cls);
        game.WriteText("battle.kvl", Battle(c));
        int32_t fired = 0;
        // A few battles: the Maw lays its mines only when it has chosen a dart behind it as its target.
        for (uint64_t seed = 1; seed <= 8 && fired == 0; ++seed) {
            TBattleSetup setup;
            setup.GameDir = game.Dir();
            setup.Seed = seed;
            setup.FrameCap = 4000;
            TBattleRunner runner(setup);
            ASSERT_TRUE(runner.Build());
            TMelee& m = *runner.Melee();
            const TGameObject& ship = *m.Objects.Find("player1ship");
            const TWeapon* weapon = (c.slot == 1 ? ship.Weapon1 : ship.Weapon2).get();
            while (runner.Step() && fired == 0) {
                for (int32_t i = 0; i < m.Objects.Count(); ++i) {
                    const TGameObject& o = m.Objects[i];
                    const bool shot = o.Kind == Kind::Projectile && o.OnHit.Weapon() == weapon;
                    fired += shot || o.ShipClass == "TFG_WASP" ? 1 : 0;
                }
            }
            for (const std::string& text : runner.Finish().Errors) {
                EXPECT_TRUE(text.ends_with("which is not available")) << text;
            }
        }
        EXPECT_GT(fired, 0);
    }
}

TEST(ShippedFamilies, LaunchedWaspsFlyAndFireTheirTwinGuns) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    game.WriteText("battle.kvl", Battle(Cases[0]));
    TBattleSetup setup;
    setup.GameDir = game.Dir();
    setup.Seed = 3;
    setup.FrameCap = 4000;
    TBattleRunner runner(setup);
    ASSERT_TRUE(runner.Build());
    TMelee& m = *runner.Melee();
    std::map<const TGameObject*, double> launchHeading;
    std::set<const TGameObject*> turned;
    std::set<const TGameObject*> thrusting;
    int32_t pairs = 0;
    while (runner.Step()) {
        std::map<const TGameObject*, int32_t> fresh; // shots of this frame, per Wasp
        for (int32_t i = 0; i < m.Objects.Count(); ++i) {
            const TGameObject& o = m.Objects[i];
            if (o.Kind == Kind::Ship && o.ShipClass == "TFG_WASP") {
                const auto [it, fresh] = launchHeading.emplace(&o, o.Heading);
                if (!fresh && std::fabs(o.Heading - it->second) > 1) {
                    turned.insert(&o);
                }
                if (o.FlameFrames > 0) {
                    thrusting.insert(&o);
                }
            }
            if (o.Kind == Kind::Projectile && !o.Expired && o.FrameCount == 1 && o.Owner != nullptr &&
                o.Owner->ShipClass == "TFG_WASP") {
                ++fresh[o.Owner];
            }
        }
        for (const auto& [wasp, count] : fresh) {
            EXPECT_LE(count, 2) << "one volley per Wasp and frame";
            pairs += count == 2 ? 1 : 0;
        }
    }
    EXPECT_GE(launchHeading.size(), 1u) << "the bay launched";
    EXPECT_FALSE(turned.empty()) << "a Wasp turned toward its target";
    EXPECT_FALSE(thrusting.empty()) << "a Wasp flew under its own engine";
    EXPECT_GT(pairs, 0) << "Wasps fired both guns at once";
}

// The Ark's tender homes on the enemy like a missile and puts its crew aboard as boarders.
TEST(ShippedFamilies, TheArksTenderBoardsTheEnemy) {
    TempGameFolder game;
    game.CopyBuiltGameFolder();
    game.WriteText("battle.kvl", Battle(Cases[7]));
    bool boarded = false;
    bool tenderSeen = false;
    for (uint64_t seed = 1; seed <= 6 && !boarded; ++seed) {
        TBattleSetup setup;
        setup.GameDir = game.Dir();
        setup.Seed = seed;
        setup.FrameCap = 4000;
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build());
        TMelee& m = *runner.Melee();
        const TGameObject& enemy = *m.Objects.Find("player2ship");
        while (runner.Step() && !boarded) {
            boarded = enemy.Boarders > 0 || enemy.Side == 1;
            for (int32_t i = 0; i < m.Objects.Count(); ++i) {
                const TGameObject& o = m.Objects[i];
                tenderSeen = tenderSeen || (o.Kind == Kind::Projectile && o.ImageName == "OSS_TENDER" &&
                                            o.ComputerPiloted && m.PictureOf(o) != nullptr);
            }
        }
    }
    EXPECT_TRUE(tenderSeen) << "flown, with its picture";
    EXPECT_TRUE(boarded);
}

} // namespace
} // namespace zt::test
