// The fleet screen (view 6): any fleet within sensor range or the player's own, its groups around the
// cursor, the cursor group's entry, and the transfers of crew and hull points between the player's
// groups and the fleet's pool.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/FloatText.h"
#include "common/Numbers.h"
#include "game/campaign/ztGameMainCursor.h"
#include "platform/ICanvas.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kEntryText = RGB(120, 149, 129);
constexpr int32_t kGroupRows = 7;

constexpr std::string_view kTransferButtons[] = {
    "ship_scroll_left_1", "ship_scroll_right_1", "full_scroll_left_1", "full_scroll_right_1",
    "ship_scroll_left_2", "ship_scroll_right_2", "full_scroll_left_2", "full_scroll_right_2"};

// One of a group's figures against the pool it is paid from and into: Op 0 one unit into the group,
// 1 one back (the group keeps at least 1), 2 fill the group up to Full, 3 all but 1 back. Op 3 leaves a
// group below 1 as it is: it would make a unit from nothing.
void Transfer(uint8_t Op, int32_t& Group, int32_t& Pool, int32_t Full) {
    switch (Op) {
    case 0:
        if (Group < Full && Pool > 0) {
            ++Group;
            --Pool;
        }
        break;
    case 1:
        if (Group > 1) {
            --Group;
            Pool = SaturateToInt32(int64_t{Pool} + 1);
        }
        break;
    case 2: {
        const int64_t need = int64_t{Full} - Group;
        if (need <= Pool) {
            Pool = SaturateToInt32(Pool - need);
            Group = Full;
        } else {
            Group = SaturateToInt32(int64_t{Group} + Pool);
            Pool = 0;
        }
        break;
    }
    case 3:
        if (Group >= 1) {
            Pool = SaturateToInt32(int64_t{Pool} + Group - 1);
            Group = 1;
        }
        break;
    default:
        break;
    }
}

} // namespace

void TGameMain::TransferHull(uint8_t Op) {
    TFleet& fleet = Fleet(SelFleet);
    if (TShip* group = CursorGroup(fleet)) {
        Transfer(Op, group->Hull, fleet.RU, ShipInfoByName(group->ShipClass).Structure);
    }
}

void TGameMain::TransferCrew(uint8_t Op) {
    TFleet& fleet = Fleet(SelFleet);
    if (TShip* group = CursorGroup(fleet)) {
        Transfer(Op, group->Crew, fleet.Crew, ShipInfoByName(group->ShipClass).Crew);
    }
}

