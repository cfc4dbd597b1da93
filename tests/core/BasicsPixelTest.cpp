// What the drawing routines put on the pixels of an in-memory back surface.
#include "game/core/ColorConv.h"
#include "game/core/basics.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/PictureList.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using zt::ColorToPixel;
using zt::PixelFromChannels;

class DrawPixels : public testing::Test {
protected:
    zt::Surface surface{800, 600};
    zt::Canvas canvas{surface};
    zt::PictureList pictures;

    zt::Picture& AddPicture(const std::string& name, int width, int height, uint32_t pixel) {
        zt::Picture& picture = pictures.Add(name);
        picture.SetImage(zt::Surface(width, height, pixel));
        return picture;
    }

    // The lit pixels (not the background) inside a box.
    std::set<std::pair<int, int>> Lit(int left, int top, int right, int bottom,
                                      uint32_t background = 0) const {
        std::set<std::pair<int, int>> lit;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (surface.Pixel(x, y) != background) {
                    lit.insert({x, y});
                }
            }
        }
        return lit;
    }
};

constexpr uint32_t kShipPixel = PixelFromChannels(200, 100, 50);

TEST_F(DrawPixels, DrawImageAtTheRightEdgeShowsItsFirstColumns) {
    AddPicture("ship", 20, 20, kShipPixel);
    zt::DrawImage(canvas, pictures, "ship", 805, 300, 20, 20, 0, 255);
    EXPECT_EQ(Lit(780, 280, 800, 320).size(), 5U * 20U);
    EXPECT_EQ(surface.Pixel(795, 290), kShipPixel);
    EXPECT_EQ(surface.Pixel(799, 309), kShipPixel);
    EXPECT_EQ(surface.Pixel(794, 300), 0U);
    EXPECT_EQ(surface.Pixel(795, 289), 0U);
    EXPECT_EQ(surface.Pixel(795, 310), 0U);

    surface.Fill(0);
    zt::DrawImage(canvas, pictures, "ship", 811, 300, 20, 20, 0, 255);
    EXPECT_EQ(surface, zt::Surface(800, 600));
}

TEST_F(DrawPixels, DrawImageKeepsTheKeyColourTransparent) {
    zt::Picture& ship = AddPicture("ship", 20, 20, kShipPixel);
    zt::Surface image(20, 20, kShipPixel);
    image.FillRect({0, 0, 10, 20}, PixelFromChannels(0, 0, 255));
    ship.SetImage(image);
    ship.SetTransparentColor(zt::RGBToColor(0, 0, 255));
    surface.Fill(PixelFromChannels(1, 2, 3));
    zt::DrawImage(canvas, pictures, "ship", 100, 100, 20, 20, 0, 255);
    EXPECT_EQ(surface.Pixel(91, 100), PixelFromChannels(1, 2, 3));
    EXPECT_EQ(surface.Pixel(101, 100), kShipPixel);
}

TEST_F(DrawPixels, DrawImageAtLowAlphaStretchesAndAdds) {
    // Left half in the key colour (black): it adds nothing.
    zt::Picture& glow = AddPicture("glow", 20, 20, kShipPixel);
    zt::Surface image(20, 20, kShipPixel);
    image.FillRect({0, 0, 10, 20}, 0);
    glow.SetImage(image);
    const uint32_t background = PixelFromChannels(10, 10, 10);
    surface.Fill(background);

    zt::DrawImage(canvas, pictures, "glow", 400, 300, 40, 40, 0, 100);
    const auto near = [](uint32_t channel, double expected) { return std::abs(channel - expected) <= 1.0; };
    for (const auto& [x, y] : {std::pair{400, 300}, {419, 280}, {419, 319}, {401, 299}}) {
        const uint32_t pixel = surface.Pixel(x, y);
        EXPECT_TRUE(near(zt::PixelRed(pixel), 10 + 200 * 100 / 255.0)) << x << "," << y;
        EXPECT_TRUE(near(zt::PixelGreen(pixel), 10 + 100 * 100 / 255.0)) << x << "," << y;
        EXPECT_TRUE(near(zt::PixelBlue(pixel), 10 + 50 * 100 / 255.0)) << x << "," << y;
    }
    // The stretched key half, and outside the 40 x 40 box: untouched.
    EXPECT_EQ(surface.Pixel(380, 300), background);
    EXPECT_EQ(surface.Pixel(399, 300), background);
    EXPECT_EQ(surface.Pixel(420, 300), background);
    EXPECT_EQ(surface.Pixel(410, 279), background);
    EXPECT_EQ(surface.Pixel(410, 320), background);

    // Added twice it saturates nowhere yet, but brightens again.
    const uint32_t once = surface.Pixel(410, 300);
    zt::DrawImage(canvas, pictures, "glow", 400, 300, 40, 40, 0, 100);
    EXPECT_GT(zt::PixelRed(surface.Pixel(410, 300)), zt::PixelRed(once));
}

