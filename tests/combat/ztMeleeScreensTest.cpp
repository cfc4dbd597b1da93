// The battle's intro and results: their pictures and texts, the prompt's blink, the ship cards and
// their grids, and what the canvas keeps between them.

#include "tests/combat/ViewFixture.h"

#include "common/ColorNames.h"
#include "game/core/ColorConv.h"
#include "platform/PictureList.h"
#include "platform/Surface.h"

namespace zt::test {
namespace {

class MeleeScreensTest : public ViewFixture {
protected:
    // The colour "PRESS ANY KEY" is written in, frame after frame.
    std::vector<int32_t> PromptColours(int frames) {
        std::vector<int32_t> out;
        for (int i = 0; i < frames; ++i) {
            f.Canvas.Clear();
            Battle().DrawIntro();
            out.push_back(Calls("TextOut", "PRESS ANY KEY").at(0)->font.color);
        }
        return out;
    }

    // Where each card went: its structure line is written at (X + 25, Y - 10).
    std::vector<Point> CardPlaces() const {
        std::vector<Point> out;
        for (const CanvasCall* call : Calls("TextOut")) {
            if (call->font.color == RGB(9, 0, 108)) {
                out.push_back({call->args[0] - 25, call->args[1] + 10});
            }
        }
        return out;
    }

    static int32_t Lightness(int32_t colour) {
        TRGB rgb;
        SplitColor(colour, rgb);
        THLS hls;
        RGBToHLS(rgb, hls);
        return hls.L;
    }
};

TEST_F(MeleeScreensTest, TheIntroShowsBothSidesWithTheirNamesCentredUnderTheirLogos) {
    TMelee& m = Battle();
    f.Canvas.font.bold = true; // whatever the canvas holds
    m.DrawIntro();
    EXPECT_EQ(Pictures().size(), 3u);
    EXPECT_EQ(Pictures("bbattle").at(0)->ToString(), "DrawPicture(bbattle, 0, 0, 0)");
    EXPECT_EQ(Pictures("race1logo").at(0)->ToString(), "DrawPicture(race1logo, 0, 75, 160)");
    EXPECT_EQ(Pictures("race2logo").at(0)->ToString(), "DrawPicture(race2logo, 0, 525, 160)");
    const Font names{"Arial", 12, true, RGB(255, 255, 255)};
    const auto side1 = Calls("TextOut", "Alpha League");
    ASSERT_EQ(side1.size(), 1u);
    EXPECT_EQ(side1[0]->font, names) << "white, 12 point, in the canvas's own style";
    EXPECT_EQ(side1[0]->brush.style, BrushStyle::Clear);
    EXPECT_EQ(side1[0]->args, (std::vector<int>{(300 - Width(names, "Alpha League")) / 2 + 25, 420}));
    EXPECT_EQ(Calls("TextOut", "Beta Swarm").at(0)->args,
              (std::vector<int>{(300 - Width(names, "Beta Swarm")) / 2 + 475, 420}));
    const auto prompt = Calls("TextOut", "PRESS ANY KEY");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0]->args, (std::vector<int>{350, 580}));
    EXPECT_EQ(prompt[0]->font.size, 10);

    // Names too wide for their areas start 25 pixels into them.
    m.Side1Name = std::string(60, 'W');
    m.Side2Name = std::string(60, 'M');
    f.Canvas.Clear();
    m.DrawIntro();
    EXPECT_EQ(Calls("TextOut", m.Side1Name).at(0)->args[0], 50);
    EXPECT_EQ(Calls("TextOut", m.Side2Name).at(0)->args[0], 500);
}

