// Keys and clicks on the campaign screen, with the operations still to come recording what the input
// calls.
#include "common/VirtualKeys.h"
#include "game/core/Screens.h"
#include "tests/campaign/ScreenFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class InputTest : public ScreenTest {
protected:
    std::unique_ptr<RecordingGameMain> campaign;

    // Sol (100, 100) with the player, Vega (150, 100) a neighbour, Rigel (900, 100) beyond sensor range.
    void SetUp() override {
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {"Terra;0;10;10;1;1;;;"}, ""},
                          {"Vega", 150, 100, 0, 0, 0, "SES", {}, ""},
                          {"Rigel", 900, 100, 0, 0, 0, "SES", {}, ""}};
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                       {"Guard", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                       {"Watch", "Rigel", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                       {"Watch2", "Rigel", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""}};
        campaign = Create();
        campaign->MapX = 0;
        campaign->MapY = 0;
    }

    void Key(uint16_t key, ShiftState shift = {}) { EXPECT_FALSE(campaign->KeyDown(key, shift)); }
    // A left click on the button's middle.
    void Click(std::string_view button) {
        const TButton& b = campaign->ButtonByName(button);
        campaign->MouseDown(b.X + b.Width / 2, b.Y + b.Height / 2);
    }
    void ClickAt(std::string_view button, uint8_t view) {
        form.CampaignView = view;
        campaign->ButtonByName(button).Flash = 0;
        Click(button);
    }
    TFleet& Player() { return campaign->Fleet(0); }
};

TEST_F(InputTest, RightClickInTheCoursePickKeepsTheOldCourse) {
    Player().DSystem = "Vega";
    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Right, 400, 300);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(Player().DSystem, "Vega");
    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Middle, 400, 300);
    EXPECT_EQ(form.CampaignView, CampaignView::CoursePick) << "the middle button does nothing";
}

TEST_F(InputTest, CoursePickSetsAPointInEmptySpaceOrAStarAsDestination) {
    campaign->MapX = -20;
    campaign->MapY = -30;
    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Left, 400, 300);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(std::tuple(Player().DX, Player().DY, Player().DSystem), std::tuple(420, 330, std::string()));

    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Left, 130, 70); // Vega at (150, 100) on the map
    EXPECT_EQ(std::tuple(Player().DX, Player().DY, Player().DSystem),
              std::tuple(-1, -1, std::string("Vega")));
    EXPECT_EQ(campaign->SelLocation, 1);
    EXPECT_EQ(campaign->SelFleet, -1);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);

    // Over the side panel the pick still takes the point.
    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Left, 700, 425);
    EXPECT_EQ(std::tuple(Player().DX, Player().DY, Player().DSystem), std::tuple(720, 455, std::string()));
    EXPECT_EQ(campaign->ButtonByName("system_map").Flash, 0);
    EXPECT_TRUE(campaign->Calls.empty());
}

TEST_F(InputTest, ACoursePickOnThePlayersOwnFlightIsAPointThere) {
    // The player in open space at (300, 200).
    plan.fleets = {{"Player", "", 300, 200, "SES", {"SCOUT;1;0;0;"}, ""}};
    campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    form.CampaignView = CampaignView::CoursePick;
    campaign->CoursePickMouseDown(MouseButton::Left, 301, 199);
    EXPECT_EQ(std::tuple(Player().DX, Player().DY, Player().DSystem), std::tuple(301, 199, std::string()));
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
}

TEST_F(InputTest, InTheStarMapALocationUnderAButtonIsSelectedAndTheButtonOnlyFlashes) {
    // A star under the side panel's "system_map" button.
    plan.locations.push_back({"Edge", 700, 427, 0, 0, 0, "SES", {}, ""});
    campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    form.CampaignView = CampaignView::StarMap;
    campaign->MouseDown(700, 427);
    EXPECT_EQ(campaign->SelLocation, 3);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap) << "the system window did not open";
    EXPECT_EQ(campaign->ButtonByName("system_map").Flash, 3);
    EXPECT_EQ(Plays("click"), 1);
}

