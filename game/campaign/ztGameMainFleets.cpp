// Where fleets are and where the map looks: flight locations, the fleet's location, selection, the map
// centre, the clock's speed, and the reading of a race's relation.
#include "game/campaign/ztGameMain.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kNoStarColor = 0x1FFFFFFF;
constexpr int32_t kFlightSize = 5;
constexpr int32_t kNeutralRelation = 50;

int32_t ClampMap(int64_t value, int32_t low) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, 0));
}

} // namespace

void TGameMain::SelectLocation(std::string_view Name) {
    SelLocation = Locations.IndexOf(Name);
    SelFleet = -1;
}

int32_t TGameMain::RelationOf(std::string_view Race) {
    int32_t relation = 0;
    const int line = Relations.IndexOfName(Race);
    if (line >= 0 && ParseIniInteger(Relations.ValueFromIndex(line), relation)) {
        return relation;
    }
    if (relationReported_.insert(LowerAscii(Race)).second) {
        parts_.Errors.Report("Race '" + std::string(Race) + "' has no valid relation; it is taken as " +
                             std::to_string(kNeutralRelation));
    }
    return kNeutralRelation;
}

void TGameMain::MakeFlightLocation(int FleetIndex) {
    const TFleet& fleet = Fleet(FleetIndex);
    const std::string& name = Fleets.Key(FleetIndex);
    auto flight = std::make_unique<TLocation>();
    flight->X = fleet.X;
    flight->Y = fleet.Y;
    flight->Name = name;
    flight->LocType = LocType::Flight;
    flight->Size = 0;
    flight->Color = kNoStarColor;
    flight->Known = false;
    flight->Width = kFlightSize;
    flight->Height = kFlightSize;
    flight->Race = fleet.Race;
    flight->FleetNames.Add(name);
    Locations.Add(name, std::move(flight));
}

int TGameMain::FindFleetLocation(int FleetIndex) const {
    const std::string& name = Fleets.Key(FleetIndex);
    for (int i = Locations.Count() - 1; i >= 0; --i) {
        const TStringList& names = Location(i).FleetNames;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return i;
        }
    }
    return -1;
}

void TGameMain::SetSpeed(int32_t NewSpeed) {
    Speed = NewSpeed;
    struct SpeedButton {
        int32_t speed;
        std::string_view name;
    };
    constexpr SpeedButton kSpeedButtons[] = {{0, "speed0"}, {1, "speed1"}, {5, "speed2"}, {10, "speed3"}};
    for (const SpeedButton& b : kSpeedButtons) {
        const int i = Buttons.IndexOf(b.name);
        if (i >= 0) {
            Buttons.Button(i).Alpha = b.speed == NewSpeed ? 100 : 255;
        }
    }
}

bool TGameMain::FleetInRange(const TFleet& Fleet, int32_t Range) const {
    const TFleet& player = this->Fleet(0);
    return Distance(Fleet.X, Fleet.Y, player.X, player.Y) < Range;
}

bool TGameMain::LocationInRange(const TLocation& Location, int32_t Range) const {
    const TFleet& player = Fleet(0);
    return Distance(Location.X, Location.Y, player.X, player.Y) < Range;
}

void TGameMain::CenterMapOn(int LocationIndex) {
    const TLocation& location = Location(LocationIndex);
    MapX = ClampMap(int64_t{400} - location.X, -954);
    MapY = ClampMap(int64_t{300} - location.Y, -600);
}

void TGameMain::CenterMapOnPlayer() {
    if (Fleets.Empty()) {
        throw Error("The campaign has no player's fleet");
    }
    const int i = FindFleetLocation(0);
    if (i < 0) {
        throw Error("The player's fleet '" + Fleets.Key(0) + "' is at no location");
    }
    CenterMapOn(i);
    SelFleet = 0;
    SelLocation = i;
}

} // namespace zt
