// The star map, its overlays, the course line and the side panel where position is behaviour, on a
// recording canvas that measures text with the game's fonts; the low-fuel memory; what the frame
// leaves out and which window routines it tries.
#include "common/ColorNames.h"
#include "game/core/Screens.h"
#include "tests/campaign/ScreenFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

TEST_F(DrawTest, SidePanelOfAStarWithAStarbase) {
    plan.misc = "STAR_DATE=5;3;2292;\n";
    plan.locations = {{"Sol",
                       120,
                       140,
                       0,
                       0,
                       0,
                       "SES",
                       {"Terra;1;10;10;1;3;;;", "Luna;0;1;0;0;4;;;"},
                       "SPECTRA=G2\nSTARBASE=CRUISER\nASTEROIDS=2\n"}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Escort", "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""},
                   {"Escort2", "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""}};
    auto campaign = Create();
    campaign->DrawSidePanel();
    const CanvasCall& name = Once("Sol");
    EXPECT_EQ(At(name), std::pair(673, 22));
    EXPECT_TRUE(name.font.bold && name.font.size == 8 && name.font.color == 0);
    struct Line {
        const char* text;
        int x, y, size;
        int32_t color;
    };
    const Line lines[] = {
        {"Yellow dwarf", 673, 40, 8, kGrey},
        {"Spectra : G2", 673, 52, 8, kGrey},
        {"X : 120 Y : 140", 673, 64, 8, kGrey},
        {"Number of planets", 672, 84, 8, 0},
        {"2", 769, 84, 8, 0},
        {"Terra", 680, 99, 8, 0},
        {"Luna", 680, 111, 8, 0},
        {"Military data", 673, 216, 8, 0},
        {"Ast density : Medium", 673, 244, 7, kGrey},
        {"Cruiser", 673, 256, 7, kGrey},
        {"Fleets present", 673, 274, 8, 0},
        {"Player", 680, 289, 8, 0},
        {"Escort", 680, 301, 8, 0},
        {"3", 769, 274, 8, 0},
        {"Escort2", 680, 313, 8, 0},
        {"Controls", 673, 406, 8, 0},
        {"Show system", 680, 420, 8, 0},
        {"Database", 680, 492, 8, 0},
        {"Stardate", 673, 515, 8, 0},
        {" 05/03/2292 ", 693, 537, 8, kGrey},
    };
    for (const Line& l : lines) {
        const CanvasCall& call = Once(l.text);
        EXPECT_EQ(At(call), std::pair(l.x, l.y)) << l.text;
        EXPECT_EQ(std::pair(call.font.size, call.font.color), std::pair(l.size, l.color)) << l.text;
        EXPECT_FALSE(call.font.bold) << l.text;
    }
    // The race's name shortened to 110 pixels.
    const auto race = Calls("TextOut")[9];
    EXPECT_EQ(At(*race), std::pair(673, 232));
    EXPECT_EQ(race->text.substr(race->text.size() - 3), "...");
    EXPECT_LE(Width(race->text, 7), 110);
    EXPECT_EQ(Texts("No starbase").size(), 0u);
    // The panel, its 25 buttons, then the four speed buttons after the texts.
    EXPECT_EQ(PictureCount(), 1u + 25 + 4);
    EXPECT_EQ(Dimmed(), (std::vector<std::string>{"speed1"}));
    EXPECT_EQ(canvas.Calls().back().text, "speed3");
}

TEST_F(DrawTest, SidePanelOfAFlightAndOfAStarWithoutStarbaseOrKnowledge) {
    plan.misc = "STAR_DATE=21;11;2309;\n";
    plan.locations = {{"Sol", 100, 100, 0, 1, 3, "SES", {}, "ASTEROIDS=9\n"},
                      {"Dim", 900, 900, 0, 0, 0, "SES", {}, "KNOWN=0\n"}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Rover", "", 130, 90, "VOR", {"SCOUT;1;0;0;"}, ""}};
    auto campaign = Create();
    campaign->DrawSidePanel();
    EXPECT_EQ(At(Once("White giant")), std::pair(673, 40));
    EXPECT_EQ(At(Once("Ast density : ")), std::pair(673, 244)) << "an asteroid value past the words";
    EXPECT_EQ(At(Once("No starbase")), std::pair(673, 256));
    EXPECT_EQ(At(Once(" 21/11/2309 ")), std::pair(693, 537));

    canvas.Clear();
    campaign->SelectLocation("Rover");
    campaign->DrawSidePanel();
    EXPECT_EQ(At(*Texts("Rover")[0]), std::pair(673, 22));
    EXPECT_EQ(At(Once("X : 130 Y : 90")), std::pair(673, 64));
    EXPECT_EQ(Texts("Spectra : ").size(), 0u);
    EXPECT_EQ(Texts("No starbase").size(), 0u) << "a flight shows no military data";
    EXPECT_EQ(At(*Texts("Rover")[1]), std::pair(680, 289)) << "its own fleet, within sensor range";

    canvas.Clear();
    campaign->SelectLocation("Dim"); // an unknown star beyond sensor range with no fleets
    campaign->DrawSidePanel();
    EXPECT_EQ(Texts("No starbase").size(), 0u);
    EXPECT_EQ(At(*Texts("0")[0]), std::pair(769, 84));
    EXPECT_EQ(At(*Texts("0")[1]), std::pair(769, 274));
}

TEST_F(DrawTest, AllTwelvePlanetsAreListedThoughNineHaveButtons) {
    std::vector<std::string> planets;
    for (int i = 1; i <= 12; ++i) {
        planets.push_back("P" + std::to_string(i) + ";0;1;1;1;1;;;");
    }
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", planets, ""}};
    auto campaign = Create();
    campaign->DrawSidePanel();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(At(Once("P" + std::to_string(i))), std::pair(680, 99 + 12 * (i - 1)));
    }
}

TEST_F(DrawTest, LabelsAndRaceMarkersOfTheStarMap) {
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Far Unknown", 1200, 300, 0, 1, 0, "VOR", {}, "KNOWN=0\n"},
                      {"Hidden Base", 150, 150, 1, 0, 0, "VOR", {}, "KNOWN=0\n"},
                      {"Known Base", 250, 120, 1, 0, 0, "VOR", {}, ""}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"A", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"B", "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""},
                   {"C", "Hidden Base", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""},
                   {"D", "Far Unknown", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""}};
    auto campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    campaign->DrawStarMap();

    const CanvasCall& sol = Once("Sol");
    const int half = Width("Sol", 7) / 2;
    EXPECT_EQ(At(sol), std::pair(100 - half, 100 - 7 - 10));
    EXPECT_EQ(std::pair(sol.font.size, sol.font.color), std::pair(7, kAqua));
    // An unknown star is labelled in the colour of race "NONE"; an unknown base has no label.
    const CanvasCall& far = Once("Far Unknown");
    EXPECT_EQ(far.font.color, kNoneGrey);
    EXPECT_EQ(At(far), std::pair(1200 - Width("Far Unknown", 7) / 2, 300 - 10 - 10));
    EXPECT_EQ(Texts("Hidden Base").size(), 0u);
    EXPECT_EQ(Once("Known Base").font.color, kLime);

    // Two races at Sol give two markers 9 apart; Hidden Base in range gets its marker without a label;
    // Far Unknown's fleet lies beyond sensor range.
    const int hiddenHalf = Width("Hidden Base", 7) / 2;
    const std::vector<std::tuple<int, int, int32_t>> expected = {
        {100 + half + 2, 100 - 7 - 3, kAqua},
        {100 + half + 9 + 2, 100 - 7 - 3, kLime},
        {150 + hiddenHalf + 2, 150 - 7 - 3, kLime},
    };
    EXPECT_EQ(Arrowheads(), expected);
    // The selection around the player's location.
    EXPECT_EQ(Calls("Polyline").size(), 4u);
}

