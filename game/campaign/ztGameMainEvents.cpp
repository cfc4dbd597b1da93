// Triggers and the events they run: the firing rule, the frame's trigger check, devices and VIPs gained
// and lost, the run of one event, and the one routine that takes a fleet out of the campaign.
#include "game/campaign/ztGameMain.h"

#include "game/campaign/ztGameMainEventRun.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zt {

namespace {

// The windows that show the selected fleet; they close when it goes.
constexpr uint8_t kFleetViews[] = {CampaignView::FleetInfo, CampaignView::Communication,
                                   CampaignView::EncounterMenu, CampaignView::CombatSetup,
                                   CampaignView::Trade};

// Fires the trigger when its condition holds and did not at the last test.
template <typename Fire> void Latch(bool holds, bool& latch, Fire&& fire) {
    if (holds) {
        if (!latch) {
            fire();
        }
        latch = true;
    } else {
        latch = false;
    }
}

} // namespace

void TGameMain::FireTrigger(int Index) {
    TTrigger& trigger = Triggers.Object(Index);
    for (const std::string& state : trigger.OnStates) {
        if (States.IndexOf(state) < 0) {
            return;
        }
    }
    if (trigger.ExecTimes <= 0) {
        return;
    }
    // Lowered first, so that an event firing its own trigger runs out.
    --trigger.ExecTimes;
    const std::string event = trigger.Event;
    RunEvent(event);
}

void TGameMain::FireTriggers(std::string TTrigger::*Field, std::string_view Value) {
    if (Value.empty()) {
        return;
    }
    const int count = Triggers.Count();
    for (int i = 0; i < count; ++i) {
        if (Triggers.Object(i).*Field == Value) {
            FireTrigger(i);
        }
    }
}

void TGameMain::CheckTriggers() {
    const int count = Triggers.Count();
    for (int i = 0; i < count; ++i) {
        TTrigger& t = Triggers.Object(i);
        if (std::trunc(t.Time) == std::trunc(StarDate)) {
            FireTrigger(i);
        }
        // Read after the date's event: it may have moved the player.
        const TFleet& player = Fleet(0);
        if (t.CType != 0 && t.CType != 1) {
            continue;
        }
        const bool inside = t.CType == 0;
        const double d = Distance(player.X, player.Y, t.X, t.Y);
        const bool coord = t.Radius > 0 && (inside ? d <= t.Radius : d > t.Radius);
        Latch(coord, t.CoordLatch, [&] { FireTrigger(i); });
        const bool system =
            !t.System.empty() && (inside ? t.System == player.System : t.System != player.System);
        Latch(system, t.SysLatch, [&] { FireTrigger(i); });
    }
}

void TGameMain::GainDevice(std::string_view Name) {
    Fleet(0).Devices.Add(std::string(Name));
    FireTriggers(&TTrigger::GainDev, Name);
}

void TGameMain::LoseDevice(std::string_view Name) {
    TStringList& devices = Fleet(0).Devices;
    const int i = devices.IndexOf(Name);
    if (i >= 0) {
        devices.Delete(i);
    }
    FireTriggers(&TTrigger::LooseDev, Name);
}

void TGameMain::GainVip(std::string_view Name) {
    Fleet(0).Vips.Add(std::string(Name));
    FireTriggers(&TTrigger::GainVip, Name);
}

void TGameMain::LoseVip(std::string_view Name) {
    TStringList& vips = Fleet(0).Vips;
    const int i = vips.IndexOf(Name);
    if (i >= 0) {
        vips.Delete(i);
    }
    FireTriggers(&TTrigger::LooseVip, Name);
}

void TGameMain::RunEvent(std::string_view Name) {
    if (eventDepth_ >= MaxEventDepth) {
        parts_.Errors.Report("Event '" + std::string(Name) + "' is nested more than " +
                             std::to_string(MaxEventDepth) + " deep; it is not run");
        return;
    }
    EventLines.Clear();
    ++eventDepth_;
    // Each run reads the file for itself: an event run inside this one may have been fired by anything.
    TEventRun run(*this, Name, TCampaignFile(parts_, CampaignFile("events.kvl")));
    try {
        run.Run();
    } catch (const std::exception& e) {
        parts_.Errors.Report("Event '" + std::string(Name) + "', key '" + run.Key() + "': " + e.what());
    }
    --eventDepth_;
}

int TGameMain::PlayerPlace() const {
    const TFleet& player = Fleet(0);
    if (!player.System.empty()) {
        return Locations.IndexOf(player.System);
    }
    return FindFleetLocation(0);
}

void TGameMain::DeleteLocation(int Index, std::string_view FleetName) {
    const std::string name = Locations.Key(Index);
    Locations.Delete(Index);
    for (int i = 0; i < Fleets.Count(); ++i) {
        TFleet& f = Fleet(i);
        if (!f.DSystem.empty() && SameText(f.DSystem, name)) {
            f.DSystem.clear();
        }
    }
    if (SelLocation > Index) {
        --SelLocation;
    } else if (SelLocation == Index) {
        const int fleet = Fleets.IndexOf(FleetName);
        const int now = fleet >= 0 ? FindFleetLocation(fleet) : -1;
        SelLocation = now >= 0 ? now : PlayerPlace();
    }
}

void TGameMain::RemoveFleet(int FleetIndex) {
    if (FleetIndex == 0) {
        parts_.Errors.Report("The player's fleet '" + Fleets.Key(0) + "' cannot be removed");
        return;
    }
    const std::string name = Fleets.Key(FleetIndex);
    const int at = FindFleetLocation(FleetIndex);
    bool flightLeft = false;
    if (at >= 0) {
        TStringList& names = Location(at).FleetNames;
        names.Delete(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
        flightLeft = Location(at).LocType == LocType::Flight && names.Empty();
    }
    Fleets.Delete(FleetIndex);
    if (flightLeft) {
        DeleteLocation(at, name);
    }
    for (int i = 0; i < Fleets.Count(); ++i) {
        TFleet& f = Fleet(i);
        if (!f.DSystem.empty() && SameText(f.DSystem, name)) {
            f.DSystem.clear();
        }
    }
    if (SelFleet > FleetIndex) {
        --SelFleet;
    } else if (SelFleet == FleetIndex) {
        SelFleet = 0;
        // A planet's dialog does not show the selected fleet.
        const bool planetDialog = form_.CampaignView == CampaignView::Communication && DialogKind == 1;
        if (!planetDialog && std::find(std::begin(kFleetViews), std::end(kFleetViews), form_.CampaignView) !=
                                 std::end(kFleetViews)) {
            form_.CampaignView = CampaignView::StarMap;
        }
    }
}

} // namespace zt
