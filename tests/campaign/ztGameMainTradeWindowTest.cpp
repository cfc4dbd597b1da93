// The fleet screen, logistics and trade windows on the recording canvas: what they enable and dim, what
// a fleet beyond scan range hides, the rows their lists show and the scroll that follows the cursor;
// and opening trade with a partner.
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/PictureList.h"
#include "tests/campaign/EconomyFixture.h"

#include <map>

namespace zt::test {
namespace {

class TradeWindowTest : public EconomyTest {
protected:
    TradeWindowTest() {
        plan.misc = "CAN_TRADE=1\nCAN_BUILD=1\nCAN_RECYCLE=0\n";
        plan.chars = "[Mira]\nIMAGE=mira\n";
        parts.WriteBitmap("graphics/campaigns/camp/coms/VOR0.img", 25, 19, 0x304050);
        parts.WriteBitmap("graphics/campaigns/camp/coms/mira.img", 25, 19, 0x405060);
        parts.WriteBitmap("graphics/campaigns/camp/schematics/hauler.img", 30, 20, 0x304050);
        parts.WriteBitmap("graphics/campaigns/camp/schematics/scout.img", 30, 20, 0x304050);
    }

    std::map<std::string, int> Alphas(const TGameMain& campaign,
                                      std::initializer_list<std::string_view> names) {
        std::map<std::string, int> alphas;
        for (std::string_view name : names) {
            const int i = campaign.Buttons.IndexOf(name);
            alphas[std::string(name)] = i < 0 ? -1 : campaign.Buttons.Button(i).Alpha;
        }
        return alphas;
    }
    std::vector<std::pair<int, std::string>> At(int x) const {
        std::vector<std::pair<int, std::string>> texts;
        for (const CanvasCall* call : Calls("TextOut")) {
            if (call->args[0] == x) {
                texts.emplace_back(call->args[1], call->text);
            }
        }
        return texts;
    }
    using DrawTest::At;
};

const std::initializer_list<std::string_view> kFleetButtons = {
    "hail_fleet",         "trade_fleet",         "attack_fleet",       "logeng_fleet",
    "ship_scroll_left_1", "ship_scroll_right_1", "full_scroll_left_1", "full_scroll_right_1",
    "ship_scroll_left_2", "ship_scroll_right_2", "full_scroll_left_2", "full_scroll_right_2"};

std::map<std::string, int> FleetAlphas(int talk, int trade, int attack, int own) {
    std::map<std::string, int> alphas;
    for (std::string_view name : kFleetButtons) {
        alphas[std::string(name)] = own;
    }
    alphas["hail_fleet"] = talk;
    alphas["trade_fleet"] = trade;
    alphas["attack_fleet"] = attack;
    return alphas;
}

TEST_F(TradeWindowTest, TheFleetScreenEnablesWhatTheFleetAllows) {
    auto campaign = Make();
    campaign->SelFleet = 0;
    campaign->DrawFleetInfo();
    EXPECT_EQ(Alphas(*campaign, kFleetButtons), FleetAlphas(100, 100, 100, 255)) << "the player's own";
    EXPECT_EQ(campaign->TradeKey, "SES") << "asked every frame";

    campaign->SelFleet = 1;
    campaign->DrawFleetInfo();
    EXPECT_EQ(Alphas(*campaign, kFleetButtons), FleetAlphas(255, 255, 255, 100));
    EXPECT_EQ(campaign->TradeKey, "VOR");
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap) << "asking opens nothing";

    campaign->TradeInfoByName("VOR").Active = false;
    campaign->DrawFleetInfo();
    EXPECT_EQ(Alphas(*campaign, kFleetButtons), FleetAlphas(255, 100, 255, 100));
    campaign->TradeInfoByName("VOR").Active = true;
    campaign->CanTrade = false;
    campaign->Relations[campaign->Relations.IndexOfName("VOR")] = "VOR=71";
    campaign->DrawFleetInfo();
    EXPECT_EQ(Alphas(*campaign, kFleetButtons), FleetAlphas(255, 100, 100, 100));
    campaign->CanTrade = true;
    campaign->ComRange = 0;
    campaign->DrawFleetInfo();
    EXPECT_EQ(Alphas(*campaign, kFleetButtons), FleetAlphas(100, 100, 100, 100));
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeWindowTest, AFleetBeyondScanRangeShowsQuestionMarks) {
    auto campaign = Make();
    campaign->SelFleet = 1;
    campaign->ShowFleetShipEntry(0, 0);
    campaign->DrawFleetInfo();
    // Within range: the group's crew and hull centred on 423, the pool's in the box from 485.
    const int eight = Width("8", 7);
    EXPECT_EQ(At(Once("8")), std::make_pair(423 - eight / 2, 185));
    EXPECT_EQ(At(Once("20")), std::make_pair(423 - Width("20", 7) / 2, 198));
    EXPECT_EQ(At(Once("20/8")), std::make_pair(540, 48));
    EXPECT_EQ(At(*Texts("2").front()), std::make_pair(510, 48));
    EXPECT_EQ(Texts("-").size(), 5u) << "another fleet's pool and stores";
    EXPECT_NE(Text("Max speed 2.5"), nullptr);

    campaign->ScanRange = 0;
    canvas.Clear();
    campaign->DrawFleetInfo();
    const int question = Width("?", 7);
    std::vector<std::pair<int, int>> marks;
    for (const CanvasCall* call : Texts("?")) {
        marks.emplace_back(call->args[0], call->args[1]);
    }
    EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{423 - question / 2, 185},
                                                       {423 - question / 2, 198},
                                                       {485 + (30 - question) / 2, 185},
                                                       {485 + (30 - question) / 2, 198},
                                                       {510, 48},
                                                       {540, 48},
                                                       {120, 130}}));
    EXPECT_EQ(Text("20/8"), nullptr);
    EXPECT_NE(Text("Scout"), nullptr) << "the class still shows";
}

