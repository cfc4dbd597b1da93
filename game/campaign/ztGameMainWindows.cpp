// The information windows over the star map: the planet list (view 3), the fleets at a location (4),
// the planet menu (5), the encounter menu (9), the log book (11), an event (13) and the find box (18).
// Each works out what it changes (alphas, the caret) before it paints.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/core/NameArrays.h"
#include "platform/ICanvas.h"

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kEventText = RGB(130, 130, 130);
constexpr int32_t kUnfinished = RGB(173, 116, 135);
constexpr int32_t kLogRows = 14;
constexpr int32_t kCaretShown = 10;
constexpr int32_t kCaretPeriod = 20;

// The next entry of a window's grid: three rows of 90 pixels, then the next column 175 to the right.
void NextCell(int32_t& x, int32_t& y, int32_t columnTop) {
    y += 90;
    if (y >= 300) {
        x += 175;
        y = columnTop;
    }
}

} // namespace

void TGameMain::DrawPlanetList() {
    const TLocation& l = Location(SelLocation);
    Place("pmenu", 10, 10);
    int32_t x = 55;
    int32_t y = 50;
    for (int i = 0; i < l.Planets.Count(); ++i) {
        const TPlanet& p = l.Planet(i);
        Place("planet_" + std::to_string(p.Image), x, y);
        SetFont(8, kBlack);
        Write(x + 55, y - 9, l.Planets.Key(i));
        SetFont(7, kBlack);
        if (l.Known) {
            Write(x + 65, y + 6, "Atmosphere : " + std::string(AtmosphereName(p.Atmosphere)));
            Write(x + 65, y + 18, "Population : " + std::to_string(p.Population) + "M");
            Write(x + 65, y + 30, "Resources : " + std::to_string(p.Resources) + "RU");
        } else {
            Write(x + 65, y + 6, "Atmosphere : ?");
            Write(x + 65, y + 18, "Population : ?");
            Write(x + 65, y + 30, "Resources : ?");
        }
        NextCell(x, y, 50);
    }
    DrawButtons({"close_menu"});
}

void TGameMain::DrawFleetList() {
    const TLocation& l = Location(SelLocation);
    Place("pmenu", 10, 10);
    int32_t x = 51;
    int32_t y = 45;
    for (int i = 0; i < l.FleetNames.Count(); ++i) {
        const std::string& name = l.FleetNames[i];
        Guard([&] {
            const TFleet& fleet = FleetByName(name);
            Place(fleet.Race + "_small", x, y);
            SetFont(8, kBlack);
            Write(x + 60, y - 5, name);
            SetFont(7, kBlack);
            Write(x + 70, y + 11,
                  "Total ships : " +
                      (FleetInRange(fleet, ScanRange) ? std::to_string(fleet.TotalShips()) : "?"));
        });
        NextCell(x, y, 40);
    }
    DrawButtons({"close_menu"});
}

void TGameMain::DrawPlanetMenu() {
    const TLocation& l = Location(SelLocation);
    const TPlanet& p = l.Planet(SelPlanet);
    const TFleet& player = Fleet(0);
    const bool reachable = LocationInRange(l, ComRange) && p.Access != 0;
    SetAlpha("hail_plan", reachable && p.Population > 0);
    SetAlpha("land_plan", reachable && player.Crew >= 1 && CanLand);
    SetAlpha("mine_plan", reachable && player.Crew >= 1 && CanLand && CanMine);

    Place("pbmenu", 10, 10);
    Place("planet_" + std::to_string(p.Image), 41, 57);
    DrawButtons({"hail_plan", "land_plan", "mine_plan"});
    SetFont(8, kBlack);
    Write(96, 47, l.Planets.Key(SelPlanet));
    SetFont(7, kBlack);
    if (l.Known) {
        Write(104, 63, "Atmosphere : " + std::string(AtmosphereName(p.Atmosphere)));
        Write(104, 75, "Population : " + std::to_string(p.Population) + "M");
        Write(104, 87, "Resources : " + std::to_string(p.Resources) + "RU");
    } else {
        Write(104, 63, "Atmosphere : ?");
        Write(104, 75, "Population : ?");
        Write(104, 87, "Resources : ?");
    }
    SetFont(8, kBlack);
    Write(485, 70, "Landing party");
    Write(485, 84, "Conduct mining");
    Write(485, 98, "Hail planet");
    DrawButtons({"close_menu"});
}

void TGameMain::DrawEncounterMenu() {
    // Worked out first, set after the buttons are drawn: the change shows from the next frame.
    const int32_t relation = RelationOf(Fleet(SelFleet).Race);
    const bool talks = relation > 30;

    Place("dse_menu", 180, 130);
    DrawButtons({"hail_fleet_dse", "trade_fleet_dse", "attack_fleet_dse", "cancel_fleet_dse"});
    SetFont(8, kBlack);
    Write(290, 260, "Hail");
    Write(290, 272, "Trade");
    Write(290, 284, "Attack");
    Write(290, 296, "Cancel");

    SetAlpha("attack_fleet_dse", relation <= 70);
    SetAlpha("trade_fleet_dse", talks && CanTrade);
    SetAlpha("cancel_fleet_dse", talks);
}

void TGameMain::DrawLogBook() {
    const bool prior = LogPage > 0;
    const bool next = LogPage < LogPages - 1;

    Place("logs", 10, 10);
    DrawButtons({"log_next_page", "log_prior_page"});
    SetAlpha("log_prior_page", prior);
    SetAlpha("log_next_page", next);
    SetFont(8, kBlack);
    Write(40, 274, "Previous page");
    Write(488, 274, "Next page");
    const int64_t first = int64_t{kLogRows} * LogPage;
    for (int64_t j = first; j < first + kLogRows && j < Logs.Count(); ++j) {
        if (j < 0) {
            continue;
        }
        const int index = static_cast<int>(j);
        const bool unfinished = Logs.ValueFromIndex(index) == "0";
        const int32_t y = 63 + kLogRows * static_cast<int32_t>(j - first);
        SetFont(8, unfinished ? kUnfinished : kGrey);
        Write(40, y, std::string(Logs.Name(index)));
        Write(493, y, unfinished ? "Unfinished" : "Finished");
    }
    DrawButtons({"close_menu"});
}

void TGameMain::DrawEvent() {
    Place("plmenu", 10, 10);
    Place("event_pic", 170, 50);
    SetFont(8, kEventText);
    for (int i = 0; i < EventLines.Count(); ++i) {
        Write(70, 300 + 12 * i, EventLines[i]);
    }
    DrawButtons({"close_menu"});
}

void TGameMain::DrawFindStar() {
    const bool caret = CaretCounter <= kCaretShown;
    CaretCounter = CaretCounter >= kCaretPeriod ? 0 : CaretCounter + 1;

    Place("findastar", 200, 250);
    DrawButtons({"find_now", "close_now"});
    SetFont(8, kBlack);
    Write(280, 315, "Close");
    Write(385, 315, "Find");
    SetFont(8, kGrey);
    Write(225, 296, FindText);
    if (caret) {
        const int32_t x = 227 + Canvas().TextWidth(FindText);
        Canvas().pen = {kGrey, 1};
        Line(x, 298, x, 308);
    }
}

} // namespace zt
