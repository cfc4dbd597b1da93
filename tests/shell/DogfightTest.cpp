// The dogfight set-up screen: what the carousels hold and in which order, turning and sliding, how one
// carousel's selection moves the others, the panels, the slots, density and computer pilots, what a
// frame draws where, and data sets too small or broken to fill the screen.

#include "tests/shell/DogfightTestData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

class DogfightTest : public DogfightFixture, public ::testing::Test {
protected:
    RecordingCanvas canvas;

    void SetUp() override { WriteDogfightData(f); }

    void Start(bool record = true) {
        if (record) {
            f.UseCanvas(&canvas);
        }
        f.Start();
        Enter(f, 4);
    }

    std::vector<int> Positions(uint8_t kind) {
        std::vector<int> out;
        for (int i = 0; i < D().Objects.Count(); ++i) {
            if (Object(i).Kind == kind) {
                out.push_back(Object(i).Position);
            }
        }
        return out;
    }

    void Frame() {
        canvas.Clear();
        f.Tick();
    }
};

TEST_F(DogfightTest, CarouselsHoldPlanetsThenEachDataSetsShipsAndRaces) {
    Start();
    const std::vector<std::string> keys = {
        "P0",     "P1",     "P2",  "P3", "P4", "NOPLANET", "TFG_ONE", "TFG_TWO", "RB_ONE",  "RC_ONE",
        "ORPHAN", "RD_ONE", "TFG", "RB", "RC", "RD",       "LONELY",  "EXT_ONE", "TFG_ONE", "EXT"};
    ASSERT_EQ(D().Objects.Count(), static_cast<int>(keys.size()));
    for (int i = 0; i < D().Objects.Count(); ++i) {
        EXPECT_EQ(D().Objects.Key(i), keys[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(D().MaxPlanet, 5);
    EXPECT_EQ(D().MaxShip, 7);
    EXPECT_EQ(D().MaxRace, 5);

    struct Expected {
        int index;
        uint8_t kind;
        std::string image, race, prefix;
        int y, width, height;
    };
    const std::vector<Expected> table = {
        {df::P0, TScreenObject::KindPlanet, "planet0", "", "", 137, 100, 50},
        {df::NOPLANET, TScreenObject::KindPlanet, "planet5", "", "", 137, 100, 50},
        {df::TFG_ONE, TScreenObject::KindShip, "ship_TFG_ONE", "TFG", "", 220, 43, 20},
        {df::ORPHAN, TScreenObject::KindShip, "ship_ORPHAN", "XX", "", 220, 30, 20},
        {df::TFG, TScreenObject::KindRace, "race0", "", "", 114, 50, 46},
        {df::LONELY, TScreenObject::KindRace, "race4", "", "", 114, 50, 46},
        {df::EXT_ONE, TScreenObject::KindShip, "ship_EXT_ONE", "EXT", "add-ons\\ext_", 220, 30, 20},
        // The same section again: the first data set's picture keeps the name.
        {df::TFG_ONE_EXT, TScreenObject::KindShip, "ship_TFG_ONE", "TFG", "add-ons\\ext_", 220, 43, 20},
        {df::EXT, TScreenObject::KindRace, "race5", "", "add-ons\\ext_", 114, 50, 46},
    };
    for (const Expected& e : table) {
        const TScreenObject& o = Object(e.index);
        EXPECT_EQ(o.Kind, e.kind) << e.index;
        EXPECT_EQ(o.ImageName, e.image) << e.index;
        EXPECT_EQ(o.Race, e.race) << e.index;
        EXPECT_EQ(o.Prefix, e.prefix) << e.index;
        EXPECT_EQ(o.Y, e.y) << e.index;
        EXPECT_EQ(o.Width, e.width) << e.index;
        EXPECT_EQ(o.Height, e.height) << e.index;
        EXPECT_EQ(o.X, o.TargetX) << e.index;
    }
    EXPECT_EQ(Object(df::P0).ClipRect, (Rect{315, 0, 800, 0}));
    EXPECT_EQ(Object(df::TFG).ClipRect, (Rect{0, 0, 290, 0}));
    EXPECT_EQ(Object(df::TFG_ONE).ClipRect, (Rect{0, 0, 290, 0}));
    EXPECT_EQ(Object(3).Gravity, 12);
    EXPECT_EQ(Object(df::TFG).Gravity, 0);
    EXPECT_EQ(f.Form().DXImageListDF.Find("ship_TFG_ONE").Width(), 86);
    EXPECT_EQ(D().CentrePosition(0), 3);
    EXPECT_EQ(D().CentrePosition(2), 3);
    EXPECT_EQ(D().CentrePosition(3), -1);
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(DogfightTest, OpensOnTheGuardsFirstShipWithNoPlanet) {
    Start();
    EXPECT_EQ(D().SelRace, "TFG");
    EXPECT_EQ(D().SelShip, "TFG_ONE");
    EXPECT_EQ(D().SelPlanet, "NOPLANET");
    EXPECT_EQ(Positions(TScreenObject::KindPlanet), (std::vector<int>{4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(Positions(TScreenObject::KindShip), (std::vector<int>{3, 4, 5, 6, 7, 0, 1, 2}));
    EXPECT_EQ(Positions(TScreenObject::KindRace), (std::vector<int>{3, 4, 5, 0, 1, 2}));
    EXPECT_EQ(Object(df::NOPLANET).X, 545);
    EXPECT_EQ(Object(df::TFG_ONE).X, 166);
    EXPECT_EQ(Object(df::TFG).X, 166);
    EXPECT_EQ(D().RaceLines,
              (std::vector<std::string>{"TFG people", "Race homeworld : TFG Base", "Species : TFGian",
                                        "Class : Traders", "Species homeworld : TFG Prime",
                                        "Government : Council"}));
    EXPECT_EQ(D().ShipLines,
              (std::vector<std::string>{"Lancer One", "Weapon 1 : Autocannon", "Weapon 2 : Homing dart"}));
    EXPECT_EQ(f.Form().DXImageListDF.Find("race_face").Height(), 30);
    for (int32_t slot : {D().Slot1, D().Slot2, D().Slot3, D().Slot4, D().Slot5, D().Slot6}) {
        EXPECT_EQ(slot, -1);
    }
    EXPECT_FALSE(D().Side1AI);
    EXPECT_TRUE(D().Side2AI);
    EXPECT_EQ(D().ButtonByName("Side1AI").ImageName, "noAI");
    EXPECT_EQ(D().ButtonByName("Side2AI").ImageName, "AI");
    EXPECT_EQ(D().AsteroidDensity, 0);
    EXPECT_EQ(D().Buttons.Count(), 25);
}

// Every carousel turned once round in each direction: each turn moves every picture one place, the
// one that wraps round jumps to its end at once, the others slide; a full round restores everything.
TEST_F(DogfightTest, TurningACarouselOnceRoundBringsEveryPictureBack) {
    Start();
    struct Carousel {
        uint8_t kind;
        std::string left, right; // the buttons
        int count, base, step;
    };
    const std::vector<Carousel> carousels = {
        {TScreenObject::KindPlanet, "PlanetsLeft", "PlanetsRight", 6, 236, 103},
        {TScreenObject::KindRace, "RacesLeft", "RacesRight", 6, 7, 53},
        {TScreenObject::KindShip, "ShipsLeft", "ShipsRight", 8, 7, 53}};
    for (const Carousel& c : carousels) {
        for (const std::string& button : {c.left, c.right}) {
            const std::vector<int> before = Positions(c.kind);
            const int delta = button == c.left ? 1 : -1;
            for (int turn = 1; turn <= c.count; ++turn) {
                Press(button);
                for (int i = 0; i < D().Objects.Count(); ++i) {
                    const TScreenObject& p = Object(i);
                    if (p.Kind != c.kind) {
                        continue;
                    }
                    EXPECT_EQ(p.TargetX, c.base + c.step * p.Position) << button << " " << i;
                    const bool wrapped = delta > 0 ? p.Position == 0 : p.Position == c.count - 1;
                    if (wrapped) {
                        EXPECT_EQ(p.X, p.TargetX) << button << " " << i;
                    }
                }
                f.Tick(10); // the slide ends
            }
            EXPECT_EQ(Positions(c.kind), before) << button;
            for (int i = 0; i < D().Objects.Count(); ++i) {
                EXPECT_EQ(Object(i).X, Object(i).TargetX) << button << " " << i;
            }
        }
    }
}

TEST_F(DogfightTest, PicturesSlideFifteenPixelsPerDrawnFrame) {
    Start();
    Press("PlanetsLeft"); // one place right: NOPLANET from 3 to 4
    TScreenObject& planet = Object(df::NOPLANET);
    EXPECT_EQ(planet.Position, 4);
    EXPECT_EQ(planet.X, 545);
    EXPECT_EQ(planet.TargetX, 648);
    EXPECT_EQ(Object(1).X, 236) << "P1 wrapped from 5 to 0 and jumped";
    EXPECT_EQ(D().SelPlanet, "P4");

    Enter(f, 2); // not drawn: no slide
    f.Tick(3);
    EXPECT_EQ(planet.X, 545);
    Enter(f, 4);
    for (int x : {560, 575, 590, 605, 620, 635, 648, 648}) {
        f.Tick();
        EXPECT_EQ(planet.X, x);
    }
    Press("PlanetsRight");
    f.Tick();
    EXPECT_EQ(planet.X, 633);
}

TEST_F(DogfightTest, TurningToAShipOfAnotherRaceTurnsTheRaceCarousel) {
    Start();
    struct Step {
        std::string ship, race, raceLine, shipLine, portraitFile;
    };
    // ShipsRight moves the pictures one place left: the next ship comes to the selection.
    const std::vector<Step> steps = {
        {"TFG_TWO", "TFG", "TFG people", "Lancer Two", "prof_TFG"},
        {"RB_ONE", "RB", "RB people", "Bee One", "prof_RB"},
        {"RC_ONE", "RC", "RC people", "Cee One", "prof_RC"},
        {"ORPHAN", "RC", "RC people", "Orphan", "prof_RC"}, // its race is in no races file
        {"RD_ONE", "RD", "RD people", "Dee One", "prof_RD"},
        {"EXT_ONE", "EXT", "Ext people", "Ext One", "na"},
    };
    for (const Step& s : steps) {
        const std::vector<int> races = Positions(TScreenObject::KindRace);
        Press("ShipsRight");
        EXPECT_EQ(D().SelShip, s.ship);
        EXPECT_EQ(D().SelRace, s.race) << s.ship;
        if (s.race == "RC" && s.ship == "ORPHAN") {
            EXPECT_EQ(Positions(TScreenObject::KindRace), races) << "the race carousel stays";
        }
        EXPECT_EQ(D().RaceLines.front(), s.raceLine) << s.ship;
        EXPECT_EQ(D().ShipLines.front(), s.shipLine) << s.ship;
        const TScreenObject* race = D().Objects.Find(s.race);
        ASSERT_NE(race, nullptr);
        EXPECT_EQ(race->Position, 3) << s.ship;
        EXPECT_EQ(race->X, 166) << "a race jumps into the selection";
    }
    EXPECT_EQ(D().ShipLines, (std::vector<std::string>{"Ext One", "Weapon 1 : ", "Weapon 2 : "}));
    EXPECT_EQ(D().RaceLines[1], "Race homeworld : ");
    EXPECT_EQ(f.Form().DXImageListDF.Find("race_face").Image().Pixel(0, 0), 0x606060u)
        << "the default portrait";
}

TEST_F(DogfightTest, TurningTheRaceCarouselBringsItsFirstShip) {
    Start();
    struct Step {
        std::string race, ship;
    };
    // RacesRight: the next race comes to the selection.
    const std::vector<Step> steps = {{"RB", "RB_ONE"},     {"RC", "RC_ONE"},  {"RD", "RD_ONE"},
                                     {"LONELY", "RD_ONE"}, // no ship: the ship carousel stays
                                     {"EXT", "EXT_ONE"},   {"TFG", "TFG_ONE"}};
    for (const Step& s : steps) {
        const std::vector<int> ships = Positions(TScreenObject::KindShip);
        Press("RacesRight");
        EXPECT_EQ(D().SelRace, s.race);
        EXPECT_EQ(D().SelShip, s.ship) << s.race;
        if (s.race == "LONELY") {
            EXPECT_EQ(Positions(TScreenObject::KindShip), ships);
        }
        EXPECT_EQ(D().RaceLines.front(), s.race == "EXT" ? "Ext people" : s.race + " people");
    }
    // The race's first ship in list order: the base data's TFG_ONE, not the add-on's.
    EXPECT_EQ(Object(df::TFG_ONE).Position, 3);
    EXPECT_EQ(Object(df::TFG_ONE).X, 166);
    EXPECT_NE(Object(df::TFG_ONE_EXT).Position, 3);
}

TEST_F(DogfightTest, PlusAndMinusFillAndEmptyTheSlots) {
    Start();
    Press("ShipsRight"); // TFG_TWO
    const std::array<int32_t*, 6> slots = {&D().Slot1, &D().Slot2, &D().Slot3,
                                           &D().Slot4, &D().Slot5, &D().Slot6};
    const std::array<std::string*, 6> names = {&D().SlotName1, &D().SlotName2, &D().SlotName3,
                                               &D().SlotName4, &D().SlotName5, &D().SlotName6};
    for (int n = 1; n <= 6; ++n) {
        Press("Plus" + std::to_string(n));
        EXPECT_EQ(*slots[static_cast<size_t>(n - 1)], df::TFG_TWO) << n;
        EXPECT_EQ(*names[static_cast<size_t>(n - 1)], "Lancer Two") << n;
    }
    Frame();
    const std::array<Point, 6> centres = {
        {{564, 258}, {638, 295}, {712, 331}, {564, 517}, {638, 480}, {712, 444}}};
    const std::array<int, 6> nameY = {272, 309, 345, 488, 451, 415};
    for (size_t n = 0; n < 6; ++n) {
        const std::string expected = "DrawPicture(ship_TFG_TWO, 0, " + std::to_string(centres[n].x - 15) +
                                     ", " + std::to_string(centres[n].y - 10) + ")";
        const auto calls = CallsOf(canvas, "DrawPicture");
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const CanvasCall* c) {
            return c->ToString() == expected;
        })) << expected;
        EXPECT_EQ(TextsAt(canvas, nameY[n]).size(), 1u) << n;
    }
    EXPECT_EQ(TextsAt(canvas, 272), std::vector<std::string>{"Lancer Two"});

    Press("Minus2");
    EXPECT_EQ(D().Slot2, -1);
    EXPECT_EQ(D().SlotName2, "");
    EXPECT_EQ(D().Slot3, df::TFG_TWO);
    Frame();
    EXPECT_TRUE(TextsAt(canvas, 309).empty());
}

// Two data sets with a section of the same name: whichever picture is selected, the slot takes the
// first one's data set and name.
TEST_F(DogfightTest, ASharedShipSectionFillsSlotsFromTheFirstDataSet) {
    Start();
    Press("ShipsLeft"); // the add-on's TFG_ONE comes to the selection
    EXPECT_EQ(Object(df::TFG_ONE_EXT).Position, 3);
    EXPECT_EQ(D().SelShip, "TFG_ONE");
    EXPECT_EQ(D().ShipLines.front(), "Lancer One");
    Press("Plus4");
    EXPECT_EQ(D().Slot4, df::TFG_ONE);
    EXPECT_EQ(D().SlotName4, "Lancer One");
}

TEST_F(DogfightTest, DensityStaysWithinItsRangeAndNamesItsBand) {
    Start();
    Press("AstLeft");
    EXPECT_EQ(D().AsteroidDensity, 0);
    Press("AstRight");
    EXPECT_EQ(D().AsteroidDensity, 1);
    for (int i = 0; i < 50; ++i) {
        D().ChangeDensity(true);
    }
    EXPECT_EQ(D().AsteroidDensity, 40);
    Press("AstRight");
    EXPECT_EQ(D().AsteroidDensity, 40);

    const std::vector<std::pair<int, std::string>> words = {{0, "None"},   {1, "Low"},      {4, "Low"},
                                                            {5, "Medium"}, {10, "Medium"},  {11, "High"},
                                                            {20, "High"},  {21, "Extreme"}, {40, "Extreme"}};
    for (const auto& [density, word] : words) {
        EXPECT_EQ(TDogfight::DensityWord(density), word) << density;
    }
    D().AsteroidDensity = 7;
    Frame();
    EXPECT_EQ(TextsAt(canvas, 487), std::vector<std::string>{"Field density"});
    EXPECT_EQ(TextsAt(canvas, 497), std::vector<std::string>{"Medium (7)"});
}

TEST_F(DogfightTest, ComputerPilotButtonsToggleTheirSideAndPicture) {
    Start();
    Press("Side1AI");
    EXPECT_TRUE(D().Side1AI);
    EXPECT_TRUE(D().Side2AI);
    EXPECT_EQ(D().ButtonByName("Side1AI").ImageName, "AI");
    Press("Side2AI");
    EXPECT_FALSE(D().Side2AI);
    EXPECT_EQ(D().ButtonByName("Side2AI").ImageName, "noAI");
    Press("Side1AI");
    EXPECT_FALSE(D().Side1AI);
    EXPECT_EQ(D().ButtonByName("Side1AI").ImageName, "noAI");
}

TEST_F(DogfightTest, AFlashingButtonIsNotHit) {
    Start();
    const TButton& ai = D().ButtonByName("Side1AI");
    f.Click(ai.X + 10, ai.Y + 10);
    EXPECT_EQ(ai.Flash, 2);
    std::string name = "x";
    D().HitTest(ai.X + 10, ai.Y + 10, name);
    EXPECT_EQ(name, "");
    f.Click(ai.X + 10, ai.Y + 10);
    EXPECT_TRUE(D().Side1AI) << "the second click found no button";
    f.Tick(2);
    D().HitTest(ai.X + 10, ai.Y + 10, name);
    EXPECT_EQ(name, "Side1AI");
    D().HitTest(ai.X, ai.Y + 10, name);
    EXPECT_EQ(name, "") << "the box's edge is outside";
}

TEST_F(DogfightTest, AFrameDrawsBackgroundCarouselsMaskPanelsTextsAndButtonsInOrder) {
    Start();
    Frame();
    std::vector<const CanvasCall*> pictures;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op.find("Picture") != std::string::npos && call.text != "cursor") {
            pictures.push_back(&call);
        }
    }
    ASSERT_GE(pictures.size(), 2u + 25u);
    EXPECT_EQ(pictures.front()->ToString(), "DrawPicture(backg, 0, 0, 0)");

    // The carousel pictures inside their clip ranges, in list order; the selection at full intensity.
    std::vector<std::string> carousel;
    size_t i = 1;
    for (; i < pictures.size() && pictures[i]->text != "back_mask"; ++i) {
        const CanvasCall& c = *pictures[i];
        carousel.push_back(c.text + (c.op.find("Add") != std::string::npos ? " 60" : " 255"));
        if (c.op.find("Add") != std::string::npos) {
            EXPECT_EQ(c.args.back(), 60);
        }
    }
    EXPECT_EQ(carousel, (std::vector<std::string>{"planet0 60", "planet1 60", "planet3 60", "planet4 60",
                                                  "planet5 255", // P2 at 0
                                                  "ship_TFG_ONE 255", "ship_TFG_TWO 60", "ship_RB_ONE 60",
                                                  "ship_RD_ONE 60", // 6, 7 out
                                                  "race0 255", "race1 60", "race2 60", "race3 60", "race4 60",
                                                  "ship_EXT_ONE 60", "ship_TFG_ONE 60", "race5 60"}));
    ASSERT_LT(i, pictures.size());
    EXPECT_EQ(pictures[i]->ToString(), "DrawPicture(back_mask, 0, 0, 0)");
    EXPECT_EQ(pictures[i + 1]->ToString(), "DrawPicture(race_face, 0, 122, 267)");

    std::vector<std::string> buttons;
    for (size_t b = pictures.size() - 25; b < pictures.size(); ++b) {
        buttons.push_back(pictures[b]->text);
    }
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"a_right_big", "a_left_big", "a_right", "a_left", "a_right",
                                        "a_left",      "opa_r",      "opa_l",   "plus",   "minus",
                                        "plus",        "minus",      "plus",    "minus",  "plus1",
                                        "minus1",      "plus1",      "minus1",  "plus1",  "minus1",
                                        "noAI",        "AI",         "bstart",  "bback",  "mod_selector"}));

    EXPECT_EQ(TextsAt(canvas, 249), std::vector<std::string>{"TFG people"});
    EXPECT_EQ(TextsAt(canvas, 359), std::vector<std::string>{"Race homeworld : TFG Base"});
    EXPECT_EQ(TextsAt(canvas, 407), std::vector<std::string>{"Government : Council"});
    EXPECT_EQ(TextsAt(canvas, 434), std::vector<std::string>{"Lancer One"});
    EXPECT_EQ(TextsAt(canvas, 449), std::vector<std::string>{"Weapon 1 : Autocannon"});
    EXPECT_EQ(TextsAt(canvas, 461), std::vector<std::string>{"Weapon 2 : Homing dart"});
    EXPECT_EQ(TextsAt(canvas, 285), std::vector<std::string>{"Flagship"});
    EXPECT_EQ(TextsAt(canvas, 475), std::vector<std::string>{"Flagship"});
    for (int y : {322, 358, 438, 402}) {
        EXPECT_EQ(TextsAt(canvas, y), std::vector<std::string>{"Support"}) << y;
    }
    for (const CanvasCall* text : CallsOf(canvas, "TextOut")) {
        EXPECT_EQ(text->font, (Font{"Arial", 8, false, 0})) << text->text;
        EXPECT_EQ(text->brush.style, BrushStyle::Clear) << text->text;
    }
    const auto line0 = std::find_if(canvas.Calls().begin(), canvas.Calls().end(),
                                    [](const CanvasCall& c) { return c.text == "TFG people"; });
    ASSERT_NE(line0, canvas.Calls().end());
    EXPECT_EQ(line0->args[0], 49);
}

