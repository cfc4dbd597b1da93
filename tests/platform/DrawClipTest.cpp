#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/PictureList.h"
#include "tests/platform/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace zt {
namespace {

using Art = std::vector<std::string>;
using test::ArtFromSurface;
using test::PictureFromArt;

// A picture partly off each edge shows exactly its part on the surface.
TEST(DrawClip, PictureAtEachEdgeShowsItsVisiblePart) {
    const Picture picture = PictureFromArt({"abc", "def", "ghi"}, 'k');
    struct Case {
        int x;
        int y;
        Art expected;
    };
    const std::vector<Case> cases = {
        {-2, 1, {"....", "c...", "f...", "i..."}}, // left
        {3, 1, {"....", "...a", "...d", "...g"}},  // right
        {1, -2, {".ghi", "....", "....", "...."}}, // top
        {0, 3, {"....", "....", "....", "abc."}},  // bottom
        {-3, 0, {"....", "....", "....", "...."}}, {4, 0, {"....", "....", "....", "...."}},
    };
    for (const Case& c : cases) {
        for (int way = 0; way < 3; ++way) {
            Surface surface(4, 4);
            Canvas canvas(surface);
            if (way == 0) {
                canvas.DrawPicture(picture, 0, c.x, c.y);
            } else if (way == 1) {
                canvas.StretchDrawPicture(picture, 0, {c.x, c.y, c.x + 3, c.y + 3});
            } else {
                canvas.DrawPictureRotated(picture, 0, c.x + 1, c.y + 1, 3, 3, 0.5, 0.5, 256);
            }
            EXPECT_EQ(ArtFromSurface(surface), c.expected) << c.x << "," << c.y << " way " << way;
        }
    }
}

// Huge positions and sizes at every edge: nothing crashes, nothing is written outside the buffer (the
// sanitizer build catches that), and the work is bounded by the surface (a box of 4e9 x 4e9 pixels would
// never finish if it were walked).
TEST(DrawClip, HugeCoordinatesAndSizesAreSafe) {
    const Picture picture = PictureFromArt({"abc", "def"}, 'k');
    constexpr int kMin = INT_MIN;
    constexpr int kMax = INT_MAX;
    const std::vector<Point> places = {{kMin, 50},   {kMax, 50},     {50, kMin},    {50, kMax}, {kMin, kMin},
                                       {kMax, kMax}, {-1000000, 50}, {50, 1000000}, {40, 30}};
    const std::vector<std::function<void(Canvas&, Point)>> draws = {
        [&](Canvas& c, Point p) { c.DrawPicture(picture, 0, p.x, p.y); },
        [&](Canvas& c, Point p) {
            c.StretchDrawPicture(picture, 0, {p.x, p.y, kMax, kMax});
        },
        [&](Canvas& c, Point p) {
            c.StretchDrawPicture(picture, 0, {kMin, kMin, p.x, p.y});
        },
        [&](Canvas& c, Point p) { c.DrawPictureRotated(picture, 0, p.x, p.y, kMax, kMax, 0.5, 0.5, 37); },
        [&](Canvas& c, Point p) { c.DrawPictureRotated(picture, 0, p.x, p.y, kMax, 3, 0.5, 0.5, 64); },
        [&](Canvas& c, Point p) { c.DrawPictureRotatedAdd(picture, 0, p.x, p.y, 5, kMax, 0.5, 0.5, 99, 70); },
        [&](Canvas& c, Point p) {
            c.DrawPictureAdd(picture, 0, {p.x, p.y, kMax, kMax}, 100);
        },
        [&](Canvas& c, Point p) {
            c.MoveTo(p.x, p.y);
            c.LineTo(-p.x - 1, 55);
        },
        [&](Canvas& c, Point p) {
            c.pen.width = 15;
            c.MoveTo(p.x, p.y);
            c.LineTo(55, -p.y - 1);
        },
        [&](Canvas& c, Point p) {
            c.pen.width = kMax;
            c.MoveTo(p.x, p.y);
            c.LineTo(p.x, p.y);
        },
        [&](Canvas& c, Point p) { c.Ellipse(p.x, p.y, -p.x - 1, -p.y - 1); },
        [&](Canvas& c, Point p) { c.Ellipse(kMin, kMin, p.x, p.y); },
        [&](Canvas& c, Point p) { c.Rectangle(p.x, p.y, kMax, kMax); },
        [&](Canvas& c, Point p) {
            c.FillRect({kMin, kMin, p.x, p.y});
        },
        [&](Canvas& c, Point p) {
            const Point triangle[] = {p, {kMax, kMin}, {kMin, kMax}};
            c.Polygon(triangle);
        },
        [&](Canvas& c, Point p) { c.SetPixel(p.x, p.y, 0xFFFFFF); },
    };
    for (const Point& p : places) {
        for (size_t d = 0; d < draws.size(); ++d) {
            Surface surface(100, 80, 0);
            Canvas canvas(surface);
            canvas.pen.color = 0xFFFFFF;
            draws[d](canvas, p);
            SUCCEED();
        }
    }
}

// A 1 x 1 surface takes the one pixel of a picture or wide line that covers it.
TEST(DrawClip, OneByOneSurfaceTakesOnlyItsPixel) {
    const Picture picture = PictureFromArt({"ab", "cd"}, 'k');
    Surface surface(1, 1);
    Canvas canvas(surface);
    canvas.DrawPictureRotated(picture, 0, 0, 0, 2, 2, 0.5, 0.5, 0);
    EXPECT_EQ(ArtFromSurface(surface), (Art{"d"}));
    canvas.pen.width = 9;
    canvas.pen.color = 0xFFFFFF;
    canvas.MoveTo(-5, -5);
    canvas.LineTo(5, 5);
    EXPECT_EQ(surface.At(0, 0), 0xFFFFFFu);
}

} // namespace
} // namespace zt