void TGameMain::DrawFleetInfo() {
    TFleet& f = Fleet(SelFleet);
    const bool own = SelFleet == 0;
    const bool scanned = FleetInRange(f, ScanRange);
    const TCursorList list{f.Ships.Count(), ShipCursor, kGroupRows - 1};
    list.Follow(ShipScroll);
    const TShip* g = CursorGroup(f);

    const bool talks = !own && FleetInRange(f, ComRange);
    SetAlpha("hail_fleet", talks);
    SetAlpha("trade_fleet", talks);
    SetAlpha("attack_fleet", talks);
    SetAlpha("logeng_fleet", own);
    for (std::string_view button : kTransferButtons) {
        SetAlpha(button, own);
    }
    // Asked every frame: it also names the partner the trade button would open.
    const bool trades = OpenTrade(0, 1);
    if (!CanTrade || !trades) {
        SetAlpha("trade_fleet", false);
    }
    if (RelationOf(f.Race) > 70) {
        SetAlpha("attack_fleet", false);
    }

    Place("flmenu", 10, 10);
    Place(f.Race + "_small", 270, 64);
    if (g != nullptr) {
        PlaceShown("blueprint", 50, 228);
    }
    DrawButtons({"hail_fleet", "trade_fleet", "attack_fleet", "logeng_fleet", "full_scroll_left_1",
                 "full_scroll_right_1", "full_scroll_left_2", "full_scroll_right_2"});

    const std::string& name = Fleets.Key(SelFleet);
    const TShipInfo* info = g != nullptr ? ShipInfos.Find(g->ShipClass) : nullptr;
    SetFont(8, kBlack);
    Write(50, 31, name);
    if (info != nullptr) {
        Write(360, 159, info->DispName);
    }

    SetFont(7, kBlack);
    const auto figure = [&](int32_t value) { return scanned ? std::to_string(value) : std::string("?"); };
    const auto groupFigure = [&](int32_t y, int32_t value) {
        const std::string text = figure(value);
        Write(423 - Canvas().TextWidth(text) / 2, y, text);
    };
    const auto poolFigure = [&](int32_t y, int32_t value) {
        const std::string text = figure(value);
        Write(485 + (30 - Canvas().TextWidth(text)) / 2, y, text);
    };
    if (g != nullptr) {
        groupFigure(185, g->Crew);
        groupFigure(198, g->Hull);
    }
    poolFigure(185, f.Crew);
    poolFigure(198, f.RU);

    SetFont(7, kGrey);
    list.ForEachRow(ShipScroll, [&](int32_t i, int32_t r) {
        const TShip& s = f.Ship(i);
        const int32_t y = 48 + 14 * r;
        Guard([&] { Write(370, y, ShipInfoByName(s.ShipClass).DispName); });
        Write(510, y, figure(s.Count));
        Write(540, y, scanned ? std::to_string(s.Hull) + "/" + std::to_string(s.Crew) : "?");
    });
    const int32_t k = list.CursorRow(ShipScroll);
    CursorBox(365, 47 + 14 * k, 580, 60 + 14 * k);

    SetFont(7, kGrey);
    Write(60, 50, "Fleet");
    Write(120, 50, name);
    Write(60, 70, "Location");
    if (!f.System.empty()) {
        Guard([&] {
            const TLocation& at = Location(SelLocation);
            Write(120, 70, f.System + " (" + std::to_string(at.X) + " X " + std::to_string(at.Y) + ")");
        });
    } else {
        Write(120, 70, std::to_string(f.X) + " : " + std::to_string(f.Y));
    }
    Write(60, 80, "Destination");
    if (!f.DSystem.empty()) {
        Write(120, 80, f.DSystem);
    } else if (f.DX > -1 && f.DY > -1) {
        Write(120, 80, std::to_string(f.DX) + " : " + std::to_string(f.DY));
    } else {
        Write(120, 80, "none");
    }
    Write(60, 100, "Aligance");
    Guard([&] { Write(120, 100, RaceByName(f.Race).DisplayName); });
    Write(60, 110, "Commander");
    Write(120, 110, f.Cmdr);
    Write(60, 130, "Total ships");
    Write(120, 130, figure(f.TotalShips()));
    const auto ownValue = [&](int32_t y, std::string_view label, const std::string& value) {
        Write(60, y, std::string(label));
        Write(120, y, own ? value : "-");
    };
    ownValue(140, "VIPs", std::to_string(f.Vips.Count()));
    ownValue(150, "Artifacts", std::to_string(f.Devices.Count()));
    ownValue(160, "Free staff", std::to_string(f.Crew));
    ownValue(170, "RUs", std::to_string(f.RU));
    ownValue(180, "Fuel", std::to_string(f.Fuel) + "/" + std::to_string(f.MaxFuel));
    Write(60, 190, "Warp speed");
    Guard([&] { Write(120, 190, FloatToStr(WarpSpeed(f))); });

    SetFont(8, kBlack);
    Write(242, 48, "Actions");
    Write(253, 115, "Hail");
    Write(253, 127, "Trade");
    Write(253, 139, "Attack");
    Write(242, 162, "Subsystems");
    Write(253, 175, "Access");

    if (info != nullptr) {
        SetFont(7, kEntryText);
        for (int i = 0; i < DescLines.Count(); ++i) {
            Write(360, 225 + 12 * i, DescLines[i]);
        }
        DrawClassRows(*info);
    }

    DrawButtons({"ship_scroll_up", "ship_scroll_down", "ship_scroll_left_1", "ship_scroll_right_1",
                 "ship_scroll_left_2", "ship_scroll_right_2", "close_menu"});
}

} // namespace zt