// Where position matters: the selected ship opaque at the selection point, its neighbour added dimly,
// nothing past the clip range, the selected planet at its own selection point.
TEST_F(DogfightTest, SelectionPointsShowTheSelectedPicturesOpaque) {
    Start(false);
    f.Tick();
    const std::vector<uint32_t>& frame = f.Display.LastFrame();
    auto pixel = [&](int x, int y) { return frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)]; };
    EXPECT_EQ(pixel(166, 220), 0x00C000u) << "TFG_ONE";
    EXPECT_EQ(pixel(113, 220), 0x002D00u) << "the add-on's TFG_ONE at position 2, intensity 60";
    EXPECT_EQ(pixel(325, 220), 0u) << "position 6 lies past the clip range";
    EXPECT_EQ(pixel(545, 137), 0xA00000u) << "NOPLANET";
    EXPECT_EQ(pixel(236, 150), 0u) << "planet position 0 is not drawn";
    EXPECT_EQ(pixel(166, 114), 0x0000B0u) << "the race TFG";
}

// Without any data file there is nothing to select, turn, assign or start, and nothing fails.
TEST(DogfightEmptyTest, NoDataGivesEmptyCarouselsThatNeverFail) {
    DogfightFixture d;
    WriteScreenFiles(d.f);
    d.f.Start();
    Enter(d.f, 4);
    EXPECT_EQ(d.D().Objects.Count(), 0);
    EXPECT_EQ(d.D().MaxPlanet, -1);
    EXPECT_EQ(d.D().MaxRace, -1);
    EXPECT_EQ(d.D().MaxShip, -1);
    EXPECT_EQ(d.D().SelShip, "");
    for (const char* button : {"PlanetsRight", "PlanetsLeft", "RacesLeft", "RacesRight", "ShipsLeft",
                               "ShipsRight", "Plus1", "Plus4", "Minus1", "Start"}) {
        d.Press(button);
        d.f.Tick();
    }
    EXPECT_EQ(d.D().Slot1, -1);
    EXPECT_EQ(d.f.Form().ActiveScreen, Screen::DogfightSetup);
    EXPECT_FALSE(d.f.Form().Melee);
    EXPECT_TRUE(d.f.Errors.Reports().empty()) << d.f.Errors.Reports().front();
}

