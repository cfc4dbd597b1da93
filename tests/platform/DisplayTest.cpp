#include "platform/DisplayGamma.h"
#include "platform/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

// The ramp the fades and the gamma setting build: every entry of the saved ramp plus an offset.
GammaRamp Offset(int offset) {
    GammaRamp ramp = GammaRamp::Identity();
    for (auto* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
        for (auto& entry : *channel) {
            entry = static_cast<uint16_t>(std::clamp(entry + offset, 0, 65535));
        }
    }
    return ramp;
}

TEST(DisplayGamma, TheRampBecomesAnEightBitTable) {
    EXPECT_TRUE(GammaTable::From(GammaRamp::Identity()).IsIdentity());
    GammaRamp shifted = GammaRamp::Identity();
    for (size_t i = 0; i < 256; ++i) {
        shifted.red[i] = static_cast<uint16_t>(i << 8); // another common identity
    }
    EXPECT_TRUE(GammaTable::From(shifted).IsIdentity());

    const GammaTable bright = GammaTable::From(Offset(13200));
    EXPECT_FALSE(bright.IsIdentity());
    EXPECT_EQ(bright.red[0], 51);    // 13200 >> 8
    EXPECT_EQ(bright.red[200], 252); // (51400 + 13200) >> 8
    EXPECT_EQ(bright.red[255], 255);
    const GammaTable white = GammaTable::From(Offset(70000));
    const GammaTable black = GammaTable::From(Offset(-70000));
    for (size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(white.green[i], 255);
        EXPECT_EQ(black.blue[i], 0);
    }

    GammaRamp channels = GammaRamp::Identity();
    channels.red.fill(0);
    channels.blue.fill(65535);
    const uint32_t src[] = {0x00123456u, 0xFF808080u};
    uint32_t dst[2] = {};
    GammaTable::From(channels).Apply(src, dst, 2);
    EXPECT_EQ(dst[0], 0x000034FFu) << "each channel through its own table";
    EXPECT_EQ(dst[1], 0x000080FFu) << "the top byte is cleared";
}

TEST(DisplayHeadless, KeepsTheFrameBeforeAndAfterTheRamp) {
    HeadlessDisplay display;
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H, 0x00102030u);
    frame[5] = 0x00FFFFFFu;
    display.Present(frame.data(), W, H, W);
    EXPECT_EQ(display.LastFrame(), frame);
    EXPECT_EQ(display.LastShown(), frame) << "identity ramp: shown as drawn";

    display.SetGammaRamp(Offset(4 * 13200));
    EXPECT_EQ(display.GetGammaRamp(), Offset(4 * 13200));
    display.Present(frame.data(), W, H, W);
    EXPECT_EQ(display.LastFrame(), frame) << "screenshots see the frame before the ramp";
    const GammaTable table = GammaTable::From(Offset(4 * 13200));
    EXPECT_EQ(display.LastShown()[0],
              (uint32_t{table.red[0x10]} << 16) | (uint32_t{table.green[0x20]} << 8) | table.blue[0x30]);
    EXPECT_EQ(display.LastShown()[5], 0x00FFFFFFu);
    EXPECT_EQ(display.PresentCount(), 2);
}

TEST(DisplayHeadless, FramesOfAnotherSizeAreCutOrPadded) {
    HeadlessDisplay display;
    // A 900 x 700 frame with a row pitch of 1000: only the top-left 800 x 600 shows.
    std::vector<uint32_t> big(1000u * 700u, 0x00AAAAAAu);
    big[599u * 1000u + 799u] = 0x00123456u;
    display.Present(big.data(), 900, 700, 1000);
    EXPECT_EQ(display.LastFrame()[599u * W + 799u], 0x00123456u);
    EXPECT_EQ(display.LastFrame()[0], 0x00AAAAAAu);

    std::vector<uint32_t> small(10u * 10u, 0x00FF0000u);
    display.Present(small.data(), 10, 10, 10);
    EXPECT_EQ(display.LastFrame()[9u * W + 9u], 0x00FF0000u);
    EXPECT_EQ(display.LastFrame()[9u * W + 10u], 0u);
    EXPECT_EQ(display.LastFrame()[10u * W], 0u);

    Surface back(W, H, 0x00010203u);
    display.Present(back);
    EXPECT_EQ(display.LastFrame()[W * H - 1], 0x00010203u);
}

} // namespace
} // namespace zt