TEST_F(DrawTest, FlightsShowWithinSensorRangeWithTheirCourses) {
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""}, {"Vega", 600, 100, 0, 0, 0, "SES", {}, ""}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "DX=400\nDY=220\n"},
                   {"Near", "", 160, 130, "VOR", {"SCOUT;1;0;0;"}, "DSYSTEM=Vega\n"},
                   {"Idle", "", 90, 150, "VOR", {"SCOUT;1;0;0;"}, ""},
                   {"Away", "", 700, 500, "VOR", {"SCOUT;1;0;0;"}, "DSYSTEM=Sol\n"}};
    auto campaign = Create();
    campaign->MapX = -10;
    campaign->MapY = -20;
    campaign->DrawStarMap();
    // Sol's marker for the player, then arrowheads at the flights' map points moved by (-4, +2), in
    // their fleets' race colour; none for the flight beyond sensor range.
    const std::vector<std::tuple<int, int, int32_t>> expected = {
        {90 + Width("Sol", 7) / 2 + 2, 80 - 7 - 3, kAqua},
        {150 - 4, 110 + 2, kLime},
        {80 - 4, 130 + 2, kLime}};
    EXPECT_EQ(Arrowheads(), expected);
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> courses;
    const auto& calls = canvas.Calls();
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].op == "MoveTo" && calls[i + 1].op == "LineTo" &&
            calls[i + 1].pen.color == RGB(34, 34, 34)) {
            courses.push_back(
                {{calls[i].args[0], calls[i].args[1]}, {calls[i + 1].args[0], calls[i + 1].args[1]}});
        }
    }
    using Course = std::pair<std::pair<int, int>, std::pair<int, int>>;
    EXPECT_EQ(courses, (std::vector<Course>{{{90, 80}, {390, 200}}, {{150, 110}, {590, 80}}}));
    EXPECT_EQ(Texts("Near").size(), 0u) << "flights carry no label";
}

