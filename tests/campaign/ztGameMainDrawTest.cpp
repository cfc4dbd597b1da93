// What the campaign screen draws where position is behaviour, on a recording canvas that measures text
// with the game's fonts; and the state the drawing changes (the low-fuel memory, the caret, the alphas).
#include "common/ColorNames.h"
#include "game/core/Screens.h"
#include "tests/campaign/ScreenFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

constexpr int32_t kAqua = RGB(0, 255, 255);
constexpr int32_t kLime = RGB(0, 255, 0);
constexpr int32_t kNoneGrey = 8421504;
constexpr int32_t kGrey = RGB(131, 133, 157);

class DrawTest : public ScreenTest {
protected:
    DrawTest() {
        spec.races = {{"SES", "#NONE"}, {"VOR", "#NONE"}};
        spec.racesData = "[SES]\nDISPLAY_NAME=Service of the Long Reach Exploratory\nSHORT_NAME=Service\n"
                         "FULL_BMP=logo_ses\nCOLOR=clAqua\n"
                         "[VOR]\nDISPLAY_NAME=Vor\nSHORT_NAME=Vor\nFULL_BMP=logo_vor\nCOLOR=clLime\n";
        spec.mapTail = "[RELATIONS]\nSES=80\nVOR=50\nNONE=50\n";
    }

    // The text's call, which must be there once.
    const CanvasCall& Once(std::string_view text) {
        const auto found = Texts(text);
        EXPECT_EQ(found.size(), 1u) << text;
        static const CanvasCall none;
        return found.empty() ? none : *found.front();
    }
    static std::pair<int, int> At(const CanvasCall& call) { return {call.args[0], call.args[1]}; }
    int Width(std::string_view text, int size) {
        Font font;
        font.size = size;
        return this->text.TextWidth(font, text);
    }
    // Arrowheads: their tip pixel (DrawArrowhead's only SetPixel), as (x - 4, y) and colour.
    // The pictures drawn dimmed (added onto the background), by name.
    std::vector<std::string> Dimmed() const {
        std::vector<std::string> names;
        for (const CanvasCall& call : canvas.Calls()) {
            if (call.op == "DrawPictureAdd" || call.op == "DrawPictureRotatedAdd") {
                names.push_back(call.text);
            }
        }
        return names;
    }
    size_t PictureCount() const {
        return Calls("DrawPicture").size() + Calls("DrawPictureRotated").size() + Dimmed().size();
    }
    std::vector<std::tuple<int, int, int32_t>> Arrowheads() const {
        std::vector<std::tuple<int, int, int32_t>> tips;
        for (const CanvasCall* call : Calls("SetPixel")) {
            tips.emplace_back(call->args[0] - 4, call->args[1], call->args[2]);
        }
        return tips;
    }
};

TEST_F(DrawTest, SidePanelOfAStarWithAStarbase) {
    spec.misc = "STAR_DATE=5;3;2292;\n";
    spec.locations = {{"Sol",
                       120,
                       140,
                       0,
                       0,
                       0,
                       "SES",
                       {"Terra;1;10;10;1;3;;;", "Luna;0;1;0;0;4;;;"},
                       "SPECTRA=G2\nSTARBASE=CRUISER\nASTEROIDS=2\n"}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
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
    spec.misc = "STAR_DATE=21;11;2309;\n";
    spec.locations = {{"Sol", 100, 100, 0, 1, 3, "SES", {}, "ASTEROIDS=9\n"},
                      {"Dim", 900, 900, 0, 0, 0, "SES", {}, "KNOWN=0\n"}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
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
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", planets, ""}};
    auto campaign = Create();
    campaign->DrawSidePanel();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(At(Once("P" + std::to_string(i))), std::pair(680, 99 + 12 * (i - 1)));
    }
}

TEST_F(DrawTest, LabelsAndRaceMarkersOfTheStarMap) {
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Far Unknown", 1200, 300, 0, 1, 0, "VOR", {}, "KNOWN=0\n"},
                      {"Hidden Base", 150, 150, 1, 0, 0, "VOR", {}, "KNOWN=0\n"},
                      {"Known Base", 250, 120, 1, 0, 0, "VOR", {}, ""}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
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
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""}, {"Vega", 600, 100, 0, 0, 0, "SES", {}, ""}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "DX=400\nDY=220\n"},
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
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Gate", 200, 100, 4, 0, 0, "NONE", {}, "SPECTRA=Exit\n"},
                      {"Exit", 300, 300, 4, 0, 0, "NONE", {}, "KNOWN=0\nSPECTRA=Gate\n"}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=9\nMAXFUEL=50\nRU=120\nCREW=7\n"}};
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
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=9\nMAXFUEL=50\n"}};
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
    spec.misc = "SENSOR_RANGE=150\nSCAN_RANGE=40\nINTERCEPT_RANGE=45\n";
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=60\nPATROL=1\n"},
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
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, "FUEL=50\n"}};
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