// From a counter of 51: white at 50, then 26 frames darker and 25 brighter, and white again.
TEST_F(MeleeScreensTest, ThePromptBlinksOverFiftyOneFrames) {
    ASSERT_EQ(Battle().PromptCounter, 51);
    const std::vector<int32_t> colours = PromptColours(53);
    EXPECT_EQ(colours[0], RGB(255, 255, 255));
    for (size_t i = 1; i <= 26; ++i) {
        EXPECT_LT(Lightness(colours[i]), Lightness(colours[i - 1])) << i;
    }
    for (size_t i = 27; i <= 51; ++i) {
        EXPECT_GT(Lightness(colours[i]), Lightness(colours[i - 1])) << i;
    }
    EXPECT_EQ(colours[52], colours[1]) << "the next blink starts from white";
    EXPECT_EQ(Lightness(colours[1]), 255 - 9);
    EXPECT_EQ(Battle().PromptCounter, 49);
}

TEST_F(MeleeScreensTest, TheResultsPlaceTheCardsInTheirGrids) {
    TMelee& m = Battle();
    for (int n = 0; n < 7; ++n) {
        Add("one" + std::to_string(n), Kind::Ship, 0, 0, 1).BaseImage = "player1ship";
    }
    for (int n = 0; n < 4; ++n) {
        Add("two" + std::to_string(n), Kind::Ship, 0, 0, 2).BaseImage = "player2ship";
    }
    Add("shot", Kind::Projectile, 0, 0, 1).BaseImage = "player1ship";
    Add("rock", Kind::Asteroid, 0, 0, 0).BaseImage = "player1ship";
    m.Winner = 1;
    m.DrawResults();
    // Side 1's later rows start at x 50, not 60.
    const std::vector<Point> side1 = {{60, 150},  {120, 150}, {180, 150}, {50, 210},
                                      {110, 210}, {170, 210}, {50, 270},  {110, 270}};
    const std::vector<Point> side2 = {{610, 150}, {670, 150}, {730, 150}, {610, 210}, {670, 210}};
    std::vector<Point> want;
    // In list order: the two flagships, then the rest.
    want.push_back(side1[0]);
    want.push_back(side2[0]);
    want.insert(want.end(), side1.begin() + 1, side1.end());
    want.insert(want.end(), side2.begin() + 1, side2.end());
    EXPECT_EQ(CardPlaces(), want);
}