TEST_F(DrawPixels, DrawImageTurnsAboutTheCentre) {
    AddPicture("bar", 20, 10, kShipPixel); // wide and flat
    zt::DrawImage(canvas, pictures, "bar", 400, 300, 20, 10, 64, 255);
    // A quarter turn stands it upright on the same centre.
    EXPECT_EQ(surface.Pixel(400, 292), kShipPixel);
    EXPECT_EQ(surface.Pixel(400, 307), kShipPixel);
    EXPECT_EQ(surface.Pixel(400, 287), 0U);
    EXPECT_EQ(surface.Pixel(400, 312), 0U);
    EXPECT_EQ(surface.Pixel(393, 300), 0U);
    EXPECT_EQ(surface.Pixel(407, 300), 0U);

    surface.Fill(0);
    zt::DrawImage(canvas, pictures, "bar", 400, 300, 40, 20, 0, 255); // scaled, not turned
    EXPECT_EQ(Lit(370, 280, 430, 320).size(), 40U * 20U);
    EXPECT_EQ(surface.Pixel(380, 290), kShipPixel);
    EXPECT_EQ(surface.Pixel(419, 309), kShipPixel);
}

TEST_F(DrawPixels, GlowLineLayersDarkerPassesUnderTheLine) {
    zt::DrawGlowLine(canvas, {100, 100}, {200, 100}, 0xFFFFFF, 1);
    EXPECT_EQ(Lit(90, 90, 210, 110).size(), 100U);
    EXPECT_EQ(surface.Pixel(100, 100), PixelFromChannels(255, 255, 255));
    EXPECT_EQ(surface.Pixel(200, 100), 0U);

    surface.Fill(0);
    zt::DrawGlowLine(canvas, {100, 100}, {200, 100}, 0xFFFFFF, 3);
    const struct {
        int y;
        uint32_t grey;
    } rows[] = {{100, 255}, {101, 190}, {99, 190},  {102, 155}, {98, 155}, {104, 155},
                {105, 140}, {95, 140},  {107, 140}, {93, 140},  {108, 0},  {92, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(surface.Pixel(150, row.y), PixelFromChannels(row.grey, row.grey, row.grey)) << row.y;
    }
}

TEST_F(DrawPixels, RingsAreHollowAndBlackOutside) {
    const uint32_t background = PixelFromChannels(0, 0, 80);
    surface.Fill(background);
    zt::DrawRings(canvas, {400, 300}, 0xFFFFFF, 50, 1, false);
    EXPECT_EQ(surface.Pixel(400, 300), background); // hollow
    EXPECT_EQ(surface.Pixel(375, 300), 0U);         // the outer ring is black
    EXPECT_EQ(surface.Pixel(378, 300), PixelFromChannels(249, 249, 249));
    EXPECT_EQ(surface.Pixel(374, 300), background);

    surface.Fill(background);
    zt::DrawRings(canvas, {400, 300}, 0xFFFFFF, 50, 1, true);
    EXPECT_EQ(surface.Pixel(375, 300), background);
    EXPECT_EQ(surface.Pixel(378, 300), PixelFromChannels(249, 249, 249));
}

TEST_F(DrawPixels, ArrowheadIsASmallTrianglePointingDown) {
    zt::DrawArrowhead(canvas, {50, 60}, 0xFFFFFF);
    const std::set<std::pair<int, int>> expected{
        {54, 60}, {53, 59}, {54, 59}, {55, 59}, {52, 58}, {53, 58}, {54, 58}, {55, 58},
        {56, 58}, {51, 57}, {52, 57}, {53, 57}, {54, 57}, {55, 57}, {56, 57}, {57, 57},
    };
    EXPECT_EQ(Lit(40, 50, 70, 70), expected);
}

TEST_F(DrawPixels, CornerBracketsHugTheBox) {
    zt::DrawCornerBrackets(canvas, {100, 100}, {20, 10});
    const std::set<std::pair<int, int>> expected{
        {88, 93},   {87, 93},   {86, 93},   {86, 94},   {86, 95},  // top left
        {112, 93},  {113, 93},  {114, 93},  {114, 94},  {114, 95}, // top right
        {88, 107},  {87, 107},  {86, 107},  {86, 106},  {86, 105}, // bottom left
        {112, 107}, {113, 107}, {114, 107}, {114, 106}, {114, 105},
    };
    EXPECT_EQ(Lit(70, 80, 130, 120), expected);
    EXPECT_EQ(surface.Pixel(86, 93), ColorToPixel(0xA2FFB9));
}

TEST_F(DrawPixels, MarkersAboveTheObject) {
    const zt::Point p{200, 300};
    zt::DrawMarkerTriangle(canvas, p, 40, 2, 1, true);
    const uint32_t green = ColorToPixel(0xA2FFC0);
    EXPECT_EQ(surface.Pixel(200, 271), green);
    EXPECT_EQ(surface.Pixel(200, 268), green); // filled
    EXPECT_EQ(surface.Pixel(200, 274), 0U);
    EXPECT_EQ(surface.Pixel(200, 263), 0U);
    EXPECT_EQ(surface.Pixel(200, 285), 0U); // the object itself is not covered

    surface.Fill(0);
    zt::DrawMarkerEllipse(canvas, p, 40, 2, 2, false);
    const uint32_t red = ColorToPixel(0x02005B);
    EXPECT_EQ(surface.Pixel(194, 274), red); // s pixels left of the centre
    EXPECT_EQ(surface.Pixel(202, 274), 0U);
    EXPECT_EQ(surface.Pixel(194, 281), 0U);

    surface.Fill(0);
    zt::DrawMarkerCross(canvas, p, 40, 1, 0, true);
    const uint32_t blue = ColorToPixel(0xFFB9A2);
    EXPECT_EQ(surface.Pixel(197, 276), blue); // (P.X - s, Y0)
    EXPECT_EQ(surface.Pixel(197, 270), blue); // (P.X - s, Y0 - 2s)
    EXPECT_EQ(surface.Pixel(200, 273), blue); // where they cross
    EXPECT_EQ(surface.Pixel(200, 276), 0U);
}

TEST_F(DrawPixels, CrewBarIcons) {
    AddPicture("man_alive", 5, 8, PixelFromChannels(0, 255, 0));
    AddPicture("man_alive_not", 5, 8, PixelFromChannels(80, 80, 80));
    AddPicture("man_marine", 5, 8, PixelFromChannels(255, 0, 0));
    zt::DrawCrewBar(canvas, pictures, 3, 2, 1, 1);
    EXPECT_EQ(surface.Pixel(100, 33), PixelFromChannels(0, 255, 0));
    EXPECT_EQ(surface.Pixel(111, 40), PixelFromChannels(0, 255, 0));
    EXPECT_EQ(surface.Pixel(112, 40), 0U);
    EXPECT_EQ(surface.Pixel(114, 33), PixelFromChannels(80, 80, 80));
    EXPECT_EQ(surface.Pixel(121, 33), PixelFromChannels(255, 0, 0));
    EXPECT_EQ(surface.Pixel(121, 32), 0U);
    EXPECT_EQ(Lit(0, 0, 800, 100).size(), 4U * 5U * 8U);

    surface.Fill(0);
    zt::DrawCrewBar(canvas, pictures, 1, 1, 0, 2);
    EXPECT_EQ(surface.Pixel(693, 33), PixelFromChannels(0, 255, 0));
    EXPECT_EQ(surface.Pixel(697, 40), PixelFromChannels(0, 255, 0));
    EXPECT_EQ(Lit(0, 0, 800, 100).size(), 5U * 8U);
}

} // namespace