TEST_F(InputTest, InViewsEightNineTenAndThirteenPageZeroButtonsOnlyFlash) {
    for (uint8_t view : {CampaignView::Communication, CampaignView::EncounterMenu, CampaignView::CombatSetup,
                         CampaignView::Event}) {
        for (const char* button : {"speed0", "system_map", "logs", "find_a_star", "move_fleet"}) {
            ClickAt(button, view);
            EXPECT_EQ(form.CampaignView, view) << button;
        }
        EXPECT_EQ(campaign->Speed, 1) << int{view};
        // M still switches to the course pick.
        Key('M');
        EXPECT_EQ(form.CampaignView, CampaignView::CoursePick);
    }
    EXPECT_EQ(Plays("click"), 20) << "every one sounds";
}

TEST_F(InputTest, CloseInTheEventWindowReturnsToTheMapOrEndsALostCampaign) {
    ClickAt("close_menu", CampaignView::Event);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_TRUE(form.Requests.empty());
    campaign->GameOver = true;
    ClickAt("close_menu", CampaignView::Event);
    EXPECT_EQ(form.CampaignView, CampaignView::Event);
    EXPECT_EQ(form.Requests, (std::vector<FakeMainForm::ScreenRequest>{{Screen::MainMenu, false}}));
}

TEST_F(InputTest, TheLastScreenOfAnEndedCampaignIgnoresTheLetterCommands) {
    campaign->GameOver = true;
    form.CampaignView = CampaignView::Event;
    for (uint16_t key : {'L', 'M', 'S', 'P', 'D', 'F', 'I', 'A'}) {
        Key(key);
        EXPECT_EQ(form.CampaignView, CampaignView::Event) << static_cast<char>(key);
    }
    ClickAt("close_menu", CampaignView::Event);
    EXPECT_EQ(form.Requests, (std::vector<FakeMainForm::ScreenRequest>{{Screen::MainMenu, false}}));
}

TEST_F(InputTest, EveryViewsActionsCallTheirOperations) {
    campaign->ShipCursor = 2;
    struct Case {
        const char* button;
        uint8_t view;
        const char* call;
    };
    const Case cases[] = {
        {"attack_fleet", 6, "StartCombatSetup()"},
        {"attack_fleet_dse", 9, "StartCombatSetup()"},
        {"hail_fleet", 6, "StartDialog(0, )"},
        {"hail_fleet_dse", 9, "StartDialog(0, )"},
        {"trade_fleet", 6, "OpenTrade(0, 0)"},
        {"trade_fleet_dse", 9, "OpenTrade(0, 0)"},
        {"respond_1", 8, "ChooseResponse(0)"},
        {"respond_3", 8, "ChooseResponse(2)"},
        {"Plus1", 10, "AssignBattleSlot(PlayerFlagship, 2, 1)"},
        {"Plus3", 10, "AssignBattleSlot(PlayerSupport2, 2, 1)"},
        {"Minus2", 10, "ClearBattleSlot(PlayerSupport1, 1)"},
        {"combat_scroll_down", 10, "ScrollFleetShips(3, 1)"},
        {"combat_scroll_up", 10, "ScrollFleetShips(2, 1)"},
        {"db_scroll_down", 17, "ScrollDatabase(3)"},
        {"trade_sell_ship_scroll_up1", 19, "ScrollFleetShips(2, 1)"},
        {"trade_ship_scroll_down1", 19, "ScrollTradeShips(3)"},
        {"trade_blue_scroll_up1", 19, "ScrollTradeBlueprints(2)"},
        {"launch", 10, "LaunchBattle()"},
        {"trade_blue_buy", 19, "BuyBlueprint()"},
        {"trade_ship_buy", 19, "BuyShip()"},
        {"trade_ship_sell", 19, "SellShip()"},
        {"trade_sell_fuel", 19, "SellFuel()"},
        {"trade_buy_fuel", 19, "BuyFuel()"},
        {"trade_hire_crew", 19, "HireCrew()"},
        {"races", 17, "OpenDatabaseCategory(0, 0)"},
        {"misc", 17, "OpenDatabaseCategory(5, 0)"},
        {"land_plan", 5, "StartLanding()"},
        {"mine_plan", 5, "StartMining()"},
        {"hail_plan", 5, "StartDialog(1, )"},
        {"ship_scroll_left_1", 6, "TransferCrew(0)"},
        {"full_scroll_right_1", 6, "TransferCrew(3)"},
        {"ship_scroll_right_2", 6, "TransferHull(1)"},
        {"full_scroll_left_2", 6, "TransferHull(2)"},
        {"ship_scroll_down", 6, "ScrollFleetShips(3, 0)"},
        {"prod_scroll_up1", 12, "ScrollDesigns(2)"},
        {"prod_scroll_down2", 12, "ScrollFleetShips(3, 1)"},
        {"scrap", 12, "ScrapShip()"},
        {"produce", 12, "BuildShip()"},
    };
    for (const Case& c : cases) {
        campaign->Calls.clear();
        for (const char* name : {"land_plan", "mine_plan", "hail_plan"}) {
            campaign->ButtonByName(name).Alpha = 255;
        }
        ClickAt(c.button, c.view);
        EXPECT_EQ(campaign->Calls, (std::vector<std::string>{c.call})) << c.button;
    }
    // The row backgrounds of the logistics window only flash.
    campaign->Calls.clear();
    ClickAt("cargo4", CampaignView::Logistics);
    ClickAt("vip12", CampaignView::Logistics);
    EXPECT_TRUE(campaign->Calls.empty());
    EXPECT_EQ(form.CampaignView, CampaignView::Logistics);
    EXPECT_EQ(campaign->ButtonByName("vip12").Flash, 3);
}

