// The information windows where position is behaviour, on a recording canvas that measures text with
// the game's fonts; and the state they change: the caret, the alphas, the starbase picture.
#include "common/ColorNames.h"
#include "game/core/Screens.h"
#include "tests/campaign/ScreenFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

TEST_F(DrawTest, SystemWindowOrbitsAndAlternatingNumbers) {
    plan.locations = {{"Sol",
                       100,
                       100,
                       0,
                       2,
                       4,
                       "SES",
                       {"A;0;1;1;1;1;;;", "B;0;1;1;1;2;;;", "C;0;1;1;1;3;;;", "D;0;1;1;1;4;;;"},
                       "SPECTRA=B9\n"}};
    auto campaign = Create();
    form.CampaignView = CampaignView::StarSystem;
    campaign->DrawSystemInfo();
    const auto orbits = Calls("Ellipse");
    ASSERT_EQ(orbits.size(), 4u);
    EXPECT_EQ(orbits[3]->args, (std::vector<int>{320 - 130, 280 - 130, 320 + 130, 280 + 130}));
    EXPECT_EQ(orbits[0]->pen.color, RGB(34, 34, 34));
    // Planet i at x = 320 - (70 + 20i): numbers above (1, 3) and below (2, 4) the axis.
    const std::pair<int, int> numbers[] = {{225, 255}, {205, 295}, {185, 255}, {165, 295}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(*Texts(std::to_string(i + 1))[0]), numbers[i]) << i;
    }
    EXPECT_EQ(At(*Texts("1")[1]), std::pair(320 + 70 + 25, 255)) << "the player's fleet to the right";
    EXPECT_EQ(At(Once("3 - C")), std::pair(40, 444));
    EXPECT_EQ(At(Once("1 - Player")), std::pair(520, 420));
    const CanvasCall& heading = Once("Plantes :");
    EXPECT_EQ(At(heading), std::pair(40, 405));
    EXPECT_TRUE(heading.font.underline);
    EXPECT_FALSE(Once("Star type : Blue supergiant").font.underline);
    EXPECT_EQ(At(Once("Owner : Service")), std::pair(520, 65));
    EXPECT_EQ(At(Once("Starbase : None")), std::pair(520, 77));
    // The star's big picture at 122 x 122 about (320, 280).
    bool star = false;
    for (const CanvasCall* call : Calls("DrawPictureRotated")) {
        star = star || (call->text == "Blue_big" && call->args[3] == 122 && call->args[4] == 122);
    }
    EXPECT_TRUE(star);

    // Two planets and five fleets: five orbits.
    plan.locations[0].planets.resize(2);
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""}};
    for (int i = 1; i < 5; ++i) {
        plan.fleets.push_back({"F" + std::to_string(i), "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""});
    }
    campaign = Create();
    campaign->DrawSystemInfo();
    EXPECT_EQ(Calls("Ellipse").size(), 5u);
    EXPECT_EQ(At(*Texts("5")[0]), std::pair(320 + 150 + 25, 255));
}

TEST_F(DrawTest, TheStarbasePictureFollowsTheSelectionWhileTheSystemWindowIsOpen) {
    plan.ships = {{"SCOUT", "#NONE"}, {"KEEP", "#NONE"}, {"TOWER", "#NONE"}};
    plan.shipsData += "[KEEP]\nDISP_NAME=Keep\nBMP_IMAGE=keep\n[TOWER]\nDISP_NAME=Tower\nBMP_IMAGE=tower\n";
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Keep", 120, 100, 1, 0, 0, "SES", {}, "STARBASE=KEEP\n"},
                      {"Tower", 140, 100, 1, 0, 0, "SES", {}, "STARBASE=TOWER\n"},
                      {"Lost", 160, 100, 1, 0, 0, "SES", {}, "STARBASE=SCOUT\n"}};
    parts.WriteBitmap("ships/keep.img", 60, 60, 0x406080);
    parts.WriteBitmap("ships/tower.img", 30, 40, 0x406080);
    auto campaign = Create();
    campaign->SelectLocation("Keep");
    form.CampaignView = CampaignView::StarMap;
    campaign->OpenSystemWindow();
    EXPECT_EQ(form.CampaignView, CampaignView::StarSystem);
    EXPECT_EQ(parts.DXImageListMG.Find("starbase").Width(), 60);
    campaign->FrameDraw();
    EXPECT_EQ(parts.DXImageListMG.Find("starbase").Width(), 60);
    campaign->SelectLocation("Tower"); // as an arrival moves the selection
    canvas.Clear();
    campaign->FrameDraw();
    EXPECT_EQ(parts.DXImageListMG.Find("starbase").Width(), 30);
    EXPECT_EQ(Texts("Tower").size(), 1u + 1u + 1u)
        << "the map's label, the side panel's name, the window's starbase";
    EXPECT_TRUE(parts.Errors.Reports().empty());
    // A starbase whose picture is missing opens its window all the same, and says so once.
    campaign->SelectLocation("Lost");
    form.CampaignView = CampaignView::StarMap;
    campaign->OpenSystemWindow();
    campaign->FrameDraw();
    campaign->FrameDraw();
    EXPECT_EQ(form.CampaignView, CampaignView::StarSystem);
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("ships"), std::string::npos) << parts.Errors.Reports()[0];
}

