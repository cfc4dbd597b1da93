#include "game/core/ColorConv.h"
#include "game/core/basics.h"

#include <gtest/gtest.h>

namespace {

using zt::THLS;
using zt::TRGB;

TEST(ColorConv, PacksUnmaskedAndSplitsByRepeatedSubtraction) {
    EXPECT_EQ(zt::RGBToColor(255, 0, 0), 0x0000FF);
    EXPECT_EQ(zt::RGBToColor(1, 2, 3), 0x030201);
    // Out-of-range channels are packed as they are: -26 red borrows from green.
    EXPECT_EQ(zt::RGBToColor(-26, 0, 0), -26);
    EXPECT_EQ(zt::RGBToColor(300, 0, 0), 300);
    EXPECT_EQ(zt::RGBToColor(0, 0, 40000), static_cast<int32_t>(40000U * 65536U));

    struct Case {
        int32_t color;
        TRGB rgb;
    };
    const Case cases[] = {
        {0x000000, {0, 0, 0}},           {0xFFFFFF, {255, 255, 255}}, {0x123456, {0x56, 0x34, 0x12}},
        {0x1000000, {0, 0, 256}},        {300, {44, 1, 0}},           {-26, {-26, 0, 0}},
        {0x7FFFFFFF, {255, 255, 32767}},
    };
    for (const auto& c : cases) {
        TRGB rgb{9, 9, 9};
        zt::SplitColor(c.color, rgb);
        EXPECT_EQ(rgb, c.rgb) << c.color;
    }
}

TEST(ColorConv, Max3AndMin3) {
    EXPECT_EQ(zt::Max3(1, 3, 2), 3);
    EXPECT_EQ(zt::Max3(-1, -3, -2), -1);
    EXPECT_EQ(zt::Min3(1, 3, 2), 1);
    EXPECT_EQ(zt::Min3(5, 4, -0.5), -0.5);
}

TEST(ColorConv, RGBToHLSUsesItsOwnScales) {
    struct Case {
        TRGB rgb;
        THLS hls;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{255, 255, 255}, {0, 255, 0}},
        {{128, 128, 128}, {0, 128, 0}},
        // l = 0.498..., so s uses (mx - mn) / (mx + mn) = 1 and S reaches 256.
        {{255, 0, 0}, {0, 128, 256}},
        {{0, 255, 0}, {85, 128, 256}},    // 42.6 x 2 = 85.2
        {{0, 0, 255}, {170, 128, 256}},   // 42.6 x 4 = 170.4
        {{255, 0, 128}, {-21, 128, 256}}, // red highest, blue above green: negative hue
        {{255, 255, 0}, {43, 128, 256}},  // red and green share the maximum: green's test wins
        {{255, 0, 255}, {213, 128, 256}}, // red and blue share it: blue's test wins (4 + 1)
        {{200, 100, 50}, {14, 125, 154}},
    };
    for (const auto& c : cases) {
        THLS hls{9, 9, 9};
        zt::RGBToHLS(c.rgb, hls);
        EXPECT_EQ(hls, c.hls) << c.rgb.R << "," << c.rgb.G << "," << c.rgb.B;
    }
}

TEST(ColorConv, HLSToRGBReadsFractionsOf255) {
    struct Case {
        THLS hls;
        TRGB rgb;
    };
    const Case cases[] = {
        {{0, 128, 256}, {255, 1, 1}}, // pure red there and back gains a little green and blue
        {{0, 13, 256}, {26, 0, 0}},     {{0, 140, 0}, {140, 140, 140}}, // no saturation: L itself, not scaled
        {{0, 300, 0}, {300, 300, 300}}, {{85, 128, 255}, {1, 255, 1}},  // p = 2l - 1 is 1/255 here
        {{170, 128, 255}, {1, 1, 255}}, {{0, 255, 255}, {255, 255, 255}}, {{0, 0, 255}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TRGB rgb{9, 9, 9};
        zt::HLSToRGB(c.hls, rgb);
        EXPECT_EQ(rgb, c.rgb) << c.hls.H << "," << c.hls.L << "," << c.hls.S;
    }
}

TEST(ColorConv, ShiftLightnessKeepsTheConversionQuirks) {
    struct Case {
        int32_t color, delta, shifted;
    };
    const Case cases[] = {
        {zt::RGBToColor(255, 0, 0), 0, zt::RGBToColor(255, 1, 1)},
        {zt::RGBToColor(255, 0, 0), -115, zt::RGBToColor(26, 0, 0)},
        {zt::RGBToColor(255, 255, 255), -115, zt::RGBToColor(140, 140, 140)},
        {zt::RGBToColor(255, 255, 255), 0, zt::RGBToColor(255, 255, 255)},
        {0, -65, zt::RGBToColor(-65, -65, -65)}, // grey below 0: unclamped, packed as it is
        {zt::RGBToColor(128, 128, 128), 200, zt::RGBToColor(328, 328, 328)},
        {zt::RGBToColor(0, 0, 255), -100, zt::RGBToColor(0, 0, 56)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::ShiftLightness(c.color, c.delta), c.shifted) << c.color << " by " << c.delta;
    }
}

} // namespace
