// The trade window (view 19): the partner's portrait behind its static, its race and terms, the player's
// fleet, groups, and the partner's blueprints and ships for sale around their cursors. A partner without
// terms shows every trade dimmed.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/campaign/ztGameMainCursor.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainTrade.h"

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int64_t kBlueprintFactor = 5;

std::string Offered(std::string_view what, int32_t price, std::string_view unit) {
    return std::string(what) + " : yes (" + std::to_string(price) + std::string(unit) + ")";
}

} // namespace

void TGameMain::DrawTrade() {
    static const TTradeInfo kNoTerms;
    const TTradeInfo* found = Terms();
    const TTradeInfo& t = found != nullptr ? *found : kNoTerms;
    const TFleet& f = Fleet(0);
    const TCursorList groups{f.Ships.Count(), ShipCursor, 4};
    const TCursorList blueprints{t.Blueprints.Count(), EntryCursor, 5};
    const TCursorList offers{t.ShipOffers.Count(), OfferCursor, 5};
    groups.Follow(ShipScroll);
    blueprints.Follow(EntryScroll);
    offers.Follow(OfferScroll);

    Place("trade", 10, 10);
    DrawButtons({"close_menu"});
    SetAlpha("trade_sell_fuel", t.BuyFuel != 0);
    SetAlpha("trade_buy_fuel", t.SellFuel != 0);
    SetAlpha("trade_hire_crew", t.SellCrew != 0);
    SetAlpha("trade_ship_sell", t.BuyShipVal > 0);
    SetAlpha("trade_blue_buy", !t.Blueprints.Empty());
    SetAlpha("trade_ship_buy", !t.ShipOffers.Empty());
    DrawButtons({"trade_blue_buy", "trade_ship_buy", "trade_ship_sell", "trade_sell_fuel", "trade_buy_fuel",
                 "trade_hire_crew", "trade_blue_scroll_up1", "trade_blue_scroll_down1",
                 "trade_ship_scroll_up1", "trade_ship_scroll_down1", "trade_sell_ship_scroll_up1",
                 "trade_sell_ship_scroll_down1"});

    PlaceShown("com_pic", 50, 75);
    if (!TradeRace.empty()) {
        Place(TradeRace + "_small", 530, 70);
    }
    DrawSignalNoise(50, 75, 300, 266);

    SetFont(8, kGrey);
    for (int i = 0; i < RaceLines.Count(); ++i) {
        Write(330, 65 + 10 * i, RaceLines[i]);
    }
    Write(330, 140, t.SellFuel < 1 ? "Sells fuel : no" : Offered("Sells fuel", t.SellFuel, " per 100 units"));
    Write(330, 150, t.BuyFuel < 1 ? "Buys fuel : no" : Offered("Buys fuel", t.BuyFuel, " per 100 units"));
    Write(330, 160,
          t.SellCrew < 1 ? "Has crewmembers for hire : no"
                         : Offered("Has crewmembers for hire", t.SellCrew, " per cremember"));
    Write(330, 170,
          "Ship purchaise value addition (%) : " + (t.BuyShipVal < 1 ? "N/A" : std::to_string(t.BuyShipVal)));

    SetFont(8, kGrey, false, true);
    Write(330, 190, "Your fleet");
    SetFont(8, kGrey);
    Write(330, 210, "RUs");
    Write(430, 210, std::to_string(f.RU));
    Write(330, 220, "Crewmembers");
    Write(430, 220, std::to_string(f.Crew));
    Write(330, 230, "Fuel");
    Write(430, 230, std::to_string(f.Fuel) + "/" + std::to_string(f.MaxFuel));

    groups.ForEachRow(ShipScroll, [&](int32_t i, int32_t r) {
        const TShip& s = f.Ship(i);
        const int32_t y = 306 + 14 * r;
        Guard([&] { Write(384, y, ShipInfoByName(s.ShipClass).DispName); });
        Write(539, y, std::to_string(s.Hull) + "/" + std::to_string(s.Crew));
        Write(574, y, std::to_string(ShipSaleValue(s.Hull, t.BuyShipVal)));
    });
    if (!f.Ships.Empty()) {
        const int32_t r = groups.CursorRow(ShipScroll);
        CursorBox(379, 306 + 14 * r, 599, 319 + 14 * r);
    }

    blueprints.ForEachRow(EntryScroll, [&](int32_t i, int32_t r) {
        const int32_t y = 306 + 14 * r;
        Guard([&] {
            Write(50, y, ShipInfoByName(t.Blueprints.Name(i)).DispName);
            const int64_t price = StrToInt(t.Blueprints.ValueFromIndex(i));
            Write(205, y, std::to_string(kBlueprintFactor * price) + "(" + std::to_string(price) + ")");
        });
    });
    if (!t.Blueprints.Empty()) {
        const int32_t r = blueprints.CursorRow(EntryScroll);
        CursorBox(45, 306 + 14 * r, 260, 319 + 14 * r);
    }

    offers.ForEachRow(OfferScroll, [&](int32_t i, int32_t r) {
        const int32_t y = 430 + 14 * r;
        Guard([&] { Write(50, y, ShipInfoByName(t.ShipOffers.Name(i)).DispName); });
        Write(225, y, std::string(t.ShipOffers.ValueFromIndex(i)));
    });
    if (!t.ShipOffers.Empty()) {
        const int32_t r = offers.CursorRow(OfferScroll);
        CursorBox(45, 430 + 14 * r, 260, 443 + 14 * r);
    }

    SetFont(8, kBlack);
    Write(175, 398, "Buy blueprint");
    Write(175, 522, "Buy ship");
    Write(512, 398, "Sell ship");
    Write(508, 443, "Sell 100 FU");
    Write(508, 456, "Buy 100 FU");
    Write(508, 504, "Hire crew");
}

} // namespace zt
