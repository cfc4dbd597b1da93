// What each campaign button does: the actions that work in any view, and those of the side panel and
// the windows (which views 8, 9, 10 and 13 leave out); and the ways into the windows that keys share.
#include "game/campaign/ztGameMain.h"

#include "game/core/IMainForm.h"
#include "game/core/Screens.h"

#include <algorithm>
#include <span>

namespace zt {

namespace {

using Action = void (*)(TGameMain&, IMainForm&);

struct ActionRow {
    std::string_view button;
    Action action;
};

constexpr uint8_t kNext = 3;
constexpr uint8_t kPrevious = 2;

const ActionRow kAnyViewActions[] = {
    {"attack_fleet", [](TGameMain& g, IMainForm&) { g.StartCombatSetup(); }},
    {"attack_fleet_dse", [](TGameMain& g, IMainForm&) { g.StartCombatSetup(); }},
    {"hail_fleet", [](TGameMain& g, IMainForm&) { g.StartDialog(0, ""); }},
    {"hail_fleet_dse", [](TGameMain& g, IMainForm&) { g.StartDialog(0, ""); }},
    {"trade_fleet", [](TGameMain& g, IMainForm&) { g.OpenTrade(0, 0); }},
    {"trade_fleet_dse", [](TGameMain& g, IMainForm&) { g.OpenTrade(0, 0); }},
    // The encounter has stopped the clock; leaving it starts it again.
    {"cancel_fleet_dse",
     [](TGameMain& g, IMainForm& f) {
         f.CampaignView = CampaignView::StarMap;
         g.SetSpeed(1);
     }},
    {"respond_1", [](TGameMain& g, IMainForm&) { g.ChooseResponse(0); }},
    {"respond_2", [](TGameMain& g, IMainForm&) { g.ChooseResponse(1); }},
    {"respond_3", [](TGameMain& g, IMainForm&) { g.ChooseResponse(2); }},
    {"Plus1", [](TGameMain& g, IMainForm&) { g.AssignBattleSlot(g.PlayerFlagship, g.ShipCursor, true); }},
    {"Plus2", [](TGameMain& g, IMainForm&) { g.AssignBattleSlot(g.PlayerSupport1, g.ShipCursor, true); }},
    {"Plus3", [](TGameMain& g, IMainForm&) { g.AssignBattleSlot(g.PlayerSupport2, g.ShipCursor, true); }},
    {"Minus1", [](TGameMain& g, IMainForm&) { g.ClearBattleSlot(g.PlayerFlagship, true); }},
    {"Minus2", [](TGameMain& g, IMainForm&) { g.ClearBattleSlot(g.PlayerSupport1, true); }},
    {"Minus3", [](TGameMain& g, IMainForm&) { g.ClearBattleSlot(g.PlayerSupport2, true); }},
    {"combat_scroll_down", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kNext, 1); }},
    {"combat_scroll_up", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kPrevious, 1); }},
    {"db_scroll_down", [](TGameMain& g, IMainForm&) { g.ScrollDatabase(kNext); }},
    {"db_scroll_up", [](TGameMain& g, IMainForm&) { g.ScrollDatabase(kPrevious); }},
    {"trade_sell_ship_scroll_down1", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kNext, 1); }},
    {"trade_sell_ship_scroll_up1", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kPrevious, 1); }},
    {"trade_ship_scroll_down1", [](TGameMain& g, IMainForm&) { g.ScrollTradeShips(kNext); }},
    {"trade_ship_scroll_up1", [](TGameMain& g, IMainForm&) { g.ScrollTradeShips(kPrevious); }},
    {"trade_blue_scroll_down1", [](TGameMain& g, IMainForm&) { g.ScrollTradeBlueprints(kNext); }},
    {"trade_blue_scroll_up1", [](TGameMain& g, IMainForm&) { g.ScrollTradeBlueprints(kPrevious); }},
    {"launch", [](TGameMain& g, IMainForm&) { g.LaunchBattle(); }},
    {"trade_blue_buy", [](TGameMain& g, IMainForm&) { g.BuyBlueprint(); }},
    {"trade_ship_buy", [](TGameMain& g, IMainForm&) { g.BuyShip(); }},
    {"trade_ship_sell", [](TGameMain& g, IMainForm&) { g.SellShip(); }},
    {"trade_sell_fuel", [](TGameMain& g, IMainForm&) { g.SellFuel(); }},
    {"trade_buy_fuel", [](TGameMain& g, IMainForm&) { g.BuyFuel(); }},
    {"trade_hire_crew", [](TGameMain& g, IMainForm&) { g.HireCrew(); }},
};

