// One short battle per class keyword on the built game folder: the first class that carries it,
// computer-flown, against a ship with a single-shot weapon. No battle reports an error or holds a value
// that is not a number, and every keyword's weapon is built in some battle.
#include "WeaponDataCheck.h"

#include "common/Text.h"
#include "game/combat/BattleRunner.h"
#include "game/combat/weapons/MakeWeapon.h"
#include "game/combat/weapons/NoWeapon.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zt::gamedata {
namespace {

constexpr int32_t Frames = 300;

// The first value of the object that is not a finite number, or null.
const char* NotANumber(const TGameObject& o) {
    const std::pair<const char*, double> values[] = {
        {"X", o.X},
        {"Y", o.Y},
        {"VX", o.VX},
        {"VY", o.VY},
        {"Heading", o.Heading},
        {"Structure", o.Structure},
        {"Crew", o.Crew},
        {"Energy", o.Energy},
        {"MaxStructure", o.MaxStructure},
        {"MaxCrew", o.MaxCrew},
        {"MaxEnergy", o.MaxEnergy},
        {"EnergyRegen", o.EnergyRegen},
        {"TurnRate", o.TurnRate},
        {"ThrustPower", o.ThrustPower},
        {"MaxSpeed", o.MaxSpeed},
        {"AvoidHeading", o.AvoidHeading},
    };
    for (const auto& [name, value] : values) {
        if (!std::isfinite(value)) {
            return name;
        }
    }
    return nullptr;
}

std::string ShipSection(int n, const WeaponSlot& ship, int x, int angle) {
    return "[SHIP" + std::to_string(n) + "]\nCLASS=" + ship.shipClass + "\nDESIG=player" + std::to_string(n) +
           "ship\nSIDE=" + std::to_string(n) + "\nXPOS=" + std::to_string(x) +
           "\nYPOS=300\nANGLE=" + std::to_string(angle) + "\nAI=1\nRACE=" + ship.race +
           "\nPREFIX=" + ship.prefix + "\n";
}

std::string Key(const std::string& prefix, const std::string& shipClass) {
    return LowerAscii(prefix) + "|" + LowerAscii(shipClass);
}

TEST(GameDataBattle, EveryClassKeywordFightsAShortBattleCleanly) {
    test::TempGameFolder game;
    game.CopyBuiltGameFolder();
    const std::vector<WeaponSlot> slots = WeaponDataCheck(game.Dir()).Slots();

    // The opponent: the first offered class of the base data with a single shot in its first slot.
    const WeaponSlot* opponent = nullptr;
    for (const WeaponSlot& s : slots) {
        if (opponent == nullptr && s.prefix.empty() && s.offered && s.slot == "WEAPON1" &&
            s.keyword == "GENERIC_WEAPON") {
            opponent = &s;
        }
    }
    ASSERT_NE(opponent, nullptr);

    // Per class the keywords of its two slots, which the battles count as built.
    std::map<std::string, std::map<std::string, std::string>> slotKeywords; // class key -> slot -> keyword
    for (const WeaponSlot& s : slots) {
        slotKeywords[Key(s.prefix, s.shipClass)][s.slot] = s.keyword;
    }
    // For each keyword no chosen class carries yet, the class that carries it (an offered or launched
    // one first) and most of the other keywords not yet carried: one battle each.
    std::vector<const WeaponSlot*> battles;
    std::set<std::string> covered;
    for (const WeaponClassRow& row : WeaponClasses()) {
        const std::string keyword(row.keyword);
        const WeaponSlot* best = nullptr;
        int32_t bestScore = -1;
        for (const WeaponSlot& s : slots) {
            if (s.keyword != keyword || covered.count(keyword)) {
                continue;
            }
            int32_t score = s.offered || s.launched ? 10 : 0;
            for (const auto& [slot, k] : slotKeywords[Key(s.prefix, s.shipClass)]) {
                score += covered.count(k) ? 0 : 1;
            }
            if (score > bestScore) {
                best = &s;
                bestScore = score;
            }
        }
        if (best != nullptr) {
            battles.push_back(best);
            for (const auto& [slot, k] : slotKeywords[Key(best->prefix, best->shipClass)]) {
                covered.insert(k);
            }
        }
    }

    std::set<std::string> built;
    for (const WeaponSlot* ship : battles) {
        SCOPED_TRACE(ship->prefix + ship->shipClass);
        game.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n" + ShipSection(1, *ship, 250, 90) +
                                         ShipSection(2, *opponent, 550, 270));
        TBattleSetup setup;
        setup.GameDir = game.Dir();
        setup.Seed = 7;
        setup.FrameCap = Frames;
        TBattleRunner runner(setup);
        ASSERT_TRUE(runner.Build());
        TMelee& m = *runner.Melee();
        std::string nan;
        do {
            for (int32_t i = 0; i < m.Objects.Count(); ++i) {
                const TGameObject& o = m.Objects[i];
                if (const char* value = NotANumber(o); value != nullptr && nan.empty()) {
                    nan = m.Objects.Key(i) + " " + value + " at frame " + std::to_string(runner.Frames());
                }
                if (o.Kind != Kind::Ship) {
                    continue;
                }
                const auto found = slotKeywords.find(Key(o.Prefix, o.ShipClass));
                for (const auto& [slot, weapon] :
                     {std::pair{"WEAPON1", o.Weapon1.get()}, std::pair{"WEAPON2", o.Weapon2.get()}}) {
                    if (found != slotKeywords.end() && found->second.count(slot) && weapon != nullptr &&
                        dynamic_cast<const TNoWeapon*>(weapon) == nullptr) {
                        built.insert(found->second.at(slot));
                    }
                }
            }
        } while (runner.Step());
        EXPECT_EQ(nan, "") << "a value is not a number";
        const TBattleOutcome outcome = runner.Finish();
        EXPECT_LE(outcome.Frames, Frames);
        for (const std::string& text : outcome.Errors) {
            ADD_FAILURE() << text;
        }
    }

    std::string missing;
    for (const WeaponClassRow& row : WeaponClasses()) {
        if (!built.count(std::string(row.keyword))) {
            missing += " " + std::string(row.keyword);
        }
    }
    EXPECT_EQ(missing, "") << "classes no battle built";
    std::cout << built.size() << " of " << WeaponClasses().size() << " classes built in " << battles.size()
              << " battles\n";
}

} // namespace
} // namespace zt::gamedata