TEST_F(TradeWindowTest, AFleetWithoutGroupsShowsNoGroup) {
    auto campaign = Make();
    campaign->SelFleet = 0;
    campaign->ShowFleetShipEntry(0, 0);
    EXPECT_TRUE(Shows("blueprint"));
    campaign->Fleet(0).Ships.Clear();
    campaign->ShowFleetShipEntry(0, 0);
    EXPECT_FALSE(Shows("blueprint"));
    canvas.Clear();
    campaign->DrawFleetInfo();
    EXPECT_EQ(Text("Weapons"), nullptr);
    EXPECT_EQ(Text("Hauler"), nullptr);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeWindowTest, LogisticsEnablesBuildingAndScrappingAsTheCampaignAllows) {
    auto campaign = Make();
    campaign->DrawLogistics();
    EXPECT_EQ(Alphas(*campaign, {"produce", "scrap"}),
              (std::map<std::string, int>{{"produce", 255}, {"scrap", 100}}));
    campaign->CanBuild = false;
    campaign->CanRecycle = true;
    campaign->Designs.Add("HAULER=250");
    canvas.Clear();
    campaign->DrawLogistics();
    EXPECT_EQ(Alphas(*campaign, {"produce", "scrap"}),
              (std::map<std::string, int>{{"produce", 100}, {"scrap", 255}}));
    EXPECT_EQ(At(280),
              (std::vector<std::pair<int, std::string>>{{91, "Hauler"}, {258, "Hauler"}, {272, "Scout"}}));
    EXPECT_EQ(At(Once("250")), std::make_pair(450, 91));
    EXPECT_EQ(At(Once("150/12")), std::make_pair(455, 258));
    EXPECT_EQ(At(Once("Total blueprints : 1")), std::make_pair(268, 189));
    EXPECT_EQ(CursorBoxes(), (std::vector<std::array<int, 4>>{{275, 91, 495, 104}, {275, 258, 495, 271}}));
}