TEST_F(DrawTest, PlanetListFillsThreeRowsAColumn) {
    plan.locations = {{"Sol",
                       100,
                       100,
                       0,
                       0,
                       0,
                       "SES",
                       {"A;1;10;20;1;1;;;", "B;0;1;1;1;2;;;", "C;0;1;1;1;3;;;", "D;0;1;1;1;4;;;"},
                       ""},
                      {"Dim", 900, 900, 0, 0, 0, "SES", {"E;1;10;20;1;5;;;"}, "KNOWN=0\n"}};
    auto campaign = Create();
    campaign->DrawPlanetList();
    const std::pair<int, int> places[] = {{55, 50}, {55, 140}, {55, 230}, {230, 50}};
    const auto pictures = Calls("DrawPicture");
    ASSERT_GE(pictures.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pictures[i + 1]->text, "planet_" + std::to_string(i + 1));
        EXPECT_EQ(std::pair(pictures[i + 1]->args[1], pictures[i + 1]->args[2]), places[i]);
    }
    EXPECT_EQ(At(Once("D")), std::pair(285, 41));
    EXPECT_EQ(At(Once("Atmosphere : Life S ")), std::pair(120, 56));
    EXPECT_EQ(At(Once("Population : 20M")), std::pair(120, 68));
    EXPECT_EQ(At(Once("Resources : 10RU")), std::pair(120, 80));
    canvas.Clear();
    campaign->SelectLocation("Dim");
    campaign->DrawPlanetList();
    EXPECT_EQ(Texts("Atmosphere : ?").size(), 1u);
}

TEST_F(DrawTest, FleetListShowsShipCountsWithinScanRange) {
    plan.misc = "SCAN_RANGE=30\n";
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Vega", 120, 100, 0, 0, 0, "SES", {}, ""},
                      {"Rigel", 200, 100, 0, 0, 0, "SES", {}, ""}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;2;0;0;"}, ""}};
    for (int i = 1; i <= 4; ++i) {
        plan.fleets.push_back({"V" + std::to_string(i), "Vega", 0, 0, "VOR", {"SCOUT;3;0;0;"}, ""});
    }
    plan.fleets.push_back({"R1", "Rigel", 0, 0, "VOR", {"SCOUT;3;0;0;"}, ""});
    auto campaign = Create();
    campaign->SelectLocation("Vega");
    campaign->DrawFleetList();
    const std::pair<int, int> names[] = {{111, 40}, {111, 130}, {111, 220}, {286, 35}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(Once("V" + std::to_string(i + 1))), names[i]) << i;
    }
    EXPECT_EQ(Texts("Total ships : 3").size(), 4u);
    EXPECT_EQ(At(*Texts("Total ships : 3")[3]), std::pair(296, 51));
    canvas.Clear();
    campaign->SelectLocation("Rigel");
    campaign->DrawFleetList();
    EXPECT_EQ(Texts("Total ships : ?").size(), 1u);
}

TEST_F(DrawTest, LogBookShowsFourteenRowsAPage) {
    auto campaign = Create();
    for (int i = 0; i < 15; ++i) {
        campaign->Logs.Add("Mission " + std::to_string(i) + "=" + (i % 2 == 0 ? "0" : "done"));
    }
    campaign->OpenLogBook();
    campaign->DrawLogBook();
    for (int j = 0; j < 14; ++j) {
        EXPECT_EQ(At(Once("Mission " + std::to_string(j))), std::pair(40, 63 + 14 * j)) << j;
    }
    EXPECT_EQ(Texts("Mission 14").size(), 0u);
    EXPECT_EQ(Texts("Unfinished").size(), 7u);
    EXPECT_EQ(Once("Mission 0").font.color, RGB(173, 116, 135));
    EXPECT_EQ(Once("Mission 1").font.color, kGrey);
    EXPECT_EQ(At(*Texts("Finished")[0]), std::pair(493, 77));
    EXPECT_EQ(campaign->ButtonByName("log_prior_page").Alpha, 100);
    EXPECT_EQ(campaign->ButtonByName("log_next_page").Alpha, 255);

    canvas.Clear();
    campaign->LogPage = 1;
    campaign->DrawLogBook();
    EXPECT_EQ(At(Once("Mission 14")), std::pair(40, 63));
    EXPECT_EQ(Texts("Mission 13").size(), 0u);
    EXPECT_EQ(campaign->ButtonByName("log_prior_page").Alpha, 255);
    EXPECT_EQ(campaign->ButtonByName("log_next_page").Alpha, 100);
}

