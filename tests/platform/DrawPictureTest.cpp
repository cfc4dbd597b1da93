#include "common/Rng.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/PictureList.h"
#include "tests/platform/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zt {
namespace {

using Art = std::vector<std::string>;
using test::ArtFromSurface;
using test::PictureFromArt;
using test::SurfaceFromArt;

TEST(DrawPicture, KeyColourIsLeftOut) {
    Surface surface = SurfaceFromArt({"zzzzz", "zzzzz", "zzzzz"});
    Canvas canvas(surface);
    const Picture picture = PictureFromArt({"ab.", "k.c"}, 'k'); // 'k' is the key; '.' is plain black
    canvas.DrawPicture(picture, 0, 1, 1);
    EXPECT_EQ(ArtFromSurface(surface), (Art{"zzzzz", "zab.z", "zz.cz"}));
}

TEST(DrawPicture, StretchIsNearestNeighbour) {
    struct Case {
        Art picture;
        Rect dest;
        Art expected;
    };
    const std::vector<Case> cases = {
        {{"ab"}, {0, 0, 4, 2}, {"aabb..", "aabb..", "......"}},
        {{"abcd"}, {1, 1, 3, 2}, {"......", ".bd...", "......"}}, // halved: the middle of each pair
        {{"ab", "cd"}, {0, 0, 6, 3}, {"aaabbb", "cccddd", "cccddd"}},
        {{"ab"}, {2, 0, 2, 3}, {"......", "......", "......"}}, // empty box
    };
    for (const Case& c : cases) {
        Surface surface(6, 3);
        Canvas canvas(surface);
        canvas.StretchDrawPicture(PictureFromArt(c.picture, 'k'), 0, c.dest);
        EXPECT_EQ(ArtFromSurface(surface), c.expected) << c.dest.left << "," << c.dest.right;
    }
}

// An asymmetric picture turned about its centre. Unturned at centre (5, 5) it covers columns 3..6 and rows
// 4..5; a quarter turn clockwise puts its left column on top, read from the bottom up.
TEST(DrawPicture, TurnsClockwiseInQuarterSteps) {
    const Picture picture = PictureFromArt({"abcd", "efgh"}, 'k');
    struct Case {
        int angle;
        Art expected;
    };
    const Art unturned = {"..........", "..........", "..........", "..........", "...abcd...",
                          "...efgh...", "..........", "..........", "..........", ".........."};
    const Art quarter = {"..........", "..........", "..........", "....ea....", "....fb....",
                         "....gc....", "....hd....", "..........", "..........", ".........."};
    const Art half = {"..........", "..........", "..........", "..........", "...hgfe...",
                      "...dcba...", "..........", "..........", "..........", ".........."};
    const Art threeQuarters = {"..........", "..........", "..........", "....dh....", "....cg....",
                               "....bf....", "....ae....", "..........", "..........", ".........."};
    const std::vector<Case> cases = {{0, unturned},        {64, quarter},        {128, half},
                                     {192, threeQuarters}, {-64, threeQuarters}, {256, unturned},
                                     {320, quarter},       {-128, half},         {-256 * 1000 + 64, quarter}};
    for (const Case& c : cases) {
        Surface surface(10, 10);
        Canvas canvas(surface);
        canvas.DrawPictureRotated(picture, 0, 5, 5, 4, 2, 0.5, 0.5, c.angle);
        EXPECT_EQ(ArtFromSurface(surface), c.expected) << "angle " << c.angle;
    }
}

TEST(DrawPicture, AnyAngleWrapsToItsStepInTheTurn) {
    const Picture picture = PictureFromArt({"abcdef", "ghijkl", "mnopqr", "stuvwx"}, 'k');
    for (const auto& [angle, same] : std::vector<std::pair<int, int>>{{300, 44}, {-20, 236}, {555, 43}}) {
        Surface turned(20, 20);
        Surface reference(20, 20);
        Canvas a(turned);
        Canvas b(reference);
        a.DrawPictureRotated(picture, 0, 10, 10, 12, 8, 0.5, 0.5, angle);
        b.DrawPictureRotated(picture, 0, 10, 10, 12, 8, 0.5, 0.5, same);
        EXPECT_EQ(turned, reference) << angle;
        // A slanted turn keeps roughly the picture's area (12 x 8 scaled from 6 x 4) and nothing else.
        const int drawn = test::CountNot(turned, 0);
        EXPECT_GT(drawn, 80) << angle;
        EXPECT_LT(drawn, 112) << angle;
    }
}

TEST(DrawPicture, TurnScalesToTheBoxAndSkipsTheKey) {
    Surface surface = SurfaceFromArt({"zzzzzz", "zzzzzz", "zzzzzz", "zzzzzz"});
    Canvas canvas(surface);
    const Picture picture = PictureFromArt({"ak"}, 'k'); // 'k' transparent
    // 2 x 1 scaled to 4 x 2 and turned a quarter: the left half ends on top.
    canvas.DrawPictureRotated(picture, 0, 3, 2, 4, 2, 0.5, 0.5, 64);
    EXPECT_EQ(ArtFromSurface(surface), (Art{"zzaazz", "zzaazz", "zzzzzz", "zzzzzz"}));
}

TEST(DrawPicture, AdditiveDrawSaturatesPerChannel) {
    struct Case {
        int alpha;
        uint32_t expected;
    };
    const uint32_t background = PixelFromChannels(200, 100, 0);
    const uint32_t source = PixelFromChannels(100, 100, 100);
    const std::vector<Case> cases = {
        {255, PixelFromChannels(255, 200, 100)},
        {1000, PixelFromChannels(255, 200, 100)},
        {128, PixelFromChannels(250, 150, 50)},
        {1, PixelFromChannels(200, 100, 0)},
        {0, background},
        {-7, background},
    };
    for (const Case& c : cases) {
        Surface surface(3, 1, background);
        Picture picture("glow");
        Surface image(2, 1, source);
        image.At(1, 0) = 0; // the key colour black: left out
        picture.SetImage(image);
        Canvas canvas(surface);
        canvas.DrawPictureAdd(picture, 0, {0, 0, 2, 1}, c.alpha);
        EXPECT_EQ(surface.At(0, 0), c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(surface.At(1, 0), background) << "alpha " << c.alpha;
        EXPECT_EQ(surface.At(2, 0), background) << "alpha " << c.alpha;

        Surface turned(3, 1, background);
        Canvas turnedCanvas(turned);
        turnedCanvas.DrawPictureRotatedAdd(picture, 0, 1, 0, 2, 1, 0.5, 0.5, 128, c.alpha);
        EXPECT_EQ(turned.At(1, 0), c.expected) << "turned, alpha " << c.alpha; // half a turn: mirrored
        EXPECT_EQ(turned.At(0, 0), background) << "turned, alpha " << c.alpha;
    }
}

TEST(DrawPicture, FramesOfASheetAreDrawnByIndex) {
    Picture sheet = PictureFromArt({"abcd", "efgh"}, 'k');
    sheet.SetPatternSize(2, 1); // 2 columns, 2 rows of frames
    struct Case {
        int frame;
        Art expected;
    };
    const std::vector<Case> cases = {{0, {"ab."}}, {1, {"cd."}}, {2, {"ef."}},
                                     {3, {"gh."}}, {4, {"..."}}, {-1, {"..."}}};
    for (const Case& c : cases) {
        Surface surface(3, 1);
        Canvas canvas(surface);
        sheet.Draw(canvas, 0, 0, c.frame);
        EXPECT_EQ(ArtFromSurface(surface), c.expected) << "frame " << c.frame;
    }
}

} // namespace
} // namespace zt