// Fewer than four pictures never reach the selection: the selection stays empty and turning is safe.
TEST(DogfightEmptyTest, ACarouselOfFewerThanFourPicturesSelectsNothing) {
    DogfightFixture d;
    WriteScreenFiles(d.f);
    d.f.WriteText("data/planets.kvl", "[A]\nPLANET_BMP=a\n[NOPLANET]\nPLANET_BMP=a\n");
    d.f.WriteBitmap("graphics/a.img", 10, 10, 0x0000FF);
    d.f.Start();
    Enter(d.f, 4);
    EXPECT_EQ(d.D().MaxPlanet, 1);
    EXPECT_EQ(d.D().SelPlanet, "");
    for (int i = 0; i < 5; ++i) {
        d.Press("PlanetsLeft");
        for (int k = 0; k < 2; ++k) {
            EXPECT_GE(d.Object(k).Position, 0);
            EXPECT_LE(d.Object(k).Position, 1);
        }
    }
    EXPECT_EQ(d.D().SelPlanet, "");
    d.f.Tick(3);
    EXPECT_TRUE(d.f.Errors.Reports().empty()) << d.f.Errors.Reports().front();
}

// Without the race "TFG" and the entry "NOPLANET" the screen opens on what its carousels hold at their
// selection points, and nothing fails.
TEST(DogfightEmptyTest, WithoutTheGuardAndOpenSpaceTheScreenOpensOnItsOwnSelection) {
    DogfightFixture d;
    WriteDogfightData(d.f);
    d.f.WriteText("data/planets.kvl",
                  "[P0]\nPLANET_BMP=pic_P0\n[P1]\nPLANET_BMP=pic_P1\n[P2]\nPLANET_BMP=pic_P2\n"
                  "[P3]\nPLANET_BMP=pic_P3\n[P4]\nPLANET_BMP=pic_P4\n");
    std::string races;
    for (const char* race : {"RB", "RC", "RD", "LONELY"}) {
        races += std::string("[") + race + "]\nDISPLAY_NAME=" + race + " people\nFULL_BMP=logo_" + race +
                 "\nPROF=prof_" + race + "\n";
    }
    d.f.WriteText("data/races.kvl", races);
    d.f.Start();
    Enter(d.f, 4);
    EXPECT_EQ(d.D().SelRace, "LONELY");
    EXPECT_EQ(d.D().SelShip, "RC_ONE") << "a race without ships leaves the ship carousel where it is";
    EXPECT_EQ(d.D().SelPlanet, "P3");
    EXPECT_EQ(d.D().RaceLines.front(), "LONELY people");
    EXPECT_EQ(d.D().ShipLines.front(), "Cee One");
    d.Press("Plus1");
    d.Press("Plus4");
    d.f.Tick(3);
    EXPECT_EQ(d.D().SlotName1, "Cee One");
    EXPECT_TRUE(d.f.Errors.Reports().empty()) << d.f.Errors.Reports().front();
}

