#include "common/ColorNames.h"
#include "platform/Color.h"
#include "platform/Surface.h"
#include "tests/platform/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace zt {
namespace {

using Art = std::vector<std::string>;

TEST(DrawSurface, ColourValuesBecomePixelsAndBack) {
    struct Case {
        int32_t color;
        uint32_t pixel;
    };
    const std::vector<Case> cases = {
        {RGB(0, 0, 0), 0x000000},       {RGB(255, 0, 0), 0xFF0000},     {RGB(0, 255, 0), 0x00FF00},
        {RGB(0, 0, 255), 0x0000FF},     {RGB(162, 185, 255), 0xA2B9FF}, {-1, 0x000000},
        {INT32_MIN, 0x000000},          {256 * 65536, 0x0000FF},        {INT32_MAX, 0xFFFFFF}, // blue clamped
        {RGB(255, 255, 255), 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToPixel(c.color), c.pixel) << c.color;
    }
    EXPECT_EQ(PixelToColor(0xA2B9FF), RGB(162, 185, 255));
}

TEST(DrawSurface, CopyTakesThePixelsInsideTheRect) {
    const Surface sheet = test::SurfaceFromArt({"abcd", "efgh", "ijkl"});
    struct Case {
        Rect rect;
        Art expected;
    };
    const std::vector<Case> cases = {
        {{1, 1, 3, 3}, {"fg", "jk"}},
        {{2, 0, 6, 2}, {"cd", "gh"}},                                     // past the right edge: cut there
        {{-3, -3, 1, 1}, {"a"}},                                          // before the top-left corner
        {{4, 0, 8, 2}, {}},                                               // wholly outside
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {"abcd", "efgh", "ijkl"}}, // huge: no huge allocation
        {{3, 2, 1, 1}, {}},                                               // reversed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::ArtFromSurface(sheet.Copy(c.rect)), c.expected) << c.rect.left << "," << c.rect.top;
    }
}

TEST(DrawSurface, FillRectIsClipped) {
    Surface surface = test::SurfaceFromArt({"....", "....", "...."});
    surface.FillRect({-100, 1, 2, INT_MAX}, test::LetterPixel('x'));
    surface.FillRect({3, -5, INT_MAX, 1}, test::LetterPixel('y'));
    EXPECT_EQ(test::ArtFromSurface(surface), (Art{"...y", "xx..", "xx.."}));
    EXPECT_EQ(Surface(-3, 5).Width(), 0);
    EXPECT_TRUE(Surface(4, 0).Empty());
}

} // namespace
} // namespace zt
