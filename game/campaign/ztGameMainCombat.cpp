// The combat set-up: opening it (a starbase at the battle location joins the side of its race), the
// forces ratio and its slot table, committing ships to the battle slots and taking them back, and the
// set-up following its enemy until it is launched or left.
#include "game/campaign/ztGameMain.h"

#include "game/core/IMainForm.h"
#include "game/core/Screens.h"

#include <algorithm>

namespace zt {

int32_t ForcesRatio(int32_t P, int32_t E) {
    if (P <= 0 || E <= 0) {
        return 0;
    }
    return P > E ? P / E : -(E / P);
}

TBattleSlots BattleSlots(int32_t H, int32_t Committed) {
    if (H == 0) {
        return {};
    }
    if (H <= -3) {
        return {1, 3};
    }
    if (H == -2) {
        return {2, 2};
    }
    if (H == 2) {
        return {2, 1};
    }
    if (H >= 3) {
        return {3, 1};
    }
    return {3, std::max(Committed, 1)};
}

void TGameMain::StartCombatSetup() {
    if (combatOpen_) {
        CancelCombatSetup();
    }
    if (!HasSelectedLocation() || SelFleet < 0 || SelFleet >= Fleets.Count()) {
        return;
    }
    PlayerStarbase.clear();
    EnemyStarbase.clear();
    form_.CampaignView = CampaignView::CombatSetup;
    SetSpeed(0);
    ShipScroll = 0;
    ShipCursor = 0;
    ShowFleetShipEntry(0, 0);
    for (int32_t* slot : {&PlayerFlagship, &PlayerSupport1, &PlayerSupport2, &EnemyFlagship, &EnemySupport1,
                          &EnemySupport2}) {
        *slot = -1;
    }
    combatOpen_ = true;
    combatEnemy_ = Fleets.Key(SelFleet);
    combatLocation_ = Locations.Key(SelLocation);
    combatStarbases_.clear();

    const TLocation& l = Location(SelLocation);
    if (l.Starbase.empty()) {
        return;
    }
    TFleet& player = Fleet(0);
    if (l.Race == player.Race) {
        AddStarbaseGroup(player, l.Starbase);
        PlayerStarbase = l.Starbase;
    }
    TFleet& enemy = Fleet(SelFleet);
    if (l.Race == enemy.Race) {
        AddStarbaseGroup(enemy, l.Starbase);
        EnemyStarbase = l.Starbase;
    }
}

bool TGameMain::AssignBattleSlot(int32_t& Slot, int32_t Index, bool Own) {
    TFleet& fleet = Fleet(Own ? 0 : SelFleet);
    if (Index < 0 || Index >= fleet.Ships.Count()) {
        return false;
    }
    TShip& group = fleet.Ship(Index);
    if (group.Count < 1 || group.Crew == 0) {
        return false;
    }
    ClearBattleSlot(Slot, Own);
    --group.Count;
    Slot = Index;
    return true;
}

void TGameMain::ClearBattleSlot(int32_t& Slot, bool Own) {
    const int fleetIndex = Own ? 0 : SelFleet;
    if (Slot >= 0 && fleetIndex >= 0 && fleetIndex < Fleets.Count()) {
        TFleet& fleet = Fleet(fleetIndex);
        if (Slot < fleet.Ships.Count()) {
            ++fleet.Ship(Slot).Count;
        }
    }
    Slot = -1;
}

int TGameMain::CombatEnemy() const {
    return combatOpen_ ? Fleets.IndexOf(combatEnemy_) : SelFleet;
}

void TGameMain::AddStarbaseGroup(TFleet& Fleet, const std::string& ShipClass) {
    const TShipInfo& info = ShipInfoByName(ShipClass);
    TShip& group = Fleet.Ships.Add("SHIP" + std::to_string(Fleet.Ships.Count() + 1));
    group.ShipClass = ShipClass;
    group.Count = 1;
    group.Hull = info.Structure;
    group.Crew = info.Crew;
    combatStarbases_.push_back(&group);
}

// The last group of the fleet of exactly that class among those the set-up and its outcomes added.
int TGameMain::LastCombatStarbase(const TFleet& Fleet, std::string_view ShipClass) const {
    for (int i = Fleet.Ships.Count() - 1; i >= 0; --i) {
        const TShip& group = Fleet.Ship(i);
        if (group.ShipClass == ShipClass &&
            std::find(combatStarbases_.begin(), combatStarbases_.end(), &group) != combatStarbases_.end()) {
            return i;
        }
    }
    return -1;
}

void TGameMain::DropCombatStarbase(TFleet& Fleet, int Group) {
    std::erase(combatStarbases_, &Fleet.Ship(Group));
    Fleet.Ships.Delete(Group);
}

// Every committed ship back to its group, on both sides.
void TGameMain::ReturnCommittedShips() {
    for (int32_t* slot : {&PlayerFlagship, &PlayerSupport1, &PlayerSupport2}) {
        ClearBattleSlot(*slot, true);
    }
    const int enemy = CombatEnemy();
    const int selected = SelFleet;
    SelFleet = enemy;
    for (int32_t* slot : {&EnemyFlagship, &EnemySupport1, &EnemySupport2}) {
        ClearBattleSlot(*slot, false);
    }
    SelFleet = selected;
}

// The set-up closes without a battle: nothing committed stays committed, and the starbases leave the
// fleets they joined (they stay at their location).
void TGameMain::CancelCombatSetup() {
    ReturnCommittedShips();
    const int enemy = CombatEnemy();
    for (int f : {0, enemy}) {
        if (f < 0 || f >= Fleets.Count()) {
            continue;
        }
        TFleet& fleet = Fleet(f);
        fleet.Ships.DeleteIf([&](const TShip& group) {
            return std::find(combatStarbases_.begin(), combatStarbases_.end(), &group) !=
                   combatStarbases_.end();
        });
    }
    combatStarbases_.clear();
    combatOpen_ = false;
    PlayerStarbase.clear();
    EnemyStarbase.clear();
}

void TGameMain::FollowCombatSetup() {
    if (!combatOpen_) {
        return;
    }
    const int enemy = Fleets.IndexOf(combatEnemy_);
    const int location = Locations.IndexOf(combatLocation_);
    bool there = enemy >= 0 && location >= 0;
    if (there) {
        const TStringList& names = Location(location).FleetNames;
        there = std::find(names.begin(), names.end(), Fleets.Key(enemy)) != names.end();
    }
    if (there && form_.CampaignView == CampaignView::CombatSetup) {
        SelFleet = enemy;
        SelLocation = location;
        return;
    }
    CancelCombatSetup();
    if (form_.CampaignView == CampaignView::CombatSetup) {
        form_.CampaignView = CampaignView::StarMap;
    }
}

} // namespace zt