// A picture that cannot be read is reported once; its entry stays on the carousel, undrawn.
TEST(DogfightEmptyTest, AMissingCarouselPictureIsReportedAndItsEntryKept) {
    DogfightFixture d;
    WriteDogfightData(d.f);
    std::filesystem::remove(d.f.Path("graphics/pic_P1.img"));
    std::filesystem::remove(d.f.Path("graphics/prof_TFG.img"));
    d.f.Start();
    Enter(d.f, 4);
    d.f.Tick(3);
    ASSERT_EQ(d.f.Errors.Reports().size(), 2u);
    EXPECT_NE(d.f.Errors.Reports()[0].find("pic_P1"), std::string::npos) << d.f.Errors.Reports()[0];
    EXPECT_NE(d.f.Errors.Reports()[1].find("prof_TFG"), std::string::npos) << d.f.Errors.Reports()[1];
    EXPECT_EQ(d.D().Objects.Key(1), "P1");
    EXPECT_EQ(d.Object(1).Width, 0);
    EXPECT_EQ(d.D().RaceLines.front(), "TFG people");
    EXPECT_EQ(d.f.Form().DXImageListDF.Find("race_face").Width(), 0)
        << "no portrait rather than the last one";
}

// A background or mask that cannot be read is reported once when it is loaded; the frames after that
// draw the rest of the screen instead of failing again every frame.
TEST(DogfightEmptyTest, AMissingBackgroundIsReportedOnceAndTheScreenStillWorks) {
    DogfightFixture d;
    WriteDogfightData(d.f);
    std::filesystem::remove(d.f.Path("graphics/lgui.img"));
    std::filesystem::remove(d.f.Path("graphics/lgui_mask.img"));
    RecordingCanvas canvas;
    d.f.UseCanvas(&canvas);
    d.f.Start();
    Enter(d.f, 4);
    d.f.Tick(3);
    ASSERT_EQ(d.f.Errors.Reports().size(), 2u);
    EXPECT_NE(d.f.Errors.Reports()[0].find("lgui.img"), std::string::npos) << d.f.Errors.Reports()[0];
    EXPECT_NE(d.f.Errors.Reports()[1].find("lgui_mask.img"), std::string::npos) << d.f.Errors.Reports()[1];
    canvas.Clear();
    d.f.Tick();
    EXPECT_EQ(TextsAt(canvas, 249), std::vector<std::string>{"TFG people"}) << "the panels are drawn";
    d.Press("Back");
    EXPECT_EQ(d.f.Errors.Reports().size(), 2u);
}

} // namespace
} // namespace zt::test
