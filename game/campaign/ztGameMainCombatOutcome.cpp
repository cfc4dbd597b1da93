// The battle's outcome applied to the campaign: salvage, survivors and captured hulks as new groups,
// lost-ship triggers, the player's death, and, when the enemy is gone, its removal with the fates of the
// starbases that joined the battle.
#include "game/campaign/ztGameMain.h"

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/ErrorReporter.h"

namespace zt {

void TGameMain::ApplyOutcomeFile(const std::string& Name, int Enemy, bool& DeathRan) {
    const IniFile outcome(parts_.File(Name));
    // The enemy as an object: a trigger or event run here may remove it or move the fleet list.
    const TFleet* enemyFleet = Enemy >= 0 && Enemy < Fleets.Count() ? &Fleet(Enemy) : nullptr;
    const std::string enemyName = enemyFleet != nullptr ? Fleets.Key(Enemy) : std::string();
    const auto enemy = [&]() -> TFleet* {
        const int i = enemyName.empty() ? -1 : Fleets.IndexOf(enemyName);
        return i >= 0 && &Fleet(i) == enemyFleet ? &Fleet(i) : nullptr;
    };

    ShipScroll = 0;
    ShipCursor = 0;
    for (int32_t* slot : {&PlayerFlagship, &PlayerSupport1, &PlayerSupport2, &EnemyFlagship, &EnemySupport1,
                          &EnemySupport2}) {
        *slot = -1;
    }
    const int32_t salvage = outcome.ReadInteger("OUTCOME", "SALVAGE", 0);
    const int32_t winner = outcome.ReadInteger("OUTCOME", "WINNING_SIDE", 0);
    if (winner == 1) {
        TFleet& player = Fleet(0);
        player.RU = SaturateToInt32(int64_t{player.RU} + salvage);
    }
    const auto join = [&](TFleet& fleet, const std::string& section) {
        const std::string shipClass = outcome.ReadString(section, "CLASS", "");
        // A fighter launched in the battle is no class of the campaign's: its group would fail every step.
        if (!ShipInfos.Contains(shipClass)) {
            ReportOnce("Ship class '" + shipClass + "' of " + Name +
                       " is not in the campaign; it is left out");
            return;
        }
        TShip& group = fleet.Ships.Add("SHIP" + std::to_string(fleet.Ships.Count() + 1));
        group.ShipClass = shipClass;
        group.Count = 1;
        group.Hull = outcome.ReadInteger(section, "DAMAGE", 0);
        group.Crew = outcome.ReadInteger(section, "CREW", 0);
        if (shipClass == PlayerStarbase || shipClass == EnemyStarbase) {
            combatStarbases_.push_back(&group);
        }
    };
    const auto emptyGroups = [&](TFleet& fleet) {
        fleet.Ships.DeleteIf([&](const TShip& group) {
            if (group.Count != 0) {
                return false;
            }
            std::erase(combatStarbases_, &group);
            return true;
        });
    };

    const std::vector<std::string> sections = outcome.ReadSections();
    if (winner == 1) {
        for (const std::string& section : sections) {
            const int32_t damage = outcome.ReadInteger(section, "DAMAGE", 0);
            if (damage < 1 && outcome.ReadInteger(section, "SIDE", 0) == 1) {
                FireTriggers(&TTrigger::LooseShip, outcome.ReadString(section, "CLASS", "NOSHIP"));
            }
            if (damage >= 1) {
                join(Fleet(0), section);
            }
        }
    }
    emptyGroups(Fleet(0));
    if (winner == 2) {
        for (const std::string& section : sections) {
            if (outcome.ReadInteger(section, "DAMAGE", 0) > 0) {
                if (TFleet* e = enemy()) {
                    join(*e, section);
                }
            }
            if (outcome.ReadInteger(section, "SIDE", 0) == 1) {
                FireTriggers(&TTrigger::LooseShip, outcome.ReadString(section, "CLASS", "NOSHIP"));
            }
        }
    }
    if (TFleet* e = enemy()) {
        emptyGroups(*e);
    }
    if (Fleet(0).TotalShips() == 0) {
        RunEvent("DEATH");
        DeathRan = true;
    }
}

void TGameMain::SettleStarbase(const std::string& ShipClass, TLocation& Location, bool Enemy) {
    TFleet& player = Fleet(0);
    const int g = LastCombatStarbase(player, ShipClass);
    if (g < 0) {
        // Destroyed (or gone with the fleet it joined).
        if (Location.LocType == LocType::Star) {
            Location.Starbase.clear();
        } else if (Location.LocType == LocType::Starbase) {
            Location.LocType = 2;
            Location.Race = "NONE";
            Location.Starbase.clear();
        }
        return;
    }
    if (!Enemy) {
        // The player's own starbase stays where it is.
        DropCombatStarbase(player, g);
        return;
    }
    if (Location.LocType == LocType::Star) {
        Location.Starbase.clear();
        player.RU = SaturateToInt32(int64_t{player.RU} + player.Ship(g).Hull);
        DropCombatStarbase(player, g);
    } else if (Location.LocType == LocType::Starbase) {
        Location.Race = player.Race;
    }
}

void TGameMain::ApplyBattleOutcome(bool NoBattle) {
    // A battle the campaign did not launch (none is set up) has nothing to give back to it.
    if (!combatOpen_) {
        return;
    }
    const int enemyIndex = CombatEnemy();
    const int battleLocation = Locations.IndexOf(combatLocation_);
    if (enemyIndex <= 0 || enemyIndex >= Fleets.Count() || battleLocation < 0 ||
        battleLocation >= Locations.Count()) {
        CancelCombatSetup();
        return;
    }
    const TFleet* enemyFleet = &Fleet(enemyIndex);
    const std::string enemyName = Fleets.Key(enemyIndex);
    const std::string locationName = Locations.Key(battleLocation);
    bool deathRan = false;
    if (NoBattle) {
        ReturnCommittedShips();
    } else {
        const std::string name = parts_.Folder.AppDir + "outcome.kvl";
        if (!IniFile(parts_.File(name)).SectionExists("OUTCOME")) {
            // Nothing to go by: the committed ships are not taken for lost.
            ReturnCommittedShips();
            parts_.Errors.Report("The battle left no outcome (" + name + "); nothing of it is applied");
            return;
        }
        ApplyOutcomeFile(name, enemyIndex, deathRan);
    }

    // Events and triggers run above may have taken the enemy away: then there is nothing more to do here.
    const int e = Fleets.IndexOf(enemyName);
    if (e < 0 || &Fleet(e) != enemyFleet) {
        return;
    }
    if (Fleet(e).TotalShips() > 0 && !NoBattle) {
        return;
    }
    const int at = Locations.IndexOf(locationName);
    if (at >= 0) {
        TLocation& location = Location(at);
        if (!EnemyStarbase.empty()) {
            SettleStarbase(EnemyStarbase, location, true);
        }
        if (!PlayerStarbase.empty()) {
            SettleStarbase(PlayerStarbase, location, false);
        }
    }
    const bool flight = at >= 0 && Location(at).LocType == LocType::Flight;
    combatOpen_ = false;
    combatStarbases_.clear();
    PlayerStarbase.clear();
    EnemyStarbase.clear();

    RemoveFleet(e);
    if (flight) {
        SelLocation = FindFleetLocation(0);
    }
    SelFleet = 0;
    if (!deathRan) {
        form_.CampaignView = CampaignView::StarMap;
        SetSpeed(1);
    }
    FireTriggers(&TTrigger::KillFleet, enemyName);
}

} // namespace zt