TEST_F(DrawTest, WormholeLinksGhostTagAndStatusLine) {
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Gate", 200, 100, 4, 0, 0, "NONE", {}, "SPECTRA=Exit\n"},
                      {"Exit", 300, 300, 4, 0, 0, "NONE", {}, "KNOWN=0\nSPECTRA=Gate\n"}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=9\nMAXFUEL=50\nRU=120\nCREW=7\n"}};
    auto campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    form.GhostMode = true;
    campaign->DrawStarMap();
    int links = 0;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op == "LineTo" && call.pen.color == RGB(68, 0, 2)) {
            EXPECT_EQ(std::pair(call.args[0], call.args[1]), std::pair(300, 300));
            ++links;
        }
    }
    EXPECT_EQ(links, 1) << "only the known wormhole shows its link";
    const CanvasCall& ghost = Once("GHOST MODE");
    EXPECT_EQ(At(ghost), std::pair(0, 590));
    EXPECT_EQ(ghost.font.color, RGB(255, 0, 0));
    EXPECT_EQ(At(Once("RUs : 120")), std::pair(80, 3));
    EXPECT_EQ(At(Once("Crew : 7")), std::pair(130, 3));
    const CanvasCall& fuel = Once("Fuel : 9/50");
    EXPECT_EQ(At(fuel), std::pair(3, 3));
    EXPECT_EQ(fuel.font.color, RGB(255, 0, 0)) << "below a fifth of the maximum";
    campaign->Fleet(0).Fuel = 10;
    canvas.Clear();
    campaign->DrawStarMap();
    EXPECT_EQ(Once("Fuel : 10/50").font.color, kGrey);
}

TEST_F(DrawTest, LowFuelSoundsOnceEachTimeTheFuelFallsBelowAFifth) {
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=9\nMAXFUEL=50\n"}};
    auto campaign = Create();
    campaign->DrawStarMap();
    EXPECT_EQ(Plays("fuellow"), 0) << "the memory starts at 0: no warning for a campaign that starts low";
    struct Step {
        int32_t fuel;
        int plays;
    };
    const Step steps[] = {{10, 0}, {9, 1}, {9, 1}, {3, 1}, {10, 1}, {11, 1}, {9, 2}, {0, 2}};
    for (const Step& s : steps) {
        campaign->Fleet(0).Fuel = s.fuel;
        campaign->DrawStarMap();
        EXPECT_EQ(Plays("fuellow"), s.plays) << s.fuel;
        EXPECT_EQ(campaign->LastFuel, s.fuel);
    }
}

