// The computer fleets' part of the simulation step: patrols and traders pick destinations, hostile
// patrols chase the player, and every race's patrols are topped up. A draw that repeats until a
// location or name qualifies is entered only when one does.
#include "game/campaign/ztGameMain.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/basics.h"

#include <functional>

namespace zt {

namespace {

constexpr int32_t kTraderReach = 200;
constexpr int32_t kFirstPatrolNumber = 90;
constexpr int32_t kPatrolNumbers = 900;

bool Idle(const TFleet& f) {
    return f.DSystem.empty() && f.DX == -1 && f.DY == -1;
}

// Random(count - 1) until the location qualifies: the last location is never drawn. -1, and no draw,
// when none qualifies.
int DrawLocation(const TKeyedList<TLocation>& locations, Rng& random,
                 const std::function<bool(const TLocation&)>& qualifies) {
    const int drawable = locations.Count() - 1;
    bool any = false;
    for (int i = 0; i < drawable && !any; ++i) {
        any = locations.Object(i).LocType != LocType::Flight && qualifies(locations.Object(i));
    }
    if (!any) {
        return -1;
    }
    for (;;) {
        const int i = random.Random(drawable);
        const TLocation& l = locations.Object(i);
        if (l.LocType != LocType::Flight && qualifies(l)) {
            return i;
        }
    }
}

} // namespace

void TGameMain::UpdatePatrols() {
    const int count = Fleets.Count();
    for (int i = 0; i < count; ++i) {
        TFleet& patrol = Fleet(i);
        if (!patrol.Patrol) {
            continue;
        }
        if (Idle(patrol)) {
            const int home = DrawLocation(Locations, parts_.Random,
                                          [&](const TLocation& l) { return l.Race == patrol.Race; });
            if (home >= 0) {
                patrol.DSystem = Location(home).Name;
            }
        }
        const TFleet& player = Fleet(0);
        if (i != 0 && FleetInRange(patrol, InterceptRange) && !form_.GhostMode &&
            RelationOf(patrol.Race) < 31 && WarpSpeed(player) <= WarpSpeed(patrol)) {
            patrol.DSystem = player.System.empty() ? Fleets.Key(0) : player.System;
            PlaySound("lockwarning");
        }
    }
}

void TGameMain::UpdateTraders() {
    const int count = Fleets.Count();
    for (int i = 0; i < count; ++i) {
        TFleet& trader = Fleet(i);
        if (!trader.Trader || !Idle(trader)) {
            continue;
        }
        const int to = DrawLocation(Locations, parts_.Random, [&](const TLocation& l) {
            return Distance(l.X, l.Y, trader.X, trader.Y) < kTraderReach;
        });
        if (to >= 0) {
            trader.DSystem = Location(to).Name;
        }
    }
}

void TGameMain::ReplenishPatrols() {
    for (int r = 0; r < Races.Count(); ++r) {
        const std::string& key = Races.Key(r);
        int patrols = 0;
        for (int i = 0; i < Fleets.Count(); ++i) {
            patrols += Fleet(i).Patrol && Fleet(i).Race == key ? 1 : 0;
        }
        if (Race(r).MinPatrolers > patrols) {
            SpawnPatrolFleet(r);
        }
    }
}

void TGameMain::SpawnPatrolFleet(int RaceIndex) {
    const std::string key = Races.Key(RaceIndex);
    const TRaceInfo& race = Race(RaceIndex);
    const int playerAt = Fleet(0).System.empty() ? -1 : Locations.IndexOf(Fleet(0).System);
    bool freeName = false;
    for (int n = 0; n < kPatrolNumbers && !freeName; ++n) {
        freeName = !Fleets.Contains(race.PatName + " " + std::to_string(n + kFirstPatrolNumber));
    }
    // The classes are looked up before anything is drawn or added: a patrol is made whole or not at all.
    const TShipInfo& major = ShipInfoByName(race.MajorPatCraft);
    const bool oneClass = race.MinorPatCraft == race.MajorPatCraft;
    const TShipInfo* minor = oneClass ? nullptr : &ShipInfoByName(race.MinorPatCraft);
    const int home = freeName ? DrawLocation(Locations, parts_.Random,
                                             [&](const TLocation& l) {
                                                 return l.Race == key && Locations.IndexOf(l) != playerAt;
                                             })
                              : -1;
    if (home < 0) {
        return;
    }

    const TCampaignFile chars(parts_, CampaignFile("random_chars.kvl"));
    const int32_t n = chars.ReadInteger(key, "CHARS", 0);
    const std::string cmdr = chars.ReadString(key, "CHAR" + std::to_string(parts_.Random.Random(n) + 1));
    const int32_t majorCount = parts_.Random.Random(race.MajorPatMax) + 1;
    const int32_t minorCount = parts_.Random.Random(race.MinorPatMax) + 1;
    std::string name;
    do {
        name = race.PatName + " " + std::to_string(parts_.Random.Random(kPatrolNumbers) + kFirstPatrolNumber);
    } while (Fleets.Contains(name));

    TLocation& at = Location(home);
    TFleet& fleet = Fleets.Add(name);
    fleet.X = at.X;
    fleet.Y = at.Y;
    fleet.Race = key;
    fleet.System = at.Name;
    fleet.Cmdr = cmdr;
    fleet.DX = -1;
    fleet.DY = -1;
    fleet.Patrol = true;
    at.FleetNames.Add(name);
    TShip& first = fleet.Ships.Add("SHIP1");
    first.ShipClass = race.MajorPatCraft;
    first.Count = oneClass ? SaturateToInt32(int64_t{majorCount} + minorCount) : majorCount;
    first.Hull = major.Structure;
    first.Crew = major.Crew;
    if (minor != nullptr) {
        TShip& second = fleet.Ships.Add("SHIP2");
        second.ShipClass = race.MinorPatCraft;
        second.Count = minorCount;
        second.Hull = minor->Structure;
        second.Crew = minor->Crew;
    }
}

} // namespace zt
