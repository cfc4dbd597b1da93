// The campaign screen's buttons: the table they are made from, and the two hit tests of the screen.
#include "game/campaign/ztGameMain.h"

#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/basics.h"

namespace zt {

namespace {

// One row of the table; a row with a count makes the buttons stem + 1 .. stem + count, one below the
// other every pitch pixels.
struct ButtonRow {
    std::string_view name;
    uint8_t page;
    int32_t x, y;
    std::string_view picture = "but_small";
    int32_t width = 101, height = 11, flashTime = 3;
    int count = 1;
    int32_t pitch = 0;
};

constexpr ButtonRow Small(std::string_view name, uint8_t page, int32_t x, int32_t y) {
    return {name, page, x, y};
}

constexpr ButtonRow Numbered(std::string_view stem, uint8_t page, int32_t x, int32_t y, int count,
                             std::string_view picture = "but_small", int32_t width = 101) {
    return {stem, page, x, y, picture, width, 11, 3, count, 12};
}

constexpr ButtonRow Picture(std::string_view name, uint8_t page, int32_t x, int32_t y,
                            std::string_view picture, int32_t width, int32_t height, int32_t flashTime = 3) {
    return {name, page, x, y, picture, width, height, flashTime};
}

constexpr ButtonRow kButtons[] = {
    Small("system_map", 0, 676, 422),
    Small("show_planets", 0, 676, 434),
    Small("logs", 0, 676, 446),
    Small("your_fleet", 0, 676, 458),
    Small("move_fleet", 0, 676, 470),
    Small("find_a_star", 0, 676, 482),
    Small("database", 0, 676, 494),
    Picture("speed0", 0, 674, 559, "speed0", 24, 11, 0),
    Picture("speed1", 0, 700, 559, "speed1", 24, 11, 0),
    Picture("speed2", 0, 726, 559, "speed2", 24, 11, 0),
    Picture("speed3", 0, 751, 559, "speed3", 24, 11, 0),
    Numbered("planet", 0, 676, 100, 9),
    Numbered("fleet", 0, 676, 290, 9),
    Small("races", 17, 53, 50),
    Small("vessels", 17, 53, 62),
    Small("weapons", 17, 53, 74),
    Small("artifacts", 17, 53, 86),
    Small("chars", 17, 53, 98),
    Small("misc", 17, 53, 110),
    Small("land_plan", 5, 481, 72),
    Small("mine_plan", 5, 481, 86),
    Small("hail_plan", 5, 481, 100),
    Picture("close_menu", 0, 300, 10, "but_close", 41, 8),
    Small("close_now", 18, 275, 317),
    Small("find_now", 18, 380, 317),
    Small("trade_blue_buy", 19, 169, 400),
    Small("trade_ship_buy", 19, 169, 524),
    Small("trade_ship_sell", 19, 506, 400),
    Small("trade_sell_fuel", 19, 502, 445),
    Small("trade_buy_fuel", 19, 502, 458),
    Small("trade_hire_crew", 19, 502, 506),
    Picture("trade_blue_scroll_up1", 19, 34, 290, "scroll_up", 236, 12),
    Picture("trade_blue_scroll_down1", 19, 34, 385, "scroll_down", 236, 12),
    Picture("trade_ship_scroll_up1", 19, 34, 415, "scroll_up", 236, 12),
    Picture("trade_ship_scroll_down1", 19, 34, 509, "scroll_down", 236, 12),
    Picture("trade_sell_ship_scroll_up1", 19, 371, 290, "scroll_up", 236, 12),
    Picture("trade_sell_ship_scroll_down1", 19, 371, 385, "scroll_down", 236, 12),
    Picture("ship_scroll_up", 6, 356, 33, "scroll_up", 236, 12),
    Picture("ship_scroll_down", 6, 356, 143, "scroll_down", 236, 12),
    Picture("ship_scroll_left_1", 6, 446, 185, "scroll_left", 15, 11),
    Picture("ship_scroll_right_1", 6, 463, 185, "scroll_right", 15, 11),
    Picture("ship_scroll_left_2", 6, 446, 198, "scroll_left", 15, 11),
    Picture("ship_scroll_right_2", 6, 463, 198, "scroll_right", 15, 11),
    Picture("full_scroll_left_1", 6, 405, 185, "but_small_res", 39, 11),
    Picture("full_scroll_right_1", 6, 480, 185, "but_small_res", 39, 11),
    Picture("full_scroll_left_2", 6, 405, 198, "but_small_res", 39, 11),
    Picture("full_scroll_right_2", 6, 480, 198, "but_small_res", 39, 11),
    Small("hail_fleet", 6, 248, 116),
    Small("trade_fleet", 6, 248, 128),
    Small("attack_fleet", 6, 248, 140),
    Small("logeng_fleet", 6, 248, 176),
    Numbered("respond_", 8, 41, 268, 3, "respond", 546),
    Small("hail_fleet_dse", 9, 284, 261),
    Small("trade_fleet_dse", 9, 284, 273),
    Small("attack_fleet_dse", 9, 284, 285),
    Small("cancel_fleet_dse", 9, 284, 297),
    Picture("combat_scroll_up", 10, 39, 64, "scroll_up", 236, 12),
    Picture("combat_scroll_down", 10, 39, 159, "scroll_down", 236, 12),
    Picture("db_scroll_up", 17, 162, 35, "scroll_up", 236, 12),
    Picture("db_scroll_down", 17, 162, 115, "scroll_down", 236, 12),
    Picture("Plus1", 10, 317, 278, "plus", 26, 11, 2),
    Picture("Minus1", 10, 345, 278, "minus", 26, 11, 2),
    Picture("Plus2", 10, 391, 315, "plus", 26, 11, 2),
    Picture("Minus2", 10, 419, 315, "minus", 26, 11, 2),
    Picture("Plus3", 10, 465, 351, "plus", 26, 11, 2),
    Picture("Minus3", 10, 493, 351, "minus", 26, 11, 2),
    Picture("launch", 10, 527, 329, "launch", 73, 73),
    Numbered("cargo", 12, 135, 75, 12),
    Numbered("vip", 12, 135, 243, 12),
    Small("produce", 12, 402, 191),
    Small("dbase1", 12, 402, 203),
    Small("scrap", 12, 402, 358),
    Small("dbase2", 12, 402, 370),
    Picture("prod_scroll_up1", 12, 267, 77, "scroll_up", 236, 12),
    Picture("prod_scroll_down1", 12, 267, 172, "scroll_down", 236, 12),
    Picture("prod_scroll_up2", 12, 267, 244, "scroll_up", 236, 12),
    Picture("prod_scroll_down2", 12, 267, 339, "scroll_down", 236, 12),
    Small("log_prior_page", 11, 35, 275),
    Small("log_next_page", 11, 483, 275),
};

// The speed the button of that name stands for stays dimmed while it is the current one.
constexpr int32_t kFirstSpeedAlpha = 100;

} // namespace

void TGameMain::AddButton(int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t Alpha,
                          int32_t FlashTime, std::string ImageName, std::string Name, uint8_t Page) {
    Buttons.Add(std::move(Name), parts_.Canvas, parts_.DXImageListMG, std::move(ImageName), X, Y, Width,
                Height, FlashTime, Alpha, Page);
}

void TGameMain::CreateButtons() {
    for (const ButtonRow& row : kButtons) {
        for (int k = 1; k <= row.count; ++k) {
            const std::string name =
                row.count > 1 ? std::string(row.name) + std::to_string(k) : std::string(row.name);
            const int32_t alpha = name == "speed1" ? kFirstSpeedAlpha : 255;
            AddButton(row.x, row.y + row.pitch * (k - 1), row.width, row.height, alpha, row.flashTime,
                      std::string(row.picture), name, row.page);
        }
    }
}

void TGameMain::HitTest(int X, int Y, std::string& Name) const {
    const uint8_t view = form_.CampaignView;
    Name = Buttons.HitTest(
        X, Y, [view](const TButton& b) { return b.Alpha > 100 && (b.Page == 0 || b.Page == view); });
}

void TGameMain::HitTestLocation(int X, int Y, std::string& Name) const {
    Name.clear();
    for (int i = 0; i < Locations.Count(); ++i) {
        const TLocation& l = Location(i);
        const double x = static_cast<double>(l.X) + MapX;
        const double y = static_cast<double>(l.Y) + MapY;
        if (Between(X, x - l.Width, x + l.Width) && Between(Y, y - l.Height, y + l.Height) &&
            (l.LocType == LocType::Star || l.Known || l.LocType == LocType::Flight)) {
            Name = Locations.Key(i);
            return;
        }
    }
}

} // namespace zt