TEST_F(DrawTest, TheOverlaysCircleThePlayerAndThePatrols) {
    plan.misc = "SENSOR_RANGE=150\nSCAN_RANGE=40\nINTERCEPT_RANGE=45\n";
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=60\nPATROL=1\n"},
                   {"Near", "", 150, 100, "VOR", {"SCOUT;1;0;0;"}, "PATROL=1\n"},
                   {"Far", "", 900, 100, "VOR", {"SCOUT;1;0;0;"}, "PATROL=1\n"}};
    auto campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    campaign->DrawInterceptRanges();
    const auto circles = Calls("Ellipse");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[1]->args, (std::vector<int>{105, 55, 195, 145}));
    EXPECT_EQ(circles[1]->pen.color, RGB(128, 0, 0));
    EXPECT_EQ(At(*Texts("Intercept range")[1]), std::pair(120, 100 - 45 - 14));

    canvas.Clear();
    campaign->DrawSensorRanges();
    campaign->DrawFuelRange();
    const auto rings = Calls("Ellipse");
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[0]->args, (std::vector<int>{-50, -50, 250, 250}));
    EXPECT_EQ(rings[1]->args, (std::vector<int>{60, 60, 140, 140}));
    EXPECT_EQ(rings[2]->args, (std::vector<int>{40, 40, 160, 160}));
    EXPECT_EQ(std::tuple(rings[0]->pen.color, rings[1]->pen.color, rings[2]->pen.color),
              std::tuple(RGB(223, 223, 223), RGB(183, 183, 183), kGrey));
    for (const CanvasCall* ring : rings) {
        EXPECT_EQ(ring->brush.style, BrushStyle::Clear);
    }
    EXPECT_EQ(At(Once("Sensor range")), std::pair(74, 100 - 150 - 14));
    EXPECT_EQ(At(Once("Scan range")), std::pair(80, 100 - 40 - 14));
    EXPECT_EQ(At(Once("Fuel range")), std::pair(80, 100 - 60 - 14));
}

TEST_F(DrawTest, TheCourseLineIsGreyWhileTheFuelReaches) {
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=50\n"}};
    auto campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    form.Mouse = {130, 140}; // 50 from Sol
    campaign->DrawCoursePick();
    ASSERT_EQ(Calls("LineTo").size(), 1u);
    EXPECT_EQ(Calls("MoveTo")[0]->args, (std::vector<int>{100, 100}));
    EXPECT_EQ(Calls("LineTo")[0]->args, (std::vector<int>{130, 140}));
    EXPECT_EQ(Calls("LineTo")[0]->pen.color, RGB(205, 205, 205));
    canvas.Clear();
    form.Mouse = {131, 140};
    campaign->DrawCoursePick();
    EXPECT_EQ(Calls("LineTo")[0]->pen.color, RGB(128, 0, 0));
}

TEST_F(DrawTest, AMissingPictureIsReportedOnceAndTheRestOfTheFrameIsDrawn) {
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {"Terra;0;1;1;1;77;;;"}, ""}};
    auto campaign = Create();
    form.CampaignView = CampaignView::PlanetList;
    for (int frame = 0; frame < 3; ++frame) {
        campaign->FrameDraw();
    }
    EXPECT_EQ(parts.Errors.Reports(), (std::vector<std::string>{"Image 'planet_77' not found"}));
    EXPECT_EQ(Texts("Terra").size(), 3u + 3u) << "the side panel and the list still name it";
    EXPECT_EQ(form.CampaignView, CampaignView::PlanetList);
}

TEST_F(DrawTest, TheFrameTriesTheWindowsOfTheLaterViews) {
    auto campaign = Create();
    const std::pair<uint8_t, const char*> views[] = {
        {CampaignView::FleetInfo, "DrawFleetInfo"},     {CampaignView::Communication, "DrawCommunication"},
        {CampaignView::CombatSetup, "DrawCombatSetup"}, {CampaignView::Logistics, "DrawLogistics"},
        {CampaignView::LandingReport, "DrawLanding"},   {CampaignView::MiningReport, "DrawMining"},
        {CampaignView::Database, "DrawDatabase"},       {CampaignView::Trade, "DrawTrade"},
    };
    campaign->Locations.ByKey("Sol").AddPlanet("Terra;0;1;1;1;1;;;");
    campaign->SelPlanet = 0;
    for (const auto& [view, draw] : views) {
        campaign->Draws.clear();
        form.CampaignView = view;
        campaign->FrameDraw();
        EXPECT_EQ(campaign->Draws, (std::vector<std::string>{draw}));
    }
}

} // namespace
} // namespace zt::test
