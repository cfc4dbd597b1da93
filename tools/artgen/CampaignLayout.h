// The campaign screen's buttons where the game places them, and where its windows stand. A button's box is
// where its picture is drawn and where a click hits it, so the window pictures draw their sockets around
// these boxes; the data-set test holds this table against the game's own. Plain numbers, no drawing.
#pragma once

#include "ShellLayout.h"

#include <array>
#include <string_view>

namespace artgen::campaign {

using shell::Box;

// One button in the game's list order: its key, its picture, its box and the view it can be hit in (0:
// every view).
struct Button {
    std::string_view key;
    std::string_view picture;
    Box box;
    int page;
};

inline constexpr std::array<Button, 119> Buttons{{
    {"system_map", "but_small", {676, 422, 101, 11}, 0},
    {"show_planets", "but_small", {676, 434, 101, 11}, 0},
    {"logs", "but_small", {676, 446, 101, 11}, 0},
    {"your_fleet", "but_small", {676, 458, 101, 11}, 0},
    {"move_fleet", "but_small", {676, 470, 101, 11}, 0},
    {"find_a_star", "but_small", {676, 482, 101, 11}, 0},
    {"database", "but_small", {676, 494, 101, 11}, 0},
    {"speed0", "speed0", {674, 559, 24, 11}, 0},
    {"speed1", "speed1", {700, 559, 24, 11}, 0},
    {"speed2", "speed2", {726, 559, 24, 11}, 0},
    {"speed3", "speed3", {751, 559, 24, 11}, 0},
    {"planet1", "but_small", {676, 100, 101, 11}, 0},
    {"planet2", "but_small", {676, 112, 101, 11}, 0},
    {"planet3", "but_small", {676, 124, 101, 11}, 0},
    {"planet4", "but_small", {676, 136, 101, 11}, 0},
    {"planet5", "but_small", {676, 148, 101, 11}, 0},
    {"planet6", "but_small", {676, 160, 101, 11}, 0},
    {"planet7", "but_small", {676, 172, 101, 11}, 0},
    {"planet8", "but_small", {676, 184, 101, 11}, 0},
    {"planet9", "but_small", {676, 196, 101, 11}, 0},
    {"fleet1", "but_small", {676, 290, 101, 11}, 0},
    {"fleet2", "but_small", {676, 302, 101, 11}, 0},
    {"fleet3", "but_small", {676, 314, 101, 11}, 0},
    {"fleet4", "but_small", {676, 326, 101, 11}, 0},
    {"fleet5", "but_small", {676, 338, 101, 11}, 0},
    {"fleet6", "but_small", {676, 350, 101, 11}, 0},
    {"fleet7", "but_small", {676, 362, 101, 11}, 0},
    {"fleet8", "but_small", {676, 374, 101, 11}, 0},
    {"fleet9", "but_small", {676, 386, 101, 11}, 0},
    {"races", "but_small", {53, 50, 101, 11}, 17},
    {"vessels", "but_small", {53, 62, 101, 11}, 17},
    {"weapons", "but_small", {53, 74, 101, 11}, 17},
    {"artifacts", "but_small", {53, 86, 101, 11}, 17},
    {"chars", "but_small", {53, 98, 101, 11}, 17},
    {"misc", "but_small", {53, 110, 101, 11}, 17},
    {"land_plan", "but_small", {481, 72, 101, 11}, 5},
    {"mine_plan", "but_small", {481, 86, 101, 11}, 5},
    {"hail_plan", "but_small", {481, 100, 101, 11}, 5},
    {"close_menu", "but_close", {300, 10, 41, 8}, 0},
    {"close_now", "but_small", {275, 317, 101, 11}, 18},
    {"find_now", "but_small", {380, 317, 101, 11}, 18},
    {"trade_blue_buy", "but_small", {169, 400, 101, 11}, 19},
    {"trade_ship_buy", "but_small", {169, 524, 101, 11}, 19},
    {"trade_ship_sell", "but_small", {506, 400, 101, 11}, 19},
    {"trade_sell_fuel", "but_small", {502, 445, 101, 11}, 19},
    {"trade_buy_fuel", "but_small", {502, 458, 101, 11}, 19},
    {"trade_hire_crew", "but_small", {502, 506, 101, 11}, 19},
    {"trade_blue_scroll_up1", "scroll_up", {34, 290, 236, 12}, 19},
    {"trade_blue_scroll_down1", "scroll_down", {34, 385, 236, 12}, 19},
    {"trade_ship_scroll_up1", "scroll_up", {34, 415, 236, 12}, 19},
    {"trade_ship_scroll_down1", "scroll_down", {34, 509, 236, 12}, 19},
    {"trade_sell_ship_scroll_up1", "scroll_up", {371, 290, 236, 12}, 19},
    {"trade_sell_ship_scroll_down1", "scroll_down", {371, 385, 236, 12}, 19},
    {"ship_scroll_up", "scroll_up", {356, 33, 236, 12}, 6},
    {"ship_scroll_down", "scroll_down", {356, 143, 236, 12}, 6},
    {"ship_scroll_left_1", "scroll_left", {446, 185, 15, 11}, 6},
    {"ship_scroll_right_1", "scroll_right", {463, 185, 15, 11}, 6},
    {"ship_scroll_left_2", "scroll_left", {446, 198, 15, 11}, 6},
    {"ship_scroll_right_2", "scroll_right", {463, 198, 15, 11}, 6},
    {"full_scroll_left_1", "but_small_res", {405, 185, 39, 11}, 6},
    {"full_scroll_right_1", "but_small_res", {480, 185, 39, 11}, 6},
    {"full_scroll_left_2", "but_small_res", {405, 198, 39, 11}, 6},
    {"full_scroll_right_2", "but_small_res", {480, 198, 39, 11}, 6},
    {"hail_fleet", "but_small", {248, 116, 101, 11}, 6},
    {"trade_fleet", "but_small", {248, 128, 101, 11}, 6},
    {"attack_fleet", "but_small", {248, 140, 101, 11}, 6},
    {"logeng_fleet", "but_small", {248, 176, 101, 11}, 6},
    {"respond_1", "respond", {41, 268, 546, 11}, 8},
    {"respond_2", "respond", {41, 280, 546, 11}, 8},
    {"respond_3", "respond", {41, 292, 546, 11}, 8},
    {"hail_fleet_dse", "but_small", {284, 261, 101, 11}, 9},
    {"trade_fleet_dse", "but_small", {284, 273, 101, 11}, 9},
    {"attack_fleet_dse", "but_small", {284, 285, 101, 11}, 9},
    {"cancel_fleet_dse", "but_small", {284, 297, 101, 11}, 9},
    {"combat_scroll_up", "scroll_up", {39, 64, 236, 12}, 10},
    {"combat_scroll_down", "scroll_down", {39, 159, 236, 12}, 10},
    {"db_scroll_up", "scroll_up", {162, 35, 236, 12}, 17},
    {"db_scroll_down", "scroll_down", {162, 115, 236, 12}, 17},
    {"Plus1", "plus", {317, 278, 26, 11}, 10},
    {"Minus1", "minus", {345, 278, 26, 11}, 10},
    {"Plus2", "plus", {391, 315, 26, 11}, 10},
    {"Minus2", "minus", {419, 315, 26, 11}, 10},
    {"Plus3", "plus", {465, 351, 26, 11}, 10},
    {"Minus3", "minus", {493, 351, 26, 11}, 10},
    {"launch", "launch", {527, 329, 73, 73}, 10},
    {"cargo1", "but_small", {135, 75, 101, 11}, 12},
    {"cargo2", "but_small", {135, 87, 101, 11}, 12},
    {"cargo3", "but_small", {135, 99, 101, 11}, 12},
    {"cargo4", "but_small", {135, 111, 101, 11}, 12},
    {"cargo5", "but_small", {135, 123, 101, 11}, 12},
    {"cargo6", "but_small", {135, 135, 101, 11}, 12},
    {"cargo7", "but_small", {135, 147, 101, 11}, 12},
    {"cargo8", "but_small", {135, 159, 101, 11}, 12},
    {"cargo9", "but_small", {135, 171, 101, 11}, 12},
    {"cargo10", "but_small", {135, 183, 101, 11}, 12},
    {"cargo11", "but_small", {135, 195, 101, 11}, 12},
    {"cargo12", "but_small", {135, 207, 101, 11}, 12},
    {"vip1", "but_small", {135, 243, 101, 11}, 12},
    {"vip2", "but_small", {135, 255, 101, 11}, 12},
    {"vip3", "but_small", {135, 267, 101, 11}, 12},
    {"vip4", "but_small", {135, 279, 101, 11}, 12},
    {"vip5", "but_small", {135, 291, 101, 11}, 12},
    {"vip6", "but_small", {135, 303, 101, 11}, 12},
    {"vip7", "but_small", {135, 315, 101, 11}, 12},
    {"vip8", "but_small", {135, 327, 101, 11}, 12},
    {"vip9", "but_small", {135, 339, 101, 11}, 12},
    {"vip10", "but_small", {135, 351, 101, 11}, 12},
    {"vip11", "but_small", {135, 363, 101, 11}, 12},
    {"vip12", "but_small", {135, 375, 101, 11}, 12},
    {"produce", "but_small", {402, 191, 101, 11}, 12},
    {"dbase1", "but_small", {402, 203, 101, 11}, 12},
    {"scrap", "but_small", {402, 358, 101, 11}, 12},
    {"dbase2", "but_small", {402, 370, 101, 11}, 12},
    {"prod_scroll_up1", "scroll_up", {267, 77, 236, 12}, 12},
    {"prod_scroll_down1", "scroll_down", {267, 172, 236, 12}, 12},
    {"prod_scroll_up2", "scroll_up", {267, 244, 236, 12}, 12},
    {"prod_scroll_down2", "scroll_down", {267, 339, 236, 12}, 12},
    {"log_prior_page", "but_small", {35, 275, 101, 11}, 11},
    {"log_next_page", "but_small", {483, 275, 101, 11}, 11},
}};

// A window picture: its file and the screen box it is placed in.
struct Window {
    std::string_view path;
    Box box;
};

inline constexpr Window Map{"graphics/map.img", {0, 0, 1754, 1200}};
inline constexpr Window SideMenu{"graphics/sidemenu1.img", {646, 0, 154, 600}};
inline constexpr Window PlanetList{"graphics/pmenu.img", {10, 10, 626, 290}};
inline constexpr Window SystemInfo{"graphics/plmenu.img", {10, 10, 626, 570}};
inline constexpr Window LogBook{"graphics/logs.img", {10, 10, 600, 290}};
inline constexpr Window PlanetMenu{"graphics/pbmenu.img", {10, 10, 600, 290}};
inline constexpr Window FleetInfo{"graphics/flmenu.img", {10, 10, 600, 460}};
inline constexpr Window Communication{"graphics/commenu.img", {10, 10, 600, 380}};
inline constexpr Window Encounter{"graphics/dse_menu.img", {180, 130, 240, 190}};
inline constexpr Window CombatSetup{"graphics/combatmenu.img", {10, 10, 600, 520}};
inline constexpr Window Logistics{"graphics/logeng.img", {100, 10, 420, 390}};
inline constexpr Window Database{"graphics/dbmenu.img", {10, 10, 600, 460}};
inline constexpr Window FindStar{"graphics/findastar.img", {200, 250, 300, 95}};
inline constexpr Window Trade{"graphics/tradescreen.img", {10, 10, 610, 530}};

inline constexpr std::array<Window, 14> Windows{{Map, SideMenu, PlanetList, SystemInfo, LogBook, PlanetMenu,
                                                 FleetInfo, Communication, Encounter, CombatSetup, Logistics,
                                                 Database, FindStar, Trade}};

} // namespace artgen::campaign
