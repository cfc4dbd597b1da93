// Median milliseconds per frame of the present path with a non-identity gamma ramp.
// Runs on SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise.
#include "platform/DisplayGamma.h"
#include "platform/DisplaySdl.h"
#include "platform/HeadlessDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int W = zt::IDisplay::ScreenWidth;
constexpr int H = zt::IDisplay::ScreenHeight;

struct Timing {
    double median;
    double best;
};

Timing Measure(int runs, const std::function<void()>& fn) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

zt::GammaRamp FadeRamp(int offset) {
    zt::GammaRamp ramp = zt::GammaRamp::Identity();
    for (auto* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
        for (auto& entry : *channel) {
            entry = static_cast<uint16_t>(std::min(65535, entry + offset));
        }
    }
    return ramp;
}

} // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0); // POSIX: the SDL display reads it when it opens
    std::vector<uint32_t> frame(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < frame.size(); ++i) {
        frame[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
    }
    const zt::GammaRamp ramp = FadeRamp(2 * 13200);
    const zt::GammaTable table = zt::GammaTable::From(ramp);
    std::vector<uint32_t> out(frame.size());
    constexpr int Runs = 1000;

    const Timing rampMs = Measure(Runs, [&] { table.Apply(frame.data(), out.data(), W * H); });
    std::printf("ramp pass (800 x 600, look-up table): %.3f ms median, %.3f ms best\n", rampMs.median,
                rampMs.best);

    zt::HeadlessDisplay headless;
    headless.SetGammaRamp(ramp);
    const Timing headlessMs = Measure(Runs, [&] { headless.Present(frame.data(), W, H, W); });
    std::printf("headless present with ramp (copy + ramp): %.3f ms median, %.3f ms best\n", headlessMs.median,
                headlessMs.best);

    try {
        zt::SdlDisplay display("bench_present");
        display.SetGammaRamp(ramp);
        const Timing sdlMs = Measure(Runs, [&] { display.Present(frame.data(), W, H, W); });
        display.SetGammaRamp(zt::GammaRamp::Identity());
        const Timing sdlIdentityMs = Measure(Runs, [&] { display.Present(frame.data(), W, H, W); });
        std::printf("SDL present with ramp (%s driver, copy + ramp + upload + render): %.3f ms median, %.3f "
                    "ms best\n",
                    std::getenv("SDL_VIDEODRIVER"), sdlMs.median, sdlMs.best);
        std::printf("SDL present, identity ramp skipped: %.3f ms median, %.3f ms best\n",
                    sdlIdentityMs.median, sdlIdentityMs.best);
    } catch (const std::exception& e) {
        std::printf("SDL present: no display (%s)\n", e.what());
    }
    return 0;
}
