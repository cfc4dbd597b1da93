// Start-up with the default game folder: FormCreate, DXDrawInitializeSurface and the first frame, on
// the real sound back end (SDL's dummy driver where no device opens) and a headless display. Prints
// the median and the fastest of several runs, and each half's median.
#include "game/campaign/ztGameMain.h"
#include "game/core/basicsLoad.h"
#include "game/shell/ztMain.h"
#include "platform/AudioBackend.h"
#include "platform/ErrorReporter.h"
#include "platform/HeadlessDisplay.h"
#include "platform/InputStates.h"
#include "platform/TextEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    constexpr int runs = 7;
    const std::filesystem::path gameDir = ZT_BENCH_GAME_DIR;
    std::vector<double> total, create, init, frame, campaign, music;
    size_t errors = 0;
    for (int run = 0; run < runs; ++run) {
        zt::HeadlessDisplay display;
        zt::InputStates input;
        zt::ErrorReporter reporter(zt::ErrorReporter::Mode::RecordOnly);
        zt::TextEngine text(gameDir / "fonts");

        const auto t0 = Clock::now();
        zt::TfmMain form({display, zt::OpenAudio(), input, reporter, &text, gameDir});
        form.FormCreate();
        const auto t1 = Clock::now();
        form.DXDrawInitializeSurface();
        const auto t2 = Clock::now();
        // Bounded: a start-up whose frames all fail must end the benchmark, not hang it.
        for (int tick = 0; tick < 1000 && display.PresentCount() == 0; ++tick) {
            reporter.Run([&] { form.DXTimerTimer(); });
        }
        const auto t3 = Clock::now();
        // The share of start-up that is the tutorial campaign's creation, measured on its own.
        {
            const auto c0 = Clock::now();
            reporter.Run([&] { zt::TGameMain tutorial(form.Parts(), form, "", "", ""); });
            campaign.push_back(Ms(Clock::now() - c0));
            const auto m0 = Clock::now();
            reporter.Run([&] {
                zt::LoadWave(form.DXWaveList, form.File(form.MusicDir + "loop.wav"), "LoopMusic", true);
            });
            music.push_back(Ms(Clock::now() - m0));
        }

        total.push_back(Ms(t3 - t0));
        create.push_back(Ms(t1 - t0));
        init.push_back(Ms(t2 - t1));
        frame.push_back(Ms(t3 - t2));
        errors = reporter.Reports().size();
    }
    std::printf("start-up to the first presented frame: median %.1f ms, fastest %.1f ms (%d runs)\n",
                Median(total), *std::min_element(total.begin(), total.end()), runs);
    std::printf("  FormCreate %.1f ms, DXDrawInitializeSurface %.1f ms, first frame %.1f ms\n",
                Median(create), Median(init), Median(frame));
    std::printf("  of which the tutorial campaign's creation %.2f ms, its music loop alone %.2f ms\n",
                Median(campaign), Median(music));
    std::printf("  errors reported during start-up (missing or bad files): %zu\n", errors);
    return 0;
}