TEST_F(InputTest, WindowButtonsOpenAndCloseTheirViews) {
    struct Case {
        const char* button;
        uint8_t from, to;
    };
    const Case cases[] = {
        {"system_map", 1, 2},    {"system_map", 2, 1}, {"show_planets", 4, 3}, {"show_planets", 3, 1},
        {"database", 17, 1},     {"move_fleet", 3, 7}, {"close_menu", 5, 1},   {"close_now", 18, 1},
        {"logeng_fleet", 6, 12}, {"logs", 11, 1},      {"find_a_star", 2, 18},
    };
    for (const Case& c : cases) {
        ClickAt(c.button, c.from);
        EXPECT_EQ(form.CampaignView, c.to) << c.button << " in view " << int{c.from};
    }
    campaign->Calls.clear();
    ClickAt("database", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::Database);
    EXPECT_EQ(campaign->Calls, (std::vector<std::string>{"OpenDatabaseCategory(0, 0)"}));
    campaign->Calls.clear();
    campaign->ShipCursor = 4;
    campaign->OfferScroll = 2;
    ClickAt("logeng_fleet", CampaignView::FleetInfo);
    EXPECT_EQ(
        std::tuple(campaign->ShipCursor, campaign->ShipScroll, campaign->OfferCursor, campaign->OfferScroll),
        std::tuple(0, 0, 0, 0));
}

TEST_F(InputTest, YourFleetCentresOnThePlayerAndOpensItsFleet) {
    campaign->SelectLocation("Rigel");
    campaign->MapX = -700;
    campaign->ShipScroll = 3;
    ClickAt("your_fleet", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::FleetInfo);
    EXPECT_EQ(std::tuple(campaign->SelLocation, campaign->SelFleet, campaign->ShipScroll),
              std::tuple(0, 0, 0));
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(0, 0));
    EXPECT_EQ(campaign->Calls, (std::vector<std::string>{"ShowFleetShipEntry(0, 0)"}));
    campaign->Calls.clear();
    Key('I');
    EXPECT_EQ(campaign->Calls, (std::vector<std::string>{"ShowFleetShipEntry(0, 0)"}));
}

TEST_F(InputTest, SpeedButtonsSetTheirSpeeds) {
    for (const auto& [button, speed] :
         {std::pair{"speed0", 0}, {"speed2", 5}, {"speed3", 10}, {"speed1", 1}}) {
        ClickAt(button, CampaignView::StarMap);
        EXPECT_EQ(campaign->Speed, speed) << button;
    }
}

TEST_F(InputTest, PlanetButtonsOpenOnlyPlanetsTheLocationHas) {
    plan.locations[0].planets = {"P1;0;1;1;1;1;;;", "P2;0;1;1;1;1;;;", "P3;0;1;1;1;1;;;", "P4;0;1;1;1;1;;;",
                                 "P5;0;1;1;1;1;;;"};
    campaign = Create();
    ClickAt("planet7", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    ClickAt("planet5", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::PlanetMenu);
    EXPECT_EQ(campaign->SelPlanet, 4);
}

TEST_F(InputTest, FleetButtonsOpenOnlyFleetsWithinSensorRange) {
    ClickAt("fleet2", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::FleetInfo);
    EXPECT_EQ(campaign->SelFleet, 1);
    EXPECT_EQ(campaign->Calls, (std::vector<std::string>{"ShowFleetShipEntry(0, 0)"}));
    ClickAt("fleet3", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap) << "two fleets at Sol";

    campaign->Calls.clear();
    campaign->SelectLocation("Rigel"); // 800 away, beyond the sensor range of 200
    ClickAt("fleet2", CampaignView::StarMap);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign->SelFleet, -1);
    EXPECT_TRUE(campaign->Calls.empty());
}