TEST_F(DrawTest, TheCaretShowsElevenFramesOfTwentyOne) {
    auto campaign = Create();
    campaign->FindText = "SOL";
    std::string pattern;
    for (int frame = 0; frame < 42; ++frame) {
        canvas.Clear();
        campaign->DrawFindStar();
        const auto lines = Calls("LineTo");
        pattern += lines.empty() ? '.' : '|';
        if (!lines.empty()) {
            EXPECT_EQ(lines[0]->args, (std::vector<int>{227 + Width("SOL", 8), 308}));
        }
    }
    EXPECT_EQ(pattern,
              std::string(11, '|') + std::string(10, '.') + std::string(11, '|') + std::string(10, '.'));
    EXPECT_EQ(At(Once("SOL")), std::pair(225, 296));
}

struct Relation {
    int relation;
    bool trade, attack;
};

TEST_F(DrawTest, EncounterChoicesFollowTheRelationFromTheNextFrame) {
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Other", "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""}};
    plan.misc = "CAN_TRADE=1\n";
    const Relation cases[] = {{30, false, true}, {31, true, true}, {70, true, true}, {71, true, false}};
    for (const Relation& c : cases) {
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=" + std::to_string(c.relation) + "\nNONE=50\n";
        auto campaign = Create();
        campaign->SelFleet = 1;
        campaign->DrawEncounterMenu();
        EXPECT_EQ(campaign->ButtonByName("trade_fleet_dse").Alpha, c.trade ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("cancel_fleet_dse").Alpha, c.trade ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("attack_fleet_dse").Alpha, c.attack ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("hail_fleet_dse").Alpha, 255);
        EXPECT_TRUE(Dimmed().empty()) << "drawn with the alphas of before: all enabled at first";
    }
    plan.misc = "";
    plan.mapTail = "[RELATIONS]\nSES=80\nVOR=50\nNONE=50\n";
    auto campaign = Create();
    campaign->SelFleet = 1;
    campaign->DrawEncounterMenu();
    EXPECT_EQ(campaign->ButtonByName("trade_fleet_dse").Alpha, 100) << "no trading in this campaign";
    EXPECT_EQ(campaign->ButtonByName("cancel_fleet_dse").Alpha, 255);
}

TEST_F(DrawTest, PlanetMenuActionsNeedRangeAccessCrewAndAbilities) {
    struct Case {
        const char* misc;
        const char* planet;
        const char* fleet;
        int hail, land, mine;
    };
    const Case cases[] = {
        {"CAN_LAND=1\nCAN_MINE=1\n", "P;0;10;10;1;1;;;", "CREW=3\n", 255, 255, 255},
        {"CAN_LAND=1\nCAN_MINE=0\n", "P;0;10;10;1;1;;;", "CREW=3\n", 255, 255, 100},
        {"CAN_LAND=0\nCAN_MINE=1\n", "P;0;10;10;1;1;;;", "CREW=3\n", 255, 100, 100},
        {"CAN_LAND=1\nCAN_MINE=1\n", "P;0;10;0;1;1;;;", "CREW=3\n", 100, 255, 255},
        {"CAN_LAND=1\nCAN_MINE=1\n", "P;0;10;10;1;1;;;", "CREW=0\n", 255, 100, 100},
        {"CAN_LAND=1\nCAN_MINE=1\n", "P;0;10;10;0;1;;;", "CREW=3\n", 100, 100, 100},
        {"CAN_LAND=1\nCAN_MINE=1\nCOM_RANGE=0\n", "P;0;10;10;1;1;;;", "CREW=3\n", 100, 100, 100},
    };
    for (const Case& c : cases) {
        plan.misc = c.misc;
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {c.planet}, ""}};
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, c.fleet}};
        auto campaign = Create();
        campaign->SelPlanet = 0;
        campaign->DrawPlanetMenu();
        EXPECT_EQ(std::tuple(campaign->ButtonByName("hail_plan").Alpha,
                             campaign->ButtonByName("land_plan").Alpha,
                             campaign->ButtonByName("mine_plan").Alpha),
                  std::tuple(c.hail, c.land, c.mine))
            << c.misc << c.planet << c.fleet;
        // Set before the buttons are drawn: a dimmed one is drawn dimmed at once.
        EXPECT_EQ(Dimmed().size(), static_cast<size_t>((c.hail == 100) + (c.land == 100) + (c.mine == 100)));
    }
    EXPECT_EQ(At(Once("Landing party")), std::pair(485, 70));
    EXPECT_EQ(At(Once("Atmosphere : None")), std::pair(104, 63));
}

} // namespace
} // namespace zt::test
