#include "common/ColorNames.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "tests/platform/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zt {
namespace {

using Art = std::vector<std::string>;
using test::ArtFromSurface;

// Pen 'o', brush 'f' in the letter colours of the art helpers.
Canvas Prepared(Surface& surface) {
    Canvas canvas(surface);
    canvas.pen = {PixelToColor(test::LetterPixel('o')), 1};
    canvas.brush = {PixelToColor(test::LetterPixel('f')), BrushStyle::Solid};
    return canvas;
}

struct Extent {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1; // inclusive
    int bottom = -1;
};

Extent DrawnExtent(const Surface& surface) {
    Extent e;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.At(x, y) != 0) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
        }
    }
    return e;
}

TEST(DrawShape, EllipseIsInscribedInItsBox) {
    for (const Rect box : {Rect{10, 10, 30, 20}, Rect{5, 7, 26, 28}, Rect{3, 3, 4, 9}, Rect{8, 8, 10, 10},
                           Rect{30, 20, 10, 10}}) {
        Surface surface(40, 40);
        Canvas canvas = Prepared(surface);
        canvas.Ellipse(box.left, box.top, box.right, box.bottom);
        const Rect b{std::min(box.left, box.right), std::min(box.top, box.bottom),
                     std::max(box.left, box.right), std::max(box.top, box.bottom)};
        const Extent e = DrawnExtent(surface);
        EXPECT_EQ(e.left, b.left) << b.left << "," << b.top;
        EXPECT_EQ(e.right, b.right - 1) << b.left << "," << b.top;
        EXPECT_EQ(e.top, b.top) << b.left << "," << b.top;
        EXPECT_EQ(e.bottom, b.bottom - 1) << b.left << "," << b.top;
        // Mirror-symmetric in its box.
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                EXPECT_EQ(surface.At(x, y), surface.At(b.left + b.right - 1 - x, y)) << x << "," << y;
                EXPECT_EQ(surface.At(x, y), surface.At(x, b.top + b.bottom - 1 - y)) << x << "," << y;
            }
        }
    }
}

TEST(DrawShape, EllipseOutlineWithPenAndInsideWithBrush) {
    Surface surface(12, 8);
    Canvas canvas = Prepared(surface);
    canvas.Ellipse(0, 0, 12, 8);
    EXPECT_EQ(ArtFromSurface(surface), (Art{"...oooooo...", ".ooffffffoo.", "ooffffffffoo", "offffffffffo",
                                            "offffffffffo", "ooffffffffoo", ".ooffffffoo.", "...oooooo..."}));
    // A clear brush leaves the inside alone; the outline is the same.
    Surface hollow(12, 8);
    Canvas outline = Prepared(hollow);
    outline.brush.style = BrushStyle::Clear;
    outline.Ellipse(0, 0, 12, 8);
    Art expected = ArtFromSurface(surface);
    for (std::string& row : expected) {
        std::replace(row.begin(), row.end(), 'f', '.');
    }
    EXPECT_EQ(ArtFromSurface(hollow), expected);
}

TEST(DrawShape, RectangleAndFillRectExcludeRightAndBottom) {
    Surface surface(7, 6);
    Canvas canvas = Prepared(surface);
    canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(ArtFromSurface(surface),
              (Art{".......", ".ooooo.", ".offfo.", ".offfo.", ".ooooo.", "......."}));

    canvas.brush.style = BrushStyle::Clear;
    canvas.FillRect({0, 0, 7, 6}); // a clear brush fills nothing
    // and a clear brush leaves a rectangle's inside as it was
    canvas.pen.color = PixelToColor(test::LetterPixel('p'));
    canvas.Rectangle(0, 0, 3, 3);
    EXPECT_EQ(ArtFromSurface(surface),
              (Art{"ppp....", "popooo.", "pppffo.", ".offfo.", ".ooooo.", "......."}));

    canvas.brush = {PixelToColor(test::LetterPixel('g')), BrushStyle::Solid};
    canvas.FillRect({4, 3, 6, 6});
    EXPECT_EQ(ArtFromSurface(surface),
              (Art{"ppp....", "popooo.", "pppffo.", ".offgg.", ".ooogg.", "....gg."}));
}

TEST(DrawShape, PolygonFillsWithBrushAndOutlinesWithPen) {
    Surface surface(9, 6);
    Canvas canvas = Prepared(surface);
    // The battle's marker triangle: pointing down at (4, 4).
    const Point triangle[] = {{4, 4}, {1, 1}, {7, 1}, {4, 4}};
    canvas.Polygon(triangle);
    EXPECT_EQ(ArtFromSurface(surface),
              (Art{".........", ".ooooooo.", "..offfo..", "...ofo...", "....o....", "........."}));
    Surface hollow(9, 6);
    Canvas outline = Prepared(hollow);
    outline.brush.style = BrushStyle::Clear;
    outline.Polygon(triangle);
    EXPECT_EQ(ArtFromSurface(hollow),
              (Art{".........", ".ooooooo.", "..o...o..", "...o.o...", "....o....", "........."}));
}

TEST(DrawShape, PixelTakesTheColourValueClamped) {
    Surface surface(3, 1);
    Canvas canvas(surface);
    canvas.SetPixel(0, 0, RGB(1, 2, 3));
    canvas.SetPixel(1, 0, -5);
    canvas.SetPixel(2, 0, 300 * 65536 + 7);
    canvas.SetPixel(3, 0, 0xFFFFFF); // outside: nothing
    EXPECT_EQ(surface.At(0, 0), 0x010203u);
    EXPECT_EQ(surface.At(1, 0), 0u);
    EXPECT_EQ(surface.At(2, 0), PixelFromChannels(7, 0, 255));
}

} // namespace
} // namespace zt