TEST_F(InputTest, WithoutASelectedLocationTheLocationsButtonsAndSDoNothing) {
    campaign->SelectLocation("Nowhere");
    ASSERT_EQ(campaign->SelLocation, -1);
    for (const char* button : {"system_map", "planet1", "fleet1"}) {
        ClickAt(button, CampaignView::StarMap);
        EXPECT_EQ(form.CampaignView, CampaignView::StarMap) << button;
    }
    Key('S');
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    campaign->FrameDraw(); // and the frame draws the map and the bare side panel
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(InputTest, CancelLeavesTheEncounterAndRestartsTheClock) {
    campaign->SetSpeed(0);
    ClickAt("cancel_fleet_dse", CampaignView::EncounterMenu);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign->Speed, 1);
}

TEST_F(InputTest, LogPagesCountFourteenLogsAPage) {
    for (const auto& [logs, pages] : {std::pair{0, 0}, {14, 1}, {15, 2}, {29, 3}}) {
        campaign->Logs.Clear();
        for (int i = 0; i < logs; ++i) {
            campaign->Logs.Add("Log" + std::to_string(i) + "=0");
        }
        ClickAt("logs", CampaignView::StarMap);
        EXPECT_EQ(form.CampaignView, CampaignView::LogBook);
        EXPECT_EQ(std::pair(campaign->LogPage, campaign->LogPages), std::pair(0, pages)) << logs;
        Key('L');
        EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    }
    // 29 logs: pages 0 to 2 by button and by key, never past either end.
    Key('L');
    campaign->ButtonByName("log_prior_page").Alpha = 255;
    ClickAt("log_prior_page", CampaignView::LogBook);
    EXPECT_EQ(campaign->LogPage, 0);
    for (int i = 0; i < 4; ++i) {
        ClickAt("log_next_page", CampaignView::LogBook);
    }
    EXPECT_EQ(campaign->LogPage, 2);
    Key(vk::Prior);
    Key(vk::Prior);
    Key(vk::Prior);
    EXPECT_EQ(campaign->LogPage, 0);
    Key(vk::Next);
    EXPECT_EQ(campaign->LogPage, 1);
    form.CampaignView = CampaignView::StarMap;
    Key(vk::Next);
    EXPECT_EQ(campaign->LogPage, 1) << "page keys act in the log book only";
}

TEST_F(InputTest, TheFindBoxKeepsFortyOneCharactersAndFindsWhateverTheCase) {
    Key('F');
    EXPECT_EQ(form.CampaignView, CampaignView::FindStar);
    EXPECT_EQ(campaign->FindText, "");
    for (int i = 0; i < 45; ++i) {
        Key(static_cast<uint16_t>('A' + i % 26));
    }
    EXPECT_EQ(campaign->FindText.size(), 41u);
    EXPECT_EQ(campaign->FindText.substr(0, 3), "ABC");
    Key(vk::Space);
    EXPECT_EQ(campaign->FindText.size(), 41u);
    campaign->FindText = "VEG";
    Key(vk::Back);
    Key(vk::Back);
    Key(vk::Back);
    Key(vk::Back);
    EXPECT_EQ(campaign->FindText, "");
    for (uint16_t key : {'R', 'I', 'G', 'E', 'L'}) {
        Key(key);
    }
    Key('M'); // a letter, not the course pick
    Key(vk::Back);
    Key(vk::Numpad0); // not a digit key
    EXPECT_EQ(campaign->FindText, "RIGEL");
    EXPECT_EQ(form.CampaignView, CampaignView::FindStar);
    Key(vk::Return);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign->SelLocation, 2);
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-500, 0));

    Key('F');
    for (uint16_t key : {'N', 'O', ' ', 'S', 'T', 'A', 'R', '7'}) {
        Key(key);
    }
    EXPECT_EQ(campaign->FindText, "NO STAR7");
    Key(vk::Return);
    EXPECT_EQ(form.CampaignView, CampaignView::FindStar) << "the box stays open";
    ClickAt("find_now", CampaignView::FindStar);
    EXPECT_EQ(form.CampaignView, CampaignView::FindStar);
    campaign->FindText = "vega";
    ClickAt("find_now", CampaignView::FindStar);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign->SelLocation, 1);
}

