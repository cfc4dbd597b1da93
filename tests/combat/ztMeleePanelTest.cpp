// The two status panels: every element of each, in its place and colours, the right one aligned against
// the screen's right edge by the canvas's own text widths.

#include "tests/combat/ViewFixture.h"

#include "common/ColorNames.h"

namespace zt::test {
namespace {

class MeleePanelTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Side 1: an Alpha (structure 100, crew 20, energy 50) of its own pilot, half spent.
        P1().Structure = 60.4;
        P1().Energy = -5;
        P1().Crew = 7;
        P1().Boarders = 2;
        P1().Cybernetic = true;
        P1().ComputerPiloted = false;
        // Side 2: a Beta (80, 10, 40) of the computer, whole.
        P2().Energy = 12.6;
        P2().Organic = true;
        P2().Resiliant = true;
        P2().ComputerPiloted = true;
        Battle().Lock1 = false;
        Battle().Lock2 = true;
    }

    // What a panel drew besides its crew icons: each call with the brush of fills and switches and the
    // font of texts.
    std::vector<std::string> Elements() const {
        std::vector<std::string> out;
        for (const CanvasCall& call : f.Canvas.Calls()) {
            if (call.text.starts_with("man_")) {
                continue;
            }
            std::string e = call.ToString();
            if (call.op == "TextOut") {
                e += " font " + std::to_string(call.font.color) + " " + std::to_string(call.font.size) +
                     (call.font.bold ? " bold" : "") +
                     (call.brush.style == BrushStyle::Clear ? " clear"
                                                            : " on " + std::to_string(call.brush.color));
            }
            if (call.op == "FillRect") {
                e += " " + std::to_string(call.brush.color);
            }
            out.push_back(e);
        }
        return out;
    }

    // The crew icons: picture and left edge, all at the top of row 33.
    std::vector<std::string> Crew() const {
        std::vector<std::string> out;
        for (const CanvasCall& call : f.Canvas.Calls()) {
            if (call.text.starts_with("man_")) {
                EXPECT_EQ(call.args[2], 33);
                out.push_back(call.text + " " + std::to_string(call.args[1]));
            }
        }
        return out;
    }

    static std::string C(int r, int g, int b) { return std::to_string(RGB(r, g, b)); }
};

TEST_F(MeleePanelTest, TheLeftPanelShowsSide1sSubject) {
    Battle().DrawStatusPanel(&P1(), true);
    const std::string label = " font " + C(255, 255, 255) + " 8 clear";
    const std::string switches = " font 0 8 bold on ";
    EXPECT_EQ(Elements(), (std::vector<std::string>{
                              "DrawPicture(race1logo_small, 0, 2, 2)",
                              // The 8 x 8 icons at 15 x 15: the trait it has opaque, the others dim.
                              "DrawPictureRotated(cybernetic, 0, 8, 72, 15, 15, 0)",
                              "DrawPictureAdd(organic, 0, 16, 65, 31, 80, 60)",
                              "DrawPictureAdd(resiliant, 0, 31, 65, 46, 80, 60)",
                              "TextOut(Damage, 54, 2)" + label,
                              "TextOut(Energy, 54, 17)" + label,
                              "TextOut(Crew, 54, 32)" + label,
                              "TextOut(Alpha Cutter, 2, 50)" + label,
                              "TextOut( Lock , 47, 65)" + switches + C(0, 17, 2),
                              "TextOut( Auto , 82, 65)" + switches + C(34, 0, 1),
                              "FillRect(100, 3, 200, 15) " + C(9, 0, 108),
                              "FillRect(100, 3, 160, 15) " + C(15, 0, 193),
                              "FillRect(100, 18, 150, 30) " + C(91, 0, 2),
                              "FillRect(100, 18, 100, 30) " + C(168, 0, 4),
                          }));
    std::vector<std::string> crew;
    for (int i = 0; i < 22; ++i) {
        crew.push_back((i < 7    ? "man_alive "
                        : i < 20 ? "man_alive_not "
                                 : "man_marine ") +
                       std::to_string(100 + 7 * i));
    }
    EXPECT_EQ(Crew(), crew);
    EXPECT_EQ(P1().Energy, 0) << "the ship keeps the clamp";
    EXPECT_EQ(P1().Structure, 60.4);
}

