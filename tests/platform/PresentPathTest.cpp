#include "platform/PresentPath.h"

#include "platform/FramePlacement.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(PresentPath, IsChosenFromTheRendererDescription) {
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const std::string gpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    const struct {
        const char* what;
        RendererDescription description;
        PresentPath first;
        PresentPath chosen;
    } cases[] = {
        {"no render node: no GPU, no GL context tried",
         {"", false, true, gpu},
         PresentPath::Software,
         PresentPath::Software},
        {"a real GPU keeps the accelerated renderer",
         {"", true, true, gpu},
         PresentPath::Accelerated,
         PresentPath::Accelerated},
        {"a software GL driver is dropped",
         {"", true, true, llvmpipe},
         PresentPath::Accelerated,
         PresentPath::Software},
        {"softpipe too", {"", true, true, "softpipe"}, PresentPath::Accelerated, PresentPath::Software},
        {"swrast too", {"", true, true, "Mesa swrast"}, PresentPath::Accelerated, PresentPath::Software},
        {"a render node but no renderer opens",
         {"", true, false, ""},
         PresentPath::Accelerated,
         PresentPath::Software},
        {"forced software on a GPU",
         {"software", true, true, gpu},
         PresentPath::Software,
         PresentPath::Software},
        {"forced software, any case",
         {"Software", true, true, gpu},
         PresentPath::Software,
         PresentPath::Software},
        {"forced opengl keeps even a software GL driver",
         {"opengl", false, true, llvmpipe},
         PresentPath::Accelerated,
         PresentPath::Accelerated},
        {"forced opengles2 without a render node",
         {"opengles2", false, true, gpu},
         PresentPath::Accelerated,
         PresentPath::Accelerated},
        {"forced, but nothing opens",
         {"opengl", true, false, ""},
         PresentPath::Accelerated,
         PresentPath::Software},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstPresentPath(c.description), c.first) << c.what;
        EXPECT_EQ(ChoosePresentPath(c.description), c.chosen) << c.what;
    }
    EXPECT_STREQ(PresentPathName(PresentPath::Software), "software");
    EXPECT_FALSE(IsSoftwareRasteriser("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"))
        << "a GPU driver built on LLVM is not llvmpipe";
    EXPECT_TRUE(IsSoftwareRasteriser("LLVMPIPE"));
}

TEST(FramePlacement, OneToOneWholeFactorsAndTheRest) {
    const struct {
        int outW, outH;
        FramePlacement expected;
    } cases[] = {
        {800, 600, {0, 0, 800, 600, 1, FrameScaling::None}},
        {1600, 1200, {0, 0, 1600, 1200, 2, FrameScaling::Nearest}},
        {2400, 1800, {0, 0, 2400, 1800, 3, FrameScaling::Nearest}},
        {2400, 1200, {400, 0, 1600, 1200, 2, FrameScaling::Nearest}}, // bars left and right
        {800, 700, {0, 50, 800, 600, 1, FrameScaling::None}},         // bars above and below, 1:1
        {1280, 1024, {0, 32, 1280, 960, 0, FrameScaling::Linear}},    // Xvfb's default: 1.6
        {1920, 1080, {240, 0, 1440, 1080, 0, FrameScaling::Linear}},
        {1024, 768, {0, 0, 1024, 768, 0, FrameScaling::Linear}},
        {640, 480, {0, 0, 640, 480, 0, FrameScaling::Linear}},
    };
    for (const auto& c : cases) {
        const FramePlacement p = PlaceFrame(c.outW, c.outH);
        const std::string where = std::to_string(c.outW) + " x " + std::to_string(c.outH);
        EXPECT_EQ(p.x, c.expected.x) << where;
        EXPECT_EQ(p.y, c.expected.y) << where;
        EXPECT_EQ(p.width, c.expected.width) << where;
        EXPECT_EQ(p.height, c.expected.height) << where;
        EXPECT_EQ(p.scaling, c.expected.scaling) << where;
        if (c.expected.scaling != FrameScaling::Linear) {
            EXPECT_EQ(p.factor, c.expected.factor) << where;
        }
    }
}

TEST(FramePlacement, MapsOutputPointsToFramePixels) {
    const FramePlacement p = PlaceFrame(1280, 1024);
    EXPECT_EQ(p.FrameX(0), 0);
    EXPECT_EQ(p.FrameX(1279), 799);
    EXPECT_EQ(p.FrameY(32), 0);
    EXPECT_EQ(p.FrameY(991), 599);
    EXPECT_EQ(p.FrameY(0), -20) << "on the bar above: left to the caller to clamp";
    const FramePlacement twice = PlaceFrame(1600, 1200);
    EXPECT_EQ(twice.FrameX(1), 0);
    EXPECT_EQ(twice.FrameX(2), 1);
    EXPECT_EQ(PlaceFrame(800, 600).FrameX(437), 437);
}

} // namespace
} // namespace zt
