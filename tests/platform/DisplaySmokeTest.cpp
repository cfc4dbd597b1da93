#include "platform/DisplaySdl.h"

#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/GameLoop.h"
#include "platform/HeadlessDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

// Four flat quarters, so that scaling to the window's size keeps each quarter's centre exact.
std::vector<uint32_t> Quarters() {
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H);
    const uint32_t colours[4] = {0x00204060u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            frame[static_cast<size_t>(y) * W + x] = colours[(y >= H / 2 ? 2 : 0) + (x >= W / 2 ? 1 : 0)];
        }
    }
    return frame;
}

uint32_t Sample(const std::vector<uint32_t>& out, int width, int height, int quarter) {
    const int x = width / 4 + (quarter % 2) * width / 2;
    const int y = height / 4 + (quarter / 2) * height / 2;
    return out[static_cast<size_t>(y) * width + x];
}

// The real window on SDL's dummy video driver: frames go through the texture and the ramp and are
// read back from the window.
TEST(DisplaySmoke, PresentsFramesWithARampAndReadsThemBack) {
    SdlDisplay display("Vaskaran");
    ASSERT_TRUE(display.CanDraw());
    EXPECT_NE(SDL_GetWindowFlags(display.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    if (display.Path() == PresentPath::Accelerated) {
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(SDL_GetRenderer(display.Window()), &lw, &lh);
        EXPECT_EQ(lw, W);
        EXPECT_EQ(lh, H);
    } else {
        EXPECT_EQ(SDL_GetRenderer(display.Window()), nullptr) << "the software path makes no renderer";
    }
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    const auto frame = Quarters();
    display.Present(frame.data(), W, H, W);
    int width = 0, height = 0;
    auto out = display.ReadOutput(width, height);
    ASSERT_GT(width, 0);
    EXPECT_EQ(Sample(out, width, height, 0), 0x00204060u);
    EXPECT_EQ(Sample(out, width, height, 1), 0x00FF0000u);
    EXPECT_EQ(Sample(out, width, height, 3), 0x000000FFu);

    // A ramp that halves red, zeroes green and lifts blue to full.
    GammaRamp ramp = GammaRamp::Identity();
    for (size_t i = 0; i < 256; ++i) {
        ramp.red[i] = static_cast<uint16_t>(i * 128);
        ramp.green[i] = 0;
        ramp.blue[i] = 65535;
    }
    display.SetGammaRamp(ramp);
    display.Present(frame.data(), W, H, W);
    out = display.ReadOutput(width, height);
    EXPECT_EQ(Sample(out, width, height, 0), 0x001000FFu);
    EXPECT_EQ(Sample(out, width, height, 1), 0x007F00FFu);
    EXPECT_EQ(Sample(out, width, height, 2), 0x000000FFu);
    EXPECT_EQ(display.LastFrame(), frame) << "the frame before the ramp is kept for screenshots";

    // After a device reset the texture is made anew and frames still arrive.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    display.HandleEvent(reset);
    EXPECT_EQ(display.TextureResets(), display.Path() == PresentPath::Accelerated ? 1 : 0)
        << "only a renderer has textures to lose";
    display.SetGammaRamp(GammaRamp::Identity());
    display.Present(frame.data(), W, H, W);
    out = display.ReadOutput(width, height);
    EXPECT_EQ(Sample(out, width, height, 2), 0x0000FF00u);
}

// SDL_RENDER_DRIVER for one test.
class ForcedDriver {
public:
    explicit ForcedDriver(const char* name) {
        if (const char* old = std::getenv("SDL_RENDER_DRIVER")) {
            old_ = old;
        }
        setenv("SDL_RENDER_DRIVER", name, 1);
    }
    ~ForcedDriver() {
        if (old_) {
            setenv("SDL_RENDER_DRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
    }
    ForcedDriver(const ForcedDriver&) = delete;
    ForcedDriver& operator=(const ForcedDriver&) = delete;

private:
    std::optional<std::string> old_;
};

// Every pixel different from its neighbours, so that a shifted or filtered picture shows.
std::vector<uint32_t> Pattern() {
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < frame.size(); ++i) {
        frame[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
    }
    return frame;
}

// A ramp of the kind a fade builds, different per channel.
GammaRamp SomeRamp() {
    GammaRamp ramp = GammaRamp::Identity();
    for (size_t i = 0; i < 256; ++i) {
        ramp.red[i] = static_cast<uint16_t>(std::min<size_t>(65535, i * 257 + 26400));
        ramp.green[i] = static_cast<uint16_t>(i * 128);
        ramp.blue[i] = static_cast<uint16_t>(65535 - i * 257);
    }
    return ramp;
}

// The frame shown through the ramp, as the headless display shows it.
std::vector<uint32_t> Expected(const std::vector<uint32_t>& frame, const GammaRamp& ramp) {
    HeadlessDisplay headless;
    headless.SetGammaRamp(ramp);
    headless.Present(frame.data(), W, H, W);
    return headless.LastShown();
}

// An 800 x 600 window shows the frame 1:1: what is read back is exactly the headless display's picture.
void ExpectShownAsHeadless(SdlDisplay& display) {
    const auto frame = Pattern();
    const GammaRamp ramp = SomeRamp();
    display.SetGammaRamp(ramp);
    display.Present(frame.data(), W, H, W);
    int width = 0, height = 0;
    const auto out = display.ReadOutput(width, height);
    ASSERT_EQ(width, W);
    ASSERT_EQ(height, H);
    EXPECT_TRUE(out == Expected(frame, ramp)) << PresentPathName(display.Path()) << " path";
    EXPECT_EQ(display.LastFrame(), frame) << "screenshots still get the frame before the ramp";
}

TEST(DisplaySmoke, TheSoftwarePathShowsWhatTheHeadlessDisplayShows) {
    SdlDisplay display("Vaskaran", {.fullScreen = false});
    ASSERT_EQ(display.Path(), PresentPath::Software) << "the dummy driver has no GPU";
    ExpectShownAsHeadless(display);
}

TEST(DisplaySmoke, TheSoftwarePathWidensWholeFactorsPixelByPixel) {
    SdlDisplay display("Vaskaran", {.fullScreen = false});
    ASSERT_EQ(display.Path(), PresentPath::Software);
    SDL_SetWindowSize(display.Window(), 2 * W, 2 * H);
    const auto frame = Pattern();
    const GammaRamp ramp = SomeRamp();
    display.SetGammaRamp(ramp);
    display.Present(frame.data(), W, H, W);
    int width = 0, height = 0;
    const auto out = display.ReadOutput(width, height);
    ASSERT_EQ(width, 2 * W);
    ASSERT_EQ(height, 2 * H);
    const auto shown = Expected(frame, ramp);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            wrong += out[static_cast<size_t>(y) * width + x] != shown[static_cast<size_t>(y / 2) * W + x / 2];
        }
    }
    EXPECT_EQ(wrong, 0) << "nearest neighbour: every frame pixel a sharp 2 x 2 block";
}

TEST(DisplaySmoke, SdlRenderDriverForcesEitherPath) {
    {
        ForcedDriver forced("software");
        SdlDisplay display("Vaskaran", {.fullScreen = false});
        EXPECT_EQ(display.Path(), PresentPath::Software);
    }
    ForcedDriver forced("opengl");
    testing::internal::CaptureStderr();
    SdlDisplay display("Vaskaran", {.fullScreen = false});
    const std::string said = testing::internal::GetCapturedStderr();
    if (display.Path() == PresentPath::Software) {
        // The chosen renderer did not open: the other path, and one line that says so.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("software path"), std::string::npos) << said;
        ExpectShownAsHeadless(display);
        GTEST_SKIP() << "no accelerated renderer here (" << said.substr(0, said.size() - 1)
                     << "): the accelerated path was not compared";
    }
    ExpectShownAsHeadless(display);
}

// Clicks arrive in window pixels and reach the game in the 800 x 600 logical space.
TEST(DisplaySmoke, ClicksReachTheGameInLogicalCoordinates) {
    SdlDisplay display("Vaskaran");
    FakeClock clock;
    ErrorReporter errors;
    GameLoop loop(clock, errors);
    loop.SetDisplay(&display);
    std::vector<std::pair<int, int>> clicks;
    loop.OnMouseDown([&](MouseButton, const ShiftState&, int x, int y) { clicks.emplace_back(x, y); });

    int width = 0, height = 0;
    SDL_GetWindowSize(display.Window(), &width, &height);
    for (auto [x, y] :
         {std::pair{width / 2, height / 2}, std::pair{width - 1, height - 1}, std::pair{0, 0}}) {
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.windowID = SDL_GetWindowID(display.Window());
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = SDL_PRESSED;
        click.button.x = x;
        click.button.y = y;
        SDL_PushEvent(&click);
    }
    loop.RunIterations(1);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0], (std::pair{W / 2, H / 2})) << width << " x " << height;
    EXPECT_EQ(clicks[1], (std::pair{W - 1, H - 1}));
    EXPECT_EQ(clicks[2], (std::pair{0, 0}));
}

} // namespace
} // namespace zt