TEST_F(MeleePanelTest, TheRightPanelMirrorsItAgainstTheRightEdge) {
    Battle().DrawStatusPanel(&P2(), false);
    const Font label{"Arial", 8, false, RGB(255, 255, 255)};
    const Font switchFont{"Arial", 8, true, 0};
    auto right = [&](int edge, const Font& font, std::string_view text) {
        return std::to_string(edge - Width(font, text));
    };
    const int lock = Width(switchFont, " Lock ");
    const std::string labelFont = " font " + C(255, 255, 255) + " 8 clear";
    const std::string switches = " font 0 8 bold on ";
    EXPECT_EQ(Elements(),
              (std::vector<std::string>{
                  "DrawPicture(race2logo_small, 0, 748, 2)",
                  "DrawPictureAdd(cybernetic, 0, 785, 65, 800, 80, 60)",
                  "DrawPictureRotated(organic, 0, 777, 72, 15, 15, 0)",
                  "DrawPictureRotated(resiliant, 0, 762, 72, 15, 15, 0)",
                  "TextOut(Damage, " + right(746, label, "Damage") + ", 2)" + labelFont,
                  "TextOut(Energy, " + right(746, label, "Energy") + ", 17)" + labelFont,
                  "TextOut(Crew, " + right(746, label, "Crew") + ", 32)" + labelFont,
                  "TextOut(Beta Lancer, " + right(798, label, "Beta Lancer") + ", 50)" + labelFont,
                  "TextOut( Lock , " + std::to_string(753 - lock) + ", 65)" + switches + C(0, 70, 9),
                  "TextOut( Auto , " + std::to_string(751 - lock - Width(switchFont, " Auto ")) + ", 65)" +
                      switches + C(91, 0, 2),
                  "FillRect(620, 3, 700, 15) " + C(9, 0, 108),
                  "FillRect(620, 3, 700, 15) " + C(15, 0, 193),
                  "FillRect(660, 18, 700, 30) " + C(91, 0, 2),
                  "FillRect(687, 18, 700, 30) " + C(168, 0, 4),
              }));
    std::vector<std::string> crew;
    for (int i = 0; i < 10; ++i) {
        crew.push_back("man_alive " + std::to_string(693 - 7 * i));
    }
    EXPECT_EQ(Crew(), crew);
}

// The panel's ship side picks the logo, its place the lock.
TEST_F(MeleePanelTest, TheShipsSidePicksTheLogoAndThePanelsPlaceTheLock) {
    Battle().DrawStatusPanel(&P2(), true);
    EXPECT_EQ(Pictures("race2logo_small").at(0)->ToString(), "DrawPicture(race2logo_small, 0, 2, 2)");
    EXPECT_EQ(Calls("TextOut", " Lock ").at(0)->brush.color, RGB(0, 17, 2)) << "Lock1 is off";
    f.Canvas.Clear();
    Battle().DrawStatusPanel(nullptr, false);
    P1().Side = 0;
    Battle().DrawStatusPanel(&P1(), false);
    EXPECT_TRUE(f.Canvas.Calls().empty());
}

// Crew icons come from the list: without one the bar is left out, and the rest of the panel stays.
TEST_F(MeleePanelTest, APanelWithoutItsPicturesDrawsTheRest) {
    f.DXImageListM.Clear();
    for (int frame = 0; frame < 2; ++frame) {
        f.Canvas.Clear();
        Battle().DrawStatusPanel(&P1(), true);
        EXPECT_TRUE(Crew().empty());
        EXPECT_EQ(Calls("TextOut").size(), 6u);
        EXPECT_EQ(Calls("FillRect").size(), 4u);
    }
    EXPECT_EQ(f.Errors.Reports(),
              (std::vector<std::string>{"Image 'race1logo_small' not found", "Image 'cybernetic' not found",
                                        "Image 'organic' not found", "Image 'resiliant' not found",
                                        "Image 'man_alive' not found"}));
}

} // namespace
} // namespace zt::test
