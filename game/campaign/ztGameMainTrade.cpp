// Trade, the fleet screen and logistics. Only the full tank of the debug key is built; the trade
// window, the transfers, building and scrapping, and the lists' cursors do nothing yet, and no partner
// trades.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::RefuelFull() {
    TFleet& player = Fleet(0);
    player.Fuel = player.MaxFuel;
}

bool TGameMain::OpenTrade(uint8_t, uint8_t) {
    return false;
}

void TGameMain::BuyBlueprint() {}

void TGameMain::BuyShip() {}

void TGameMain::SellShip() {}

void TGameMain::SellFuel() {}

void TGameMain::BuyFuel() {}

void TGameMain::HireCrew() {}

void TGameMain::TransferCrew(uint8_t) {}

void TGameMain::TransferHull(uint8_t) {}

void TGameMain::ScrollFleetShips(uint8_t, uint8_t) {}

void TGameMain::ScrollTradeShips(uint8_t) {}

void TGameMain::ScrollTradeBlueprints(uint8_t) {}

void TGameMain::ScrollDesigns(uint8_t) {}

void TGameMain::BuildShip() {}

void TGameMain::ScrapShip() {}

void TGameMain::DrawFleetInfo() {}

void TGameMain::DrawLogistics() {}

void TGameMain::DrawTrade() {}

} // namespace zt
