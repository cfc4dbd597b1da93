#include "platform/FrameStretch.h"

#include "platform/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

int Channel(uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// Smooth in both directions, different per channel: two linear stretches differ only by rounding.
std::vector<uint32_t> Gradient() {
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint32_t r = static_cast<uint32_t>(x * 255 / (W - 1));
            const uint32_t g = static_cast<uint32_t>(y * 255 / (H - 1));
            const uint32_t b = static_cast<uint32_t>((x + y) * 255 / (W + H - 2));
            frame[static_cast<size_t>(y) * W + x] = (r << 16) | (g << 8) | b;
        }
    }
    return frame;
}

TEST(FrameStretch, ShowsWhatSdlsLinearStretchShows) {
    for (auto [width, height] : {std::pair{1280, 960}, std::pair{1440, 1080}, std::pair{1024, 768}}) {
        auto frame = Gradient();
        std::vector<uint32_t> ours(static_cast<size_t>(width) * height);
        FrameStretch().Run(frame, nullptr, ours.data(), width, width, height);

        std::vector<uint32_t> sdls(ours.size());
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(sdls.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);

        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(Channel(ours[i], shift) - Channel(sdls[i], shift)));
            }
        }
        EXPECT_LE(worst, 2) << width << " x " << height;
    }
}

TEST(FrameStretch, KeepsFlatAreasAndEdgesAndAppliesTheRamp) {
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            frame[static_cast<size_t>(y) * W + x] = x < W / 2 ? 0x00FF0000u : 0x000000FFu;
        }
    }
    constexpr int Width = 1280, Height = 960, Pitch = 1300;
    std::vector<uint32_t> out(static_cast<size_t>(Pitch) * Height, 0x00ABCDEFu);
    GammaRamp ramp = GammaRamp::Identity();
    ramp.blue.fill(32768); // blue becomes 128
    const GammaTable table = GammaTable::From(ramp);
    FrameStretch().Run(frame, &table, out.data(), Pitch, Width, Height);
    for (int y : {0, Height / 2, Height - 1}) {
        const uint32_t* row = out.data() + static_cast<size_t>(y) * Pitch;
        EXPECT_EQ(row[0], 0x00FF0080u) << "blue through the ramp, at y " << y;
        EXPECT_EQ(row[600], 0x00FF0080u);
        EXPECT_EQ(row[680], 0x00000080u);
        EXPECT_EQ(row[Width - 1], 0x00000080u);
        EXPECT_NE(row[Width / 2], row[0]) << "the edge between them is blended";
        EXPECT_EQ(row[Width], 0x00ABCDEFu) << "nothing written past the width";
    }
}

} // namespace
} // namespace zt