TEST_F(InputTest, LettersSwitchViewsInEveryViewButTheFindBox) {
    struct Case {
        uint16_t key;
        uint8_t from, to;
    };
    const Case cases[] = {
        {'S', 1, 2},  {'S', 2, 2},  {'P', 9, 3},   {'P', 3, 3},  {'A', 14, 4},
        {'A', 4, 4},  {'M', 10, 7}, {'F', 13, 18}, {'L', 8, 11}, {'L', 11, 1},
        {'I', 15, 6}, {'D', 1, 17}, {'D', 17, 17}, {'X', 5, 5},  {'S', 18, 18},
    };
    for (const Case& c : cases) {
        form.CampaignView = c.from;
        Key(c.key);
        EXPECT_EQ(form.CampaignView, c.to) << char(c.key) << " in view " << int{c.from};
    }
}

TEST_F(InputTest, TheFunctionKeysToggleTheOverlaysAndCtrlAltKeysEndTheKey) {
    const bool patrols = form.ShowPatrols;
    Key(vk::F(2));
    EXPECT_NE(form.ShowPatrols, patrols);
    Key(vk::F(3));
    Key(vk::F(4));
    EXPECT_TRUE(form.ShowRanges == true && form.ShowFuelRange == true);

    const ShiftState ctrlAlt{.ctrl = true, .alt = true};
    uint16_t key = vk::F(2);
    form.CampaignView = CampaignView::StarMap;
    EXPECT_FALSE(campaign->KeyDown(key, ctrlAlt)) << "outside the combat set-up it toggles the patrols";
    EXPECT_EQ(form.ShowPatrols, patrols);
    EXPECT_TRUE(campaign->Calls.empty());

    form.CampaignView = CampaignView::CombatSetup;
    EXPECT_TRUE(campaign->KeyDown(key, ctrlAlt));
    EXPECT_EQ(campaign->Calls, (std::vector<std::string>{"ApplyBattleOutcome(1)"}));
    EXPECT_EQ(form.ShowPatrols, patrols);

    key = vk::F(1);
    EXPECT_TRUE(campaign->KeyDown(key, ctrlAlt));
    EXPECT_TRUE(form.GhostMode);

    Player().Fuel = 3;
    Player().MaxFuel = 80;
    key = vk::F(3);
    const bool ranges = form.ShowRanges;
    EXPECT_TRUE(campaign->KeyDown(key, ctrlAlt));
    EXPECT_EQ(Player().Fuel, 80);
    EXPECT_EQ(form.ShowRanges, ranges);
}

TEST_F(InputTest, AWindowWhoseSelectionIsGoneClosesToTheStarMap) {
    form.CampaignView = CampaignView::PlanetMenu;
    campaign->SelPlanet = 3; // Sol has one planet
    campaign->FrameDraw();
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    form.CampaignView = CampaignView::EncounterMenu;
    campaign->SelFleet = 9;
    campaign->FrameDraw();
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    form.CampaignView = CampaignView::StarSystem;
    campaign->SelLocation = 3;
    campaign->FrameDraw();
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(InputTest, DatabaseButtonsOfTheLogisticsOpenTheClassesEntry) {
    campaign->Entries = {"CRUISER", "SCOUT"};
    campaign->Designs.Add("CRUISER=300");
    campaign->Designs.Add("scout=100");
    campaign->OfferCursor = 1;
    ClickAt("dbase1", CampaignView::Logistics);
    EXPECT_EQ(campaign->Calls,
              (std::vector<std::string>{"OpenDatabaseCategory(1, 0)", "OpenDatabaseCategory(1, 1)"}));
    EXPECT_EQ(form.CampaignView, CampaignView::Database);

    campaign->Calls.clear();
    campaign->ShipCursor = 0;
    ClickAt("dbase2", CampaignView::Logistics);
    EXPECT_EQ(campaign->Calls,
              (std::vector<std::string>{"OpenDatabaseCategory(1, 0)", "OpenDatabaseCategory(1, 1)"}));

    campaign->Calls.clear();
    campaign->Entries = {"CRUISER"};
    ClickAt("dbase2", CampaignView::Logistics);
    EXPECT_EQ(campaign->Calls,
              (std::vector<std::string>{"OpenDatabaseCategory(1, 0)", "OpenDatabaseCategory(1, -1)"}));
}

} // namespace
} // namespace zt::test