TEST_F(MeleeScreensTest, TheResultsShowTheWinnerAndTheSalvageInTheCardsBoldStyle) {
    TMelee& m = Battle();
    for (uint8_t winner : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(winner));
        m.Winner = winner;
        m.Salvage = 57;
        f.Canvas.Clear();
        m.DrawResults();
        EXPECT_EQ(Pictures("abattle").at(0)->ToString(), "DrawPicture(abattle, 0, 0, 0)");
        const std::string logo = winner == 1 ? "race1logo" : "race2logo";
        EXPECT_EQ(Pictures(logo).at(0)->ToString(), "DrawPicture(" + logo + ", 0, 300, 190)");
        EXPECT_EQ(Pictures("race1logo_small").at(0)->ToString(), "DrawPicture(race1logo_small, 0, 101, 33)");
        EXPECT_EQ(Pictures("race2logo_small").at(0)->ToString(), "DrawPicture(race2logo_small, 0, 649, 33)");
        const std::string& name = winner == 1 ? m.Side1Name : m.Side2Name;
        const auto written = Calls("TextOut", name);
        ASSERT_EQ(written.size(), 1u);
        const Font nameFont{"Arial", 12, true, RGB(255, 255, 255)};
        EXPECT_EQ(written[0]->font, nameFont) << "bold from the cards";
        EXPECT_EQ(written[0]->args, (std::vector<int>{(300 - Width(nameFont, name)) / 2 + 250, 390}));
        const auto salvage = Calls("TextOut", "Salvaged RUs : 57");
        ASSERT_EQ(salvage.size(), 1u);
        EXPECT_EQ(salvage[0]->args, (std::vector<int>{355, 415}));
        EXPECT_EQ(salvage[0]->font, (Font{"Arial", 8, true, RGB(255, 255, 255)}));
        const auto prompt = Calls("TextOut", "PRESS ESCAPE");
        ASSERT_EQ(prompt.size(), 1u);
        EXPECT_EQ(prompt[0]->args, (std::vector<int>{350, 580}));
        EXPECT_TRUE(prompt[0]->font.bold);
        EXPECT_EQ(prompt[0]->brush.style, BrushStyle::Clear);
    }
    m.Side2Name = std::string(60, 'M');
    f.Canvas.Clear();
    m.DrawResults();
    EXPECT_EQ(Calls("TextOut", m.Side2Name).at(0)->args[0], 275);
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(MeleeScreensTest, AShipCardShowsWhatIsLeftOfTheShip) {
    TMelee& m = Battle();
    f.DXImageListM.Add("wide").SetImage(Surface(60, 30, 0x808080));
    struct Case {
        std::string name;
        double structure, crew;
        bool destroyed, derelict;
        std::string structureText, crewText, marker;
    };
    const std::vector<Case> cases = {
        {"whole", 79.6, 10, false, false, "80", "10", "Polygon"},
        {"derelict", 12, 0, false, true, "12", "0", "Ellipse"},
        {"dead", -4, -2.4, true, true, "0", "0", "LineTo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameObject& ship = Add(c.name, Kind::Ship, 0, 0, 2);
        ship.BaseImage = "wide";
        ship.Structure = c.structure;
        ship.Crew = c.crew;
        ship.Destroyed = c.destroyed;
        ship.Derelict = c.derelict;
        f.Canvas.Clear();
        m.DrawShipCard(ship, 300, 200);
        // 60 x 30 fitted into 40 x 40.
        EXPECT_EQ(Pictures("wide").at(0)->ToString(), "DrawPictureRotated(wide, 0, 300, 200, 40, 20, 0)");
        const auto texts = Calls("TextOut");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->ToString(), "TextOut(" + c.structureText + ", 325, 190)");
        EXPECT_EQ(texts[0]->font.color, RGB(9, 0, 108));
        EXPECT_EQ(texts[1]->ToString(), "TextOut(" + c.crewText + ", 325, 200)");
        EXPECT_EQ(texts[1]->font.color, RGB(0, 70, 9));
        for (const CanvasCall* text : texts) {
            EXPECT_EQ(text->font.size, 7);
            EXPECT_TRUE(text->font.bold);
            EXPECT_EQ(text->brush.style, BrushStyle::Clear);
        }
        const auto marker = Calls(c.marker);
        ASSERT_FALSE(marker.empty());
        const int32_t colour = c.marker == "LineTo" ? marker[0]->pen.color : marker[0]->brush.color;
        EXPECT_EQ(colour, 0x02005B) << "dim, in side 2's colour";
    }
    // The triangle above a 40-high box at size 1.
    f.Canvas.Clear();
    m.DrawShipCard(*m.Objects.Find("whole"), 300, 200);
    EXPECT_EQ(Calls("Polygon").at(0)->ToString(), "Polygon((300, 176), (297, 173), (303, 173))");
}

TEST_F(MeleeScreensTest, TheStillScreensLeaveOutWhatIsNotLoadedAndGoOn) {
    TMelee& m = Battle();
    f.DXImageListM.Clear();
    TGameObject& ship = P1();
    ship.BaseImage = "gone";
    for (int frame = 0; frame < 3; ++frame) {
        f.Canvas.Clear();
        m.DrawIntro();
        EXPECT_EQ(Calls("TextOut").size(), 3u);
        f.Canvas.Clear();
        m.DrawResults();
        EXPECT_EQ(Calls("TextOut").size(), 2u * 2 + 3u)
            << "two cards, the prompt, the winner and the salvage";
    }
    EXPECT_EQ(f.Errors.Reports().size(), 8u) << "bbattle, two logos, abattle, two small logos, two ships";
}

} // namespace
} // namespace zt::test
