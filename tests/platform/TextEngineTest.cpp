#include "platform/TextEngine.h"
#include "common/ColorNames.h"
#include "common/Error.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace zt {
namespace {

class TextEngineTest : public ::testing::Test {
protected:
    TextEngine engine{ZT_TEST_FONT_DIR};

    static Font Arial(int size, bool bold = false) {
        Font font;
        font.size = size;
        font.bold = bold;
        return font;
    }
};

TEST_F(TextEngineTest, PointSizesBecomePixelsAt96Dpi) {
    EXPECT_EQ(TextEngine::PixelSize(8), 11);
    EXPECT_EQ(TextEngine::PixelSize(7), 9);
    EXPECT_EQ(TextEngine::PixelSize(10), 13);
    EXPECT_EQ(TextEngine::PixelSize(12), 16);
    EXPECT_EQ(TextEngine::PixelSize(18), 24);
    EXPECT_EQ(TextEngine::PixelSize(0), 1);
}

TEST_F(TextEngineTest, WidthsGrowWithTheTextAndTheWeight) {
    for (int size : {7, 8, 10, 12, 18}) {
        const Font regular = Arial(size);
        EXPECT_EQ(engine.TextWidth(regular, ""), 0);
        EXPECT_LT(engine.TextWidth(regular, "D"), engine.TextWidth(regular, "Da"));
        EXPECT_LT(engine.TextWidth(regular, "Da"), engine.TextWidth(regular, "Damage"));
        EXPECT_LT(engine.TextWidth(regular, "Damage"), engine.TextWidth(Arial(size, true), "Damage")) << size;
        EXPECT_LT(engine.TextWidth(Arial(size), "Damage"), engine.TextWidth(Arial(size + 4), "Damage"));
    }
    // Liberation Sans has Arial's metrics: "PRESS ANY KEY" at 10 pt is about 103 pixels wide on Windows.
    EXPECT_NEAR(engine.TextWidth(Arial(10), "PRESS ANY KEY"), 103, 4);
}

TEST_F(TextEngineTest, CellHeightIsAscentPlusDescent) {
    for (int size : {7, 8, 10, 12, 18}) {
        const Font font = Arial(size);
        EXPECT_NEAR(engine.TextHeight(font), engine.Ascent(font) + engine.Descent(font), 1) << size;
        EXPECT_GE(engine.TextHeight(font), TextEngine::PixelSize(size)) << size;
        EXPECT_LE(engine.TextHeight(font), TextEngine::PixelSize(size) * 3 / 2) << size;
    }
}

TEST_F(TextEngineTest, EveryFontNameIsDrawnWithTheSameFace) {
    Font other = Arial(8);
    other.name = "MS Sans Serif";
    EXPECT_EQ(engine.TextWidth(other, "Energy"), engine.TextWidth(Arial(8), "Energy"));
}

TEST_F(TextEngineTest, Windows1252TextMeasuresLikeItsUtf8) {
    EXPECT_EQ(engine.TextWidth(Arial(12), "caf\xE9"), engine.TextWidth(Arial(12), "caf\xC3\xA9"));
    EXPECT_GT(engine.TextWidth(Arial(12), "caf\xE9"), engine.TextWidth(Arial(12), "caf"));
}

// Text goes into its cell: the top of the cell at y, nothing above it or below its height.
TEST_F(TextEngineTest, TextOutDrawsInsideItsCell) {
    Surface surface(200, 60, PixelFromChannels(0, 0, 40));
    Canvas canvas(surface, &engine);
    canvas.font = Arial(12);
    canvas.font.color = 0xFFFFFF;
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(10, 20, "Hg Salvaged");
    const int w = canvas.TextWidth("Hg Salvaged");
    const int h = canvas.TextHeight("Hg Salvaged");
    int inked = 0;
    int top = 1000;
    int bottom = -1;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.At(x, y) != PixelFromChannels(0, 0, 40)) {
                ++inked;
                EXPECT_GE(x, 10 - 1);
                EXPECT_LT(x, 10 + w + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_GE(top, 20);
    EXPECT_LT(bottom, 20 + h);
    EXPECT_GT(bottom, 20 + engine.Ascent(canvas.font) - 1); // the descenders of "g" go below the baseline
}

// An underlined text has one full row of its colour just below the baseline, as wide as the text.
TEST_F(TextEngineTest, UnderlineIsOneRowBelowTheBaselineAsWideAsTheText) {
    Surface surface(120, 40);
    Canvas canvas(surface, &engine);
    canvas.font = Arial(7);
    canvas.font.color = RGB(130, 130, 130);
    canvas.font.underline = true;
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(10, 5, "Plantes :");
    const int w = canvas.TextWidth("Plantes :");
    const int row = 5 + engine.Ascent(canvas.font) + 1;
    const uint32_t ink = ColorToPixel(RGB(130, 130, 130));
    for (int x = 10; x < 10 + w; ++x) {
        EXPECT_EQ(surface.At(x, row), ink) << x;
    }
    EXPECT_EQ(surface.At(9, row), 0u);
    EXPECT_EQ(surface.At(10 + w, row), 0u);
    canvas.font.underline = false;
    Surface plain(120, 40);
    Canvas other(plain, &engine);
    other.font = canvas.font;
    other.brush.style = BrushStyle::Clear;
    other.TextOut(10, 5, "Plantes :");
    int inked = 0;
    for (int x = 10; x < 10 + w; ++x) {
        inked += plain.At(x, row) == ink ? 1 : 0;
    }
    EXPECT_LT(inked, w); // without the style the row is not one line
}

TEST_F(TextEngineTest, SolidBrushFillsTheCellBehindTheText) {
    Surface surface(120, 40);
    Canvas canvas(surface, &engine);
    canvas.font = Arial(8, true);
    canvas.font.color = 0;
    canvas.brush = {RGB(0, 70, 9), BrushStyle::Solid};
    canvas.TextOut(5, 6, " Lock ");
    const int w = canvas.TextWidth(" Lock ");
    const int h = canvas.TextHeight(" Lock ");
    const uint32_t back = ColorToPixel(RGB(0, 70, 9));
    EXPECT_EQ(surface.At(5, 6), back);
    EXPECT_EQ(surface.At(5 + w - 1, 6 + h - 1), back);
    EXPECT_EQ(surface.At(5 + w, 6), 0u);
    EXPECT_EQ(surface.At(5, 6 + h), 0u);
    EXPECT_EQ(surface.At(4, 6), 0u);
    int glyphPixels = 0;
    for (int y = 6; y < 6 + h; ++y) {
        for (int x = 5; x < 5 + w; ++x) {
            glyphPixels += surface.At(x, y) != back ? 1 : 0;
        }
    }
    EXPECT_GT(glyphPixels, 10); // the letters in black over the fill
}

TEST_F(TextEngineTest, TextOffTheEdgesIsClipped) {
    Surface surface(50, 20);
    Canvas canvas(surface, &engine);
    canvas.font = Arial(10);
    canvas.font.color = 0xFFFFFF;
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = RGB(0, 0, 90);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 5}, {5, INT_MAX}, {-1000, -1000}}) {
        canvas.TextOut(x, y, "Energy");
    }
    EXPECT_EQ(surface, Surface(50, 20));
    canvas.TextOut(-20, -5, "Energy"); // partly on: its cell covers the top-left corner
    EXPECT_NE(surface.At(0, 0), 0u);
    canvas.TextOut(45, 15, "Energy"); // and the bottom-right one
    EXPECT_NE(surface.At(49, 19), 0u);
}

TEST(TextEngine, MissingFontFolderRaisesTheError) {
    TextEngine engine("/nonexistent/fonts");
    EXPECT_THROW(engine.TextWidth(Font{}, "x"), Error);
    Surface surface(10, 10);
    Canvas canvas(surface, &engine);
    EXPECT_THROW(canvas.TextOut(0, 0, "x"), Error);
}

} // namespace
} // namespace zt