// A button that opens a window closes it when pressed in it.
template <uint8_t View> bool Close(IMainForm& f) {
    if (f.CampaignView != View) {
        return false;
    }
    f.CampaignView = CampaignView::StarMap;
    return true;
}

const ActionRow kWindowActions[] = {
    {"find_a_star",
     [](TGameMain& g, IMainForm& f) {
         g.FindText.clear();
         f.CampaignView = CampaignView::FindStar;
     }},
    {"close_menu", [](TGameMain&, IMainForm& f) { f.CampaignView = CampaignView::StarMap; }},
    {"system_map",
     [](TGameMain& g, IMainForm& f) {
         if (!Close<CampaignView::StarSystem>(f)) {
             g.OpenSystemWindow();
         }
     }},
    {"show_planets",
     [](TGameMain&, IMainForm& f) {
         if (!Close<CampaignView::PlanetList>(f)) {
             f.CampaignView = CampaignView::PlanetList;
         }
     }},
    {"database",
     [](TGameMain& g, IMainForm& f) {
         if (!Close<CampaignView::Database>(f)) {
             g.OpenDatabase();
         }
     }},
    {"races", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(0, 0); }},
    {"vessels", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(1, 0); }},
    {"weapons", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(2, 0); }},
    {"artifacts", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(3, 0); }},
    {"chars", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(4, 0); }},
    {"misc", [](TGameMain& g, IMainForm&) { g.OpenDatabaseCategory(5, 0); }},
    {"log_next_page",
     [](TGameMain& g, IMainForm&) {
         if (g.LogPage < g.LogPages - 1) {
             ++g.LogPage;
         }
     }},
    {"log_prior_page",
     [](TGameMain& g, IMainForm&) {
         if (g.LogPage > 0) {
             --g.LogPage;
         }
     }},
    {"move_fleet", [](TGameMain&, IMainForm& f) { f.CampaignView = CampaignView::CoursePick; }},
    {"land_plan", [](TGameMain& g, IMainForm&) { g.StartLanding(); }},
    {"mine_plan", [](TGameMain& g, IMainForm&) { g.StartMining(); }},
    {"hail_plan", [](TGameMain& g, IMainForm&) { g.StartDialog(1, ""); }},
    {"your_fleet", [](TGameMain& g, IMainForm&) { g.ShowPlayerFleet(); }},
    {"logs",
     [](TGameMain& g, IMainForm& f) {
         if (!Close<CampaignView::LogBook>(f)) {
             g.OpenLogBook();
         }
     }},
    {"logeng_fleet",
     [](TGameMain& g, IMainForm& f) {
         f.CampaignView = CampaignView::Logistics;
         g.ShipCursor = 0;
         g.ShipScroll = 0;
         g.OfferCursor = 0;
         g.OfferScroll = 0;
     }},
    {"ship_scroll_left_1", [](TGameMain& g, IMainForm&) { g.TransferCrew(0); }},
    {"ship_scroll_right_1", [](TGameMain& g, IMainForm&) { g.TransferCrew(1); }},
    {"full_scroll_left_1", [](TGameMain& g, IMainForm&) { g.TransferCrew(2); }},
    {"full_scroll_right_1", [](TGameMain& g, IMainForm&) { g.TransferCrew(3); }},
    {"ship_scroll_left_2", [](TGameMain& g, IMainForm&) { g.TransferHull(0); }},
    {"ship_scroll_right_2", [](TGameMain& g, IMainForm&) { g.TransferHull(1); }},
    {"full_scroll_left_2", [](TGameMain& g, IMainForm&) { g.TransferHull(2); }},
    {"full_scroll_right_2", [](TGameMain& g, IMainForm&) { g.TransferHull(3); }},
    {"ship_scroll_down", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kNext, 0); }},
    {"ship_scroll_up", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kPrevious, 0); }},
    {"prod_scroll_down1", [](TGameMain& g, IMainForm&) { g.ScrollDesigns(kNext); }},
    {"prod_scroll_up1", [](TGameMain& g, IMainForm&) { g.ScrollDesigns(kPrevious); }},
    {"prod_scroll_down2", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kNext, 1); }},
    {"prod_scroll_up2", [](TGameMain& g, IMainForm&) { g.ScrollFleetShips(kPrevious, 1); }},
    {"close_now", [](TGameMain&, IMainForm& f) { f.CampaignView = CampaignView::StarMap; }},
    {"find_now", [](TGameMain& g, IMainForm&) { g.GoToFoundStar(); }},
    {"scrap", [](TGameMain& g, IMainForm&) { g.ScrapShip(); }},
    {"produce", [](TGameMain& g, IMainForm&) { g.BuildShip(); }},
    {"dbase1",
     [](TGameMain& g, IMainForm& f) {
         // Without a design at the cursor the category opens at its first entry.
         g.OpenDatabaseCategory(1, 0);
         const int line = g.OfferCursor;
         const bool design = line >= 0 && line < g.Designs.Count();
         g.OpenDatabaseCategory(1, design ? g.CategoryEntries.IndexOf(g.Designs.Name(line)) : 0);
         f.CampaignView = CampaignView::Database;
     }},
    {"dbase2",
     [](TGameMain& g, IMainForm& f) {
         const int32_t c = g.ShipCursor;
         g.OpenDatabaseCategory(1, 0);
         const TFleet& player = g.Fleet(0);
         const bool group = c >= 0 && c < player.Ships.Count();
         g.OpenDatabaseCategory(1, group ? g.CategoryEntries.IndexOf(player.Ship(c).ShipClass) : 0);
         f.CampaignView = CampaignView::Database;
     }},
    {"speed0", [](TGameMain& g, IMainForm&) { g.SetSpeed(0); }},
    {"speed1", [](TGameMain& g, IMainForm&) { g.SetSpeed(1); }},
    {"speed2", [](TGameMain& g, IMainForm&) { g.SetSpeed(5); }},
    {"speed3", [](TGameMain& g, IMainForm&) { g.SetSpeed(10); }},
};