TEST_F(TradeWindowTest, OpeningTradeNamesThePartnerAndStopsTheClock) {
    auto campaign = Make();
    campaign->SelFleet = 1;
    campaign->ShipCursor = campaign->OfferCursor = campaign->EntryCursor = 3;
    EXPECT_TRUE(campaign->OpenTrade(0, 0));
    EXPECT_EQ(form.CampaignView, CampaignView::Trade);
    EXPECT_EQ(campaign->Speed, 0);
    EXPECT_EQ(campaign->TradeKey, "VOR");
    EXPECT_EQ(campaign->TradeRace, "VOR");
    EXPECT_EQ(campaign->Signal, 100);
    EXPECT_EQ(campaign->RaceLines.Count(), 6);
    EXPECT_EQ(campaign->ShipCursor + campaign->OfferCursor + campaign->EntryCursor, 0);
    EXPECT_EQ(parts.DXImageListMG.Find("com_pic").Width(), 25);

    // A character in command trades on its own terms (here none) and shows its portrait.
    campaign->Fleet(1).Cmdr = "Mira";
    EXPECT_FALSE(campaign->OpenTrade(0, 0));
    EXPECT_EQ(campaign->TradeKey, "Mira");
    EXPECT_EQ(campaign->TradeRace, "VOR");
    EXPECT_EQ(parts.DXImageListMG.Find("com_pic").Width(), 25);
    canvas.Clear();
    campaign->DrawTrade();
    EXPECT_EQ(Alphas(*campaign, {"trade_sell_fuel", "trade_buy_fuel", "trade_hire_crew", "trade_ship_sell",
                                 "trade_blue_buy", "trade_ship_buy"}),
              (std::map<std::string, int>{{"trade_sell_fuel", 100},
                                          {"trade_buy_fuel", 100},
                                          {"trade_hire_crew", 100},
                                          {"trade_ship_sell", 100},
                                          {"trade_blue_buy", 100},
                                          {"trade_ship_buy", 100}}));
    EXPECT_NE(Text("Sells fuel : no"), nullptr);
    EXPECT_NE(Text("Ship purchaise value addition (%) : N/A"), nullptr);
    EXPECT_TRUE(CursorBoxes().size() == 1u) << "only the player's groups";
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeWindowTest, TheTradeWindowShowsTermsOffersAndFiveOfSevenGroups) {
    plan.fleets[0].ships = {"HAULER;1;150;12;", "SCOUT;1;1;2;", "SCOUT;1;3;2;", "SCOUT;1;4;2;",
                            "SCOUT;1;5;2;",     "SCOUT;1;6;2;", "SCOUT;1;7;2;"};
    auto campaign = Make();
    campaign->SelFleet = 1;
    campaign->OpenTrade(0, 0);
    canvas.Clear();
    campaign->DrawTrade();
    EXPECT_EQ(Alphas(*campaign, {"trade_sell_fuel", "trade_buy_fuel", "trade_hire_crew", "trade_ship_sell",
                                 "trade_blue_buy", "trade_ship_buy"}),
              (std::map<std::string, int>{{"trade_sell_fuel", 255},
                                          {"trade_buy_fuel", 255},
                                          {"trade_hire_crew", 255},
                                          {"trade_ship_sell", 255},
                                          {"trade_blue_buy", 255},
                                          {"trade_ship_buy", 255}}));
    EXPECT_EQ(At(Once("Sells fuel : yes (30 per 100 units)")), std::make_pair(330, 140));
    EXPECT_EQ(At(Once("Has crewmembers for hire : yes (10 per cremember)")), std::make_pair(330, 160));
    EXPECT_EQ(At(Once("Ship purchaise value addition (%) : 20")), std::make_pair(330, 170));
    EXPECT_EQ(At(Once("500(100)")), std::make_pair(205, 306));
    EXPECT_EQ(At(Once("300")), std::make_pair(225, 430));
    // Sale values: 150 + 30; 7 + 1.4 rounds to 8.
    EXPECT_EQ(At(574), (std::vector<std::pair<int, std::string>>{
                           {306, "180"}, {320, "1"}, {334, "4"}, {348, "5"}, {362, "6"}}));
    EXPECT_EQ(CursorBoxes(), (std::vector<std::array<int, 4>>{
                                 {379, 306, 599, 319}, {45, 306, 260, 319}, {45, 430, 260, 443}}));

    // The cursor on the seventh: the window follows by one row a frame until it is the last row.
    for (int i = 0; i < 6; ++i) {
        campaign->ScrollFleetShips(3, 1);
    }
    ASSERT_EQ(campaign->ShipCursor, 6);
    const std::vector<std::vector<std::pair<int, std::string>>> frames = {
        {{306, "1/2"}, {320, "3/2"}, {334, "4/2"}, {348, "5/2"}, {362, "6/2"}},
        {{306, "3/2"}, {320, "4/2"}, {334, "5/2"}, {348, "6/2"}, {362, "7/2"}},
        {{306, "3/2"}, {320, "4/2"}, {334, "5/2"}, {348, "6/2"}, {362, "7/2"}},
    };
    for (const auto& rows : frames) {
        canvas.Clear();
        campaign->DrawTrade();
        EXPECT_EQ(At(539), rows);
    }
    EXPECT_EQ(CursorBoxes().front(), (std::array<int, 4>{379, 362, 599, 375}));
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeWindowTest, TheFleetScreenListsSevenGroupsAndFollowsTheCursor) {
    plan.fleets[0].ships = {"HAULER;1;150;12;", "SCOUT;1;1;2;", "SCOUT;1;3;2;", "SCOUT;1;4;2;",
                            "SCOUT;1;5;2;",     "SCOUT;1;6;2;", "SCOUT;1;7;2;", "SCOUT;1;8;2;"};
    auto campaign = Make();
    campaign->SelFleet = 0;
    campaign->DrawFleetInfo();
    EXPECT_EQ(At(540).size(), 7u) << "seven rows of eight groups";
    for (int i = 0; i < 7; ++i) {
        campaign->ScrollFleetShips(3, 0);
    }
    canvas.Clear();
    campaign->DrawFleetInfo();
    EXPECT_EQ(At(540).front(), std::make_pair(48, std::string("1/2")));
    EXPECT_EQ(At(540).back(), std::make_pair(132, std::string("8/2")));
}

} // namespace
} // namespace zt::test
