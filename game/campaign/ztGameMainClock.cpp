// The campaign clock and the fleets' part of the simulation step: scanning, departures, flights and
// arrivals, chases and encounters. Stale names (a destination or a listed fleet that is gone) are
// repaired and reported once, so that the step always finishes.
#include "game/campaign/ztGameMain.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basics.h"
#include "game/core/basicsLoad.h"
#include "platform/ErrorReporter.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <exception>

namespace zt {

namespace {

constexpr double kStepDays = 0.1;
constexpr int32_t kHostile = 30;
constexpr int32_t kBlackKey = 0;

bool HasDestination(const TFleet& f) {
    return !f.DSystem.empty() || f.DX > -1 || f.DY > -1;
}

} // namespace

void TGameMain::FrameBeforeDraw() {
    Guard([&] { CheckTriggers(); });
    StarDate = StarDate + Speed * (1.0 / 48) / 10;
    if (StarDate - LastStep >= kStepDays) {
        Guard([&] { AdvanceFleets(); });
        Guard([&] { UpdatePatrols(); });
        Guard([&] { UpdateTraders(); });
        Guard([&] { ReplenishPatrols(); });
        LastStep = StarDate;
    }
}

void TGameMain::LoadPlayPicture(const std::string& File, std::string_view Name) {
    try {
        LoadImage(parts_.DXImageListMG, parts_.File(File), Name, kBlackKey);
    } catch (const std::exception& e) {
        parts_.Errors.Report(e.what());
        parts_.DXImageListMG.FindOrAdd(Name).SetImage(Surface());
    }
}

void TGameMain::PlaySound(std::string_view Name) {
    Guard([&] { parts_.DXWaveList.Play(Name); });
}

void TGameMain::AdvanceFleets() {
    // Scanning.
    const int present = Locations.Count();
    for (int i = 0; i < present; ++i) {
        TLocation& l = Location(i);
        if (l.Known || !LocationInRange(l, ScanRange)) {
            continue;
        }
        l.Known = true;
        if (l.LocType == LocType::Wormhole) {
            if (TLocation* exit = Locations.Find(l.Spectra)) {
                exit->Known = true;
            } else {
                ReportOnce("The wormhole '" + l.Name + "' leads to '" + l.Spectra +
                           "', which is no location");
            }
        }
    }

    // Departures from the locations present when the step began.
    for (int i = 0; i < present; ++i) {
        TLocation& l = Location(i);
        if (l.LocType == LocType::Flight) {
            continue;
        }
        for (int j = 0; j < l.FleetNames.Count();) {
            const int f = Fleets.IndexOf(l.FleetNames[j]);
            if (f < 0) {
                ReportOnce("'" + l.FleetNames[j] + "' is listed at '" + l.Name + "' but is no fleet");
                l.FleetNames.Delete(j);
                continue;
            }
            TFleet& fleet = Fleet(f);
            if (!fleet.DSystem.empty() && !Locations.Contains(fleet.DSystem)) {
                ReportOnce("The destination '" + fleet.DSystem + "' of '" + Fleets.Key(f) + "' is gone");
                fleet.DSystem.clear();
            }
            if (!HasDestination(fleet)) {
                ++j;
                continue;
            }
            fleet.X = l.X;
            fleet.Y = l.Y;
            fleet.System.clear();
            MakeFlightLocation(f);
            l.FleetNames.Delete(j);
        }
    }

    // Flights, in list order; the list shrinks as fleets reach locations.
    for (int i = 0; i < Locations.Count();) {
        if (Location(i).LocType != LocType::Flight) {
            ++i;
            continue;
        }
        const int f = Fleets.IndexOf(Locations.Key(i));
        if (f < 0) {
            ReportOnce("The flight '" + Locations.Key(i) + "' has no fleet");
            DeleteLocation(i, "");
            continue;
        }
        StepFleet(i, f);
        if (!Fleet(f).System.empty()) {
            DeleteLocation(i, Fleets.Key(f));
            continue;
        }
        ++i;
    }

    // Encounter: the first hostile fleet at the player's place.
    const int place = PlayerPlace();
    if (place < 0) {
        return;
    }
    const TStringList& names = Location(place).FleetNames;
    for (int j = 0; j < names.Count(); ++j) {
        const int f = Fleets.IndexOf(names[j]);
        // The player never meets itself.
        if (f <= 0) {
            continue;
        }
        if (RelationOf(Fleet(f).Race) <= kHostile) {
            SelLocation = place;
            SelFleet = f;
            SetSpeed(0);
            form_.CampaignView = CampaignView::EncounterMenu;
            break;
        }
    }
}

void TGameMain::StepFleet(int LocationIndex, int FleetIndex) {
    TLocation& flight = Location(LocationIndex);
    TFleet& fleet = Fleet(FleetIndex);
    int target = -1;
    if (!fleet.DSystem.empty()) {
        target = Locations.IndexOf(fleet.DSystem);
        if (target < 0) {
            ReportOnce("The destination '" + fleet.DSystem + "' of '" + Fleets.Key(FleetIndex) + "' is gone");
            fleet.DSystem.clear();
        }
    }
    if (target < 0 && !(fleet.DX > -1 && fleet.DY > -1)) {
        return;
    }
    const Point to = target >= 0 ? Point{Location(target).X, Location(target).Y} : Point{fleet.DX, fleet.DY};
    const double d = Distance(flight.X, flight.Y, to.x, to.y);
    // At least one unit: a speed of 0 or less would carry the fleet away and pay the player for it.
    const double stepLength = std::max(1.0, 3 * WarpSpeed(fleet));
    double rest = d - stepLength;
    if (FleetIndex == 0) {
        const int32_t cost = Round(d - rest);
        if (cost <= fleet.Fuel) {
            fleet.Fuel = fleet.Fuel - cost;
        } else {
            rest = d;
        }
    }
    if (rest > 0) {
        Point p;
        PointToward(to, {flight.X, flight.Y}, Round(rest), 0, p);
        flight.X = p.x;
        flight.Y = p.y;
        fleet.X = p.x;
        fleet.Y = p.y;
        return;
    }

    if (FleetIndex == 0) {
        SetSpeed(1);
    }
    const std::string name = Fleets.Key(FleetIndex);
    if (target < 0) {
        flight.X = to.x;
        flight.Y = to.y;
        fleet.X = to.x;
        fleet.Y = to.y;
        fleet.DX = -1;
        fleet.DY = -1;
        return;
    }
    TLocation& destination = Location(target);
    if (destination.LocType == LocType::Flight) {
        const int caught = Fleets.IndexOf(destination.Name);
        SelLocation = target;
        SelFleet = caught;
        if (caught == 0) {
            SelLocation = fleet.System.empty() ? LocationIndex : Locations.IndexOf(fleet.System);
            SelFleet = FleetIndex;
        }
        SetSpeed(0);
        form_.CampaignView = CampaignView::EncounterMenu;
        fleet.DSystem.clear();
        fleet.DX = -1;
        fleet.DY = -1;
        return;
    }
    if (SelLocation == LocationIndex) {
        SelLocation = target;
    }
    const std::string arrivedAt = fleet.DSystem;
    fleet.System = arrivedAt;
    fleet.X = destination.X;
    fleet.Y = destination.Y;
    fleet.DSystem.clear();
    destination.FleetNames.Add(name);
    if (FleetIndex == 0) {
        destination.Known = true;
    }
    // Its chasers head for the location now.
    for (int i = 0; i < Fleets.Count(); ++i) {
        TFleet& chaser = Fleet(i);
        if (!chaser.DSystem.empty() && SameText(chaser.DSystem, name)) {
            chaser.DSystem = arrivedAt;
        }
    }
}

} // namespace zt