bool Run(std::span<const ActionRow> table, std::string_view button, TGameMain& g, IMainForm& f) {
    for (const ActionRow& row : table) {
        if (row.button == button) {
            row.action(g, f);
            return true;
        }
    }
    return false;
}

// The number n of "planet" + n or "fleet" + n, 1 to 9; 0 for any other name.
int Numbered(std::string_view button, std::string_view stem) {
    if (button.size() != stem.size() + 1 || button.substr(0, stem.size()) != stem) {
        return 0;
    }
    const char digit = button.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

bool TGameMain::AnyViewAction(const std::string& B) {
    return Run(kAnyViewActions, B, *this, form_);
}

void TGameMain::WindowAction(const std::string& B) {
    if (Run(kWindowActions, B, *this, form_) || !HasSelectedLocation()) {
        return;
    }
    const TLocation& l = Location(SelLocation);
    if (const int n = Numbered(B, "planet"); n > 0 && n <= l.Planets.Count()) {
        form_.CampaignView = CampaignView::PlanetMenu;
        SelPlanet = n - 1;
    }
    if (const int n = Numbered(B, "fleet");
        n > 0 && n <= l.FleetNames.Count() && LocationInRange(l, SensorRange)) {
        form_.CampaignView = CampaignView::FleetInfo;
        SelFleet = Fleets.IndexOf(l.FleetNames[n - 1]);
        ShipScroll = 0;
        ShowFleetShipEntry(0, 0);
    }
}

bool TGameMain::HasSelectedLocation() const {
    return SelLocation >= 0 && SelLocation < Locations.Count();
}

// Nothing to show while no location is selected.
void TGameMain::OpenSystemWindow() {
    if (!HasSelectedLocation()) {
        return;
    }
    form_.CampaignView = CampaignView::StarSystem;
    const TLocation& l = Location(SelLocation);
    if (l.LocType == LocType::Starbase) {
        starbaseLocation_ = l.Name;
        Guard([&] { LoadStarbasePicture(l.Starbase); });
    }
}

void TGameMain::OpenLogBook() {
    LogPage = 0;
    LogPages = (Logs.Count() + 13) / 14;
    form_.CampaignView = CampaignView::LogBook;
}

void TGameMain::ShowPlayerFleet() {
    CenterMapOnPlayer();
    form_.CampaignView = CampaignView::FleetInfo;
    ShipScroll = 0;
    ShowFleetShipEntry(0, 0);
}

void TGameMain::OpenDatabase() {
    OpenDatabaseCategory(0, 0);
    form_.CampaignView = CampaignView::Database;
}

} // namespace zt
