// The keys of an event that act on fleets: ship groups gained and lost, teleports, courses and removed
// fleets. Each walks the fleets as they stand when it begins.
#include "game/campaign/ztGameMainEventRun.h"

#include "common/Error.h"
#include "common/Text.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"

#include <algorithm>
#include <vector>

namespace zt {

namespace {

void RemoveName(TStringList& names, const std::string& name) {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at != names.end()) {
        names.Delete(static_cast<int>(at - names.begin()));
    }
}

// The number before the letter "x", cut off Value with it.
int32_t Coordinate(std::string& value) {
    std::string number;
    ExtractToken(value, "x", number);
    return StrToInt(number);
}

} // namespace

void TEventRun::GetShips() {
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        const std::string at = "@" + g_.Fleets.Key(i);
        TFleet& fleet = g_.Fleet(i);
        ForEach("GET_SHIPS" + at, "GET_SHIP", at, [&](const std::string& shipClass) {
            const TShipInfo& info = g_.ShipInfoByName(shipClass);
            TShip& ship = fleet.Ships.Add("SHIP" + std::to_string(fleet.Ships.Count() + 1));
            ship.ShipClass = shipClass;
            ship.Count = 1;
            ship.Hull = info.Structure;
            ship.Crew = info.Crew;
        });
    }
}

void TEventRun::LooseShips() {
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        const std::string at = "@" + g_.Fleets.Key(i);
        TFleet& fleet = g_.Fleet(i);
        ForEach("LOOSE_SHIPS" + at, "LOOSE_SHIP", at, [&](const std::string& shipClass) {
            const int group = fleet.FindShip(shipClass);
            if (group < 0) {
                return;
            }
            TShip& ship = fleet.Ship(group);
            --ship.Count;
            if (ship.Count < 1) {
                fleet.Ships.Delete(group);
            }
        });
    }
}

void TEventRun::RemoveAllShips() {
    if (Int("REMOVE_ALL_SHIPS") == 1) {
        g_.Fleet(0).Ships.Clear();
    }
}

void TEventRun::Teleports() {
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        std::string value = Text("TELEPORT@" + g_.Fleets.Key(i));
        if (value.empty()) {
            continue;
        }
        TFleet& fleet = g_.Fleet(i);
        fleet.DSystem.clear();
        fleet.DX = -1;
        fleet.DY = -1;
        if (value.front() == '#') {
            TeleportTo(i, value.substr(1));
        } else {
            TeleportToPoint(i, std::move(value));
        }
    }
}

void TEventRun::TeleportTo(int FleetIndex, std::string Value) {
    const int target = g_.Locations.IndexOf(Value);
    if (target < 0) {
        throw Error(NoLocation(Value));
    }
    if (g_.Location(target).LocType == LocType::Flight) {
        throw Error("'" + Value + "' is a fleet, not a location");
    }
    const std::string name = g_.Fleets.Key(FleetIndex);
    TFleet& fleet = g_.Fleet(FleetIndex);
    const std::string destination = g_.Locations.Key(target);
    const int from = g_.FindFleetLocation(FleetIndex);
    if (from >= 0) {
        RemoveName(g_.Location(from).FleetNames, name);
    }
    fleet.System = destination;
    TLocation& location = g_.Location(target);
    location.FleetNames.Add(name);
    fleet.X = location.X;
    fleet.Y = location.Y;
    // Its chasers follow it there, as on an arrival.
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        TFleet& chaser = g_.Fleet(i);
        if (!chaser.DSystem.empty() && SameText(chaser.DSystem, name)) {
            chaser.DSystem = destination;
        }
    }
    if (from >= 0 && g_.Location(from).LocType == LocType::Flight && g_.Location(from).FleetNames.Empty()) {
        g_.DeleteLocation(from, name);
    }
}

void TEventRun::TeleportToPoint(int FleetIndex, std::string Value) {
    const int32_t x = Coordinate(Value);
    const int32_t y = Coordinate(Value);
    const std::string name = g_.Fleets.Key(FleetIndex);
    TFleet& fleet = g_.Fleet(FleetIndex);
    if (!fleet.System.empty()) {
        const int from = g_.FindFleetLocation(FleetIndex);
        if (from >= 0) {
            RemoveName(g_.Location(from).FleetNames, name);
        }
        fleet.System.clear();
    }
    fleet.X = x;
    fleet.Y = y;
    const int flight = g_.FindFleetLocation(FleetIndex);
    if (flight >= 0 && g_.Location(flight).LocType == LocType::Flight) {
        g_.Location(flight).X = x;
        g_.Location(flight).Y = y;
    } else {
        g_.MakeFlightLocation(FleetIndex);
    }
}

void TEventRun::Sends() {
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        std::string value = Text("SEND@" + g_.Fleets.Key(i));
        if (value.empty()) {
            continue;
        }
        TFleet& fleet = g_.Fleet(i);
        if (value.front() == '#') {
            fleet.DSystem = value.substr(1);
            continue;
        }
        const int32_t x = Coordinate(value);
        const int32_t y = StrToInt(value);
        fleet.DSystem.clear();
        fleet.DX = x;
        fleet.DY = y;
    }
}

void TEventRun::DestroyFleets() {
    // Collected first: the events of kill triggers may change the list while the fleets go.
    std::vector<std::string> doomed;
    for (int i = 0; i < g_.Fleets.Count(); ++i) {
        if (Int("DESTROY_FLEET@" + g_.Fleets.Key(i)) == 1) {
            doomed.push_back(g_.Fleets.Key(i));
        }
    }
    for (const std::string& name : doomed) {
        key_ = "DESTROY_FLEET@" + name;
        const int i = g_.Fleets.IndexOf(name);
        if (i < 0) {
            continue;
        }
        if (i == 0) {
            g_.parts_.Errors.Report("Event '" + name_ + "', key '" + key_ +
                                    "': the player's fleet is never removed");
            continue;
        }
        if (g_.FindFleetLocation(i) < 0) {
            throw Error("Fleet '" + name + "' is at no location");
        }
        g_.RemoveFleet(i);
        g_.FireTriggers(&TTrigger::KillFleet, name);
    }
}

} // namespace zt