TEST_F(DrawTest, SystemWindowOrbitsAndAlternatingNumbers) {
    spec.locations = {{"Sol",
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
    spec.locations[0].planets.resize(2);
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""}};
    for (int i = 1; i < 5; ++i) {
        spec.fleets.push_back({"F" + std::to_string(i), "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""});
    }
    campaign = Create();
    campaign->DrawSystemInfo();
    EXPECT_EQ(Calls("Ellipse").size(), 5u);
    EXPECT_EQ(At(*Texts("5")[0]), std::pair(320 + 150 + 25, 255));
}

TEST_F(DrawTest, TheStarbasePictureFollowsTheSelectionWhileTheSystemWindowIsOpen) {
    spec.ships = {{"SCOUT", "#NONE"}, {"KEEP", "#NONE"}, {"TOWER", "#NONE"}};
    spec.shipsData += "[KEEP]\nDISP_NAME=Keep\nBMP_IMAGE=keep\n[TOWER]\nDISP_NAME=Tower\nBMP_IMAGE=tower\n";
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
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
    spec.locations = {{"Sol",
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
    spec.misc = "SCAN_RANGE=30\n";
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                      {"Vega", 120, 100, 0, 0, 0, "SES", {}, ""},
                      {"Rigel", 200, 100, 0, 0, 0, "SES", {}, ""}};
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;2;0;0;"}, ""}};
    for (int i = 1; i <= 4; ++i) {
        spec.fleets.push_back({"V" + std::to_string(i), "Vega", 0, 0, "VOR", {"SCOUT;3;0;0;"}, ""});
    }
    spec.fleets.push_back({"R1", "Rigel", 0, 0, "VOR", {"SCOUT;3;0;0;"}, ""});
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
    spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Other", "Sol", 0, 0, "VOR", {"SCOUT;1;0;0;"}, ""}};
    spec.misc = "CAN_TRADE=1\n";
    const Relation cases[] = {{30, false, true}, {31, true, true}, {70, true, true}, {71, true, false}};
    for (const Relation& c : cases) {
        spec.mapTail = "[RELATIONS]\nSES=80\nVOR=" + std::to_string(c.relation) + "\nNONE=50\n";
        auto campaign = Create();
        campaign->SelFleet = 1;
        campaign->DrawEncounterMenu();
        EXPECT_EQ(campaign->ButtonByName("trade_fleet_dse").Alpha, c.trade ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("cancel_fleet_dse").Alpha, c.trade ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("attack_fleet_dse").Alpha, c.attack ? 255 : 100) << c.relation;
        EXPECT_EQ(campaign->ButtonByName("hail_fleet_dse").Alpha, 255);
        EXPECT_TRUE(Dimmed().empty()) << "drawn with the alphas of before: all enabled at first";
    }
    spec.misc = "";
    spec.mapTail = "[RELATIONS]\nSES=80\nVOR=50\nNONE=50\n";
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
        spec.misc = c.misc;
        spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {c.planet}, ""}};
        spec.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, c.fleet}};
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

TEST_F(DrawTest, AMissingPictureIsReportedOnceAndTheRestOfTheFrameIsDrawn) {
    spec.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {"Terra;0;1;1;1;77;;;"}, ""}};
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
