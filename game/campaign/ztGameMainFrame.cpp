// The campaign screen's frame after the back surface is cleared: edge scrolling, the map with its
// overlays and course line, the side panel, and the window of the current view; map scrolling and the
// jump to a found star.
#include "game/campaign/ztGameMain.h"

#include "game/core/IMainForm.h"
#include "game/core/Screens.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kMapLeft = -954;
constexpr int32_t kMapTop = -600;
constexpr int32_t kScrollStep = 10;
constexpr int32_t kEdge = 10;

// What a window shows besides the map: without it (gone since the window opened) the window closes.
enum class Needs { Nothing, Location, Planet, Fleet, LocationAndFleet };

struct WindowRow {
    uint8_t view;
    void (TGameMain::*draw)();
    Needs needs;
};

// In the order the windows are tried, each against the view of that moment.
const WindowRow kWindows[] = {
    {CampaignView::PlanetList, &TGameMain::DrawPlanetList, Needs::Location},
    {CampaignView::PlanetMenu, &TGameMain::DrawPlanetMenu, Needs::Planet},
    {CampaignView::FleetList, &TGameMain::DrawFleetList, Needs::Location},
    {CampaignView::FleetInfo, &TGameMain::DrawFleetInfo, Needs::Fleet},
    {CampaignView::StarSystem, &TGameMain::DrawSystemInfo, Needs::Location},
    {CampaignView::Communication, &TGameMain::DrawCommunication, Needs::Nothing},
    {CampaignView::EncounterMenu, &TGameMain::DrawEncounterMenu, Needs::Fleet},
    {CampaignView::CombatSetup, &TGameMain::DrawCombatSetup, Needs::LocationAndFleet},
    {CampaignView::Logistics, &TGameMain::DrawLogistics, Needs::Nothing},
    {CampaignView::Event, &TGameMain::DrawEvent, Needs::Nothing},
    {CampaignView::LandingReport, &TGameMain::DrawLanding, Needs::Planet},
    {CampaignView::MiningReport, &TGameMain::DrawMining, Needs::Planet},
    {CampaignView::Database, &TGameMain::DrawDatabase, Needs::Nothing},
    {CampaignView::FindStar, &TGameMain::DrawFindStar, Needs::Nothing},
    {CampaignView::Trade, &TGameMain::DrawTrade, Needs::Nothing},
    {CampaignView::LogBook, &TGameMain::DrawLogBook, Needs::Nothing},
};

int32_t Clamp(int64_t value, int32_t low) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, 0));
}

} // namespace

void TGameMain::ScrollMap(uint8_t Direction) {
    int64_t x = MapX;
    int64_t y = MapY;
    switch (Direction) {
    case 0:
        x -= kScrollStep;
        break;
    case 1:
        x += kScrollStep;
        break;
    case 2:
        y -= kScrollStep;
        break;
    case 3:
        y += kScrollStep;
        break;
    default:
        break;
    }
    MapX = Clamp(x, kMapLeft);
    MapY = Clamp(y, kMapTop);
}

void TGameMain::GoToFoundStar() {
    const int i = Locations.IndexOf(FindText);
    if (i < 0) {
        return;
    }
    form_.CampaignView = CampaignView::StarMap;
    CenterMapOn(i);
    SelectLocation(FindText);
}

void TGameMain::FrameDraw() {
    const Point mouse = form_.Mouse;
    if (mouse.x < kEdge) {
        ScrollMap(1);
    }
    if (mouse.x > 800 - kEdge) {
        ScrollMap(0);
    }
    if (mouse.y < kEdge) {
        ScrollMap(3);
    }
    if (mouse.y > 600 - kEdge) {
        ScrollMap(2);
    }
    Guard([&] { DrawStarMap(); });
    if (form_.ShowPatrols) {
        Guard([&] { DrawInterceptRanges(); });
    }
    if (form_.ShowRanges) {
        Guard([&] { DrawSensorRanges(); });
    }
    if (form_.ShowFuelRange) {
        Guard([&] { DrawFuelRange(); });
    }
    if (form_.CampaignView == CampaignView::CoursePick) {
        Guard([&] { DrawCoursePick(); });
    }
    Guard([&] { DrawSidePanel(); });

    const auto holds = [this](Needs needs) {
        const bool location = SelLocation >= 0 && SelLocation < Locations.Count();
        const bool fleet = SelFleet >= 0 && SelFleet < Fleets.Count();
        switch (needs) {
        case Needs::Location:
            return location;
        case Needs::Planet:
            return location && SelPlanet >= 0 && SelPlanet < Location(SelLocation).Planets.Count();
        case Needs::Fleet:
            return fleet;
        case Needs::LocationAndFleet:
            return location && fleet;
        case Needs::Nothing:
            break;
        }
        return true;
    };
    // An event or a key may have taken the set-up's enemy away, or left view 10.
    Guard([&] { FollowCombatSetup(); });
    for (const WindowRow& window : kWindows) {
        if (form_.CampaignView != window.view) {
            continue;
        }
        if (!holds(window.needs)) {
            form_.CampaignView = CampaignView::StarMap;
            continue;
        }
        Guard([&] { (this->*window.draw)(); });
    }
}

} // namespace zt
