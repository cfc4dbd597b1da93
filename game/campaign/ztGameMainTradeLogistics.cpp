// The logistics and engineering window (view 12): the player's designs and groups around their cursors,
// the cargo bay and the VIP quarters; building and scrapping are trade operations (ztGameMainTrade.cpp).
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/campaign/ztGameMainCursor.h"

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kRows = 6;

} // namespace

void TGameMain::DrawLogistics() {
    const TFleet& f = Fleet(0);
    const TCursorList designs{Designs.Count(), OfferCursor, kRows - 1};
    const TCursorList groups{f.Ships.Count(), ShipCursor, kRows - 1};
    designs.Follow(OfferScroll);
    groups.Follow(ShipScroll);

    Place("logeng", 100, 10);
    DrawButtons({"close_menu", "cargo1", "cargo2", "cargo3",  "cargo4",  "cargo5",  "cargo6",
                 "cargo7",     "cargo8", "cargo9", "cargo10", "cargo11", "cargo12", "vip1",
                 "vip2",       "vip3",   "vip4",   "vip5",    "vip6",    "vip7",    "vip8",
                 "vip9",       "vip10",  "vip11",  "vip12"});
    SetAlpha("produce", CanBuild);
    SetAlpha("scrap", CanRecycle);
    DrawButtons({"prod_scroll_up1", "prod_scroll_down1", "prod_scroll_up2", "prod_scroll_down2", "produce",
                 "dbase1", "scrap", "dbase2"});

    SetFont(7, kGrey);
    designs.ForEachRow(OfferScroll, [&](int32_t i, int32_t r) {
        const int32_t y = 91 + 14 * r;
        Guard([&] { Write(280, y, ShipInfoByName(Designs.Name(i)).DispName); });
        Write(450, y, std::string(Designs.ValueFromIndex(i)));
    });
    const int32_t d = designs.CursorRow(OfferScroll);
    CursorBox(275, 91 + 14 * d, 495, 104 + 14 * d);

    groups.ForEachRow(ShipScroll, [&](int32_t i, int32_t r) {
        const TShip& s = f.Ship(i);
        const int32_t y = 258 + 14 * r;
        Guard([&] { Write(280, y, ShipInfoByName(s.ShipClass).DispName); });
        Write(435, y, std::to_string(s.Count));
        Write(455, y, std::to_string(s.Hull) + "/" + std::to_string(s.Crew));
    });
    const int32_t g = groups.CursorRow(ShipScroll);
    CursorBox(275, 258 + 14 * g, 495, 271 + 14 * g);

    SetFont(8, kGrey);
    Write(268, 189, "Total blueprints : " + std::to_string(Designs.Count()));
    Write(268, 201, "RU available : " + std::to_string(f.RU));
    Write(268, 356, "Total ships : " + std::to_string(f.Ships.Count()));
    Write(268, 368, "Unassigned crew : " + std::to_string(f.Crew));

    SetFont(8, kBlack);
    Write(266, 61, "Blueprints available");
    Write(130, 60, "Cargo bay");
    Write(266, 228, "Ships in fleet");
    Write(130, 228, "VIP quarters");
    Write(408, 189, "Manufacture");
    Write(408, 201, "Database");
    Write(408, 356, "Recycle");
    Write(408, 368, "Database");
    for (int i = 0; i < f.Vips.Count(); ++i) {
        Write(139, 241 + 12 * i, f.Vips[i]);
    }
    for (int i = 0; i < f.Devices.Count(); ++i) {
        Write(139, 73 + 12 * i, f.Devices[i]);
    }
}

} // namespace zt
