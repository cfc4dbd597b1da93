#include "platform/Canvas.h"
#include "platform/Color.h"
#include "tests/platform/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace zt {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Drawn(const Surface& surface) {
    Pixels drawn;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.At(x, y) != 0) {
                drawn.insert({x, y});
            }
        }
    }
    return drawn;
}

TEST(DrawLine, ThinLineLeavesOutItsEndPixel) {
    struct Case {
        Point from;
        Point to;
        Pixels expected;
    };
    const std::vector<Case> cases = {
        {{2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {{1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{4, 0}, {0, 2}, {{4, 0}, {3, 1}, {2, 1}, {1, 2}}},
        {{5, 5}, {5, 5}, {}},
        {{0, 0}, {1, 0}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        Surface surface(8, 8);
        Canvas canvas(surface);
        canvas.pen.color = 0xFFFFFF;
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(Drawn(surface), c.expected)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

TEST(DrawLine, JoinedLinesDrawEveryCornerOnce) {
    Surface surface(8, 8);
    Canvas canvas(surface);
    canvas.pen.color = 0xFFFFFF;
    const Point bracket[] = {{5, 1}, {1, 1}, {1, 4}};
    canvas.Polyline(bracket);
    EXPECT_EQ(Drawn(surface), (Pixels{{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}}));
}

// A line partly off the surface keeps the pixels it would have had on a larger one.
TEST(DrawLine, ClippedLineKeepsItsPixels) {
    Surface large(40, 40);
    Canvas whole(large);
    whole.pen.color = 0xFFFFFF;
    whole.MoveTo(-7, 3);
    whole.LineTo(35, 17);
    Surface small(20, 10);
    Canvas clipped(small);
    clipped.pen.color = 0xFFFFFF;
    clipped.MoveTo(-7, 3);
    clipped.LineTo(35, 17);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            EXPECT_EQ(small.At(x, y), large.At(x, y)) << x << "," << y;
        }
    }
}

TEST(DrawLine, WidePenIsExactlyItsWidthThick) {
    for (int width : {2, 3, 4, 9, 15}) {
        Surface surface(60, 60);
        Canvas canvas(surface);
        canvas.pen = {0xFFFFFF, width};
        canvas.MoveTo(20, 30);
        canvas.LineTo(40, 30);
        int thickness = 0;
        for (int y = 0; y < 60; ++y) {
            thickness += surface.At(30, y) != 0 ? 1 : 0;
        }
        EXPECT_EQ(thickness, width) << "width " << width;
        int across = 0;
        for (int x = 0; x < 60; ++x) {
            across += surface.At(x, 26) != 0 ? 1 : 0; // width 9 and 15 only reach row 26
        }
        EXPECT_EQ(across > 0, width >= 9) << "width " << width;
    }
}

// Width 9 (radius 4.5 about the pixel centres): the cap reaches 4 pixels past each end along the line,
// but not into the corners a square cap would fill.
TEST(DrawLine, WidePenHasRoundCaps) {
    Surface surface(60, 60);
    Canvas canvas(surface);
    canvas.pen = {0xFFFFFF, 9};
    canvas.MoveTo(20, 20);
    canvas.LineTo(30, 20);
    struct Case {
        int x;
        int y;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {16, 20, true},  {15, 20, false}, {34, 20, true},  {35, 20, false}, // along the line
        {20, 16, true},  {20, 24, true},  {20, 15, false}, {20, 25, false}, // across it
        {16, 16, false}, {34, 24, false}, {17, 17, true},  {33, 23, true},  // the caps' corners
    };
    for (const Case& c : cases) {
        EXPECT_EQ(surface.At(c.x, c.y) != 0, c.drawn) << c.x << "," << c.y;
    }
    // The caps are the same at both ends and on both sides.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            EXPECT_EQ(surface.At(x, y), surface.Pixel(50 - x, y)) << x << "," << y;
            EXPECT_EQ(surface.At(x, y), surface.Pixel(x, 40 - y)) << x << "," << y;
        }
    }
}

TEST(DrawLine, PenPersistsAcrossCalls) {
    Surface surface(10, 3);
    Canvas canvas(surface);
    canvas.pen = {0x0000FF, 1}; // red
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    canvas.MoveTo(0, 2);
    canvas.LineTo(5, 2);
    EXPECT_EQ(surface.At(4, 2), PixelFromChannels(255, 0, 0));
}

} // namespace
} // namespace zt