namespace zt {
namespace {

// Every pixel of the surface mapped back into the picture on its own, in doubles: the rasteriser's
// clipped, stepped walk must find the same pixels (up to a rare tie on a pixel-centre boundary).
Surface ReferenceTurn(const Picture& picture, int w, int h, int x, int y, int width, int height, int angle) {
    Surface out(w, h);
    const double left = x - static_cast<int>(width * 0.5);
    const double top = y - static_cast<int>(height * 0.5);
    const double pivotX = left + width * 0.5;
    const double pivotY = top + height * 0.5;
    const double a = (((angle % 256) + 256) % 256) * 2 * 3.14159265358979323846 / 256;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const Surface& image = picture.Image();
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double qx = px + 0.5 - pivotX;
            const double qy = py + 0.5 - pivotY;
            const double bx = c * qx + s * qy + width * 0.5;
            const double by = -s * qx + c * qy + height * 0.5;
            if (bx >= 0 && bx < width && by >= 0 && by < height) {
                const uint32_t p = image.At(static_cast<int>(bx * image.Width() / width),
                                            static_cast<int>(by * image.Height() / height));
                if (p != picture.KeyPixel()) {
                    out.At(px, py) = p;
                }
            }
        }
    }
    return out;
}

TEST(DrawPicture, TurnedDrawMatchesAPixelByPixelReference) {
    Picture picture("ship");
    Surface image(13, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 13; ++x) {
            image.At(x, y) =
                PixelFromChannels(static_cast<uint32_t>(10 + x * 15), static_cast<uint32_t>(10 + y * 25), 99);
        }
    }
    picture.SetImage(image);
    Rng rng(11);
    int drawnTotal = 0;
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + rng.Random(60);
        const int height = 1 + rng.Random(60);
        const int x = rng.Random(100) - 20;
        const int y = rng.Random(80) - 20;
        const int angle = rng.Random(1000) - 500;
        Surface drawn(60, 40);
        Canvas canvas(drawn);
        canvas.DrawPictureRotated(picture, 0, x, y, width, height, 0.5, 0.5, angle);
        const Surface expected = ReferenceTurn(picture, 60, 40, x, y, width, height, angle);
        int differing = 0;
        for (int py = 0; py < 40; ++py) {
            for (int px = 0; px < 60; ++px) {
                differing += drawn.At(px, py) != expected.At(px, py) ? 1 : 0;
                drawnTotal += drawn.At(px, py) != 0 ? 1 : 0;
            }
        }
        EXPECT_LE(differing, 2) << "size " << width << "x" << height << " at " << x << "," << y << " angle "
                                << angle;
    }
    // The draws must mostly land on the surface, or matching the reference proves nothing.
    EXPECT_GT(drawnTotal, 300 * 100) << drawnTotal;
}

} // namespace
} // namespace zt
