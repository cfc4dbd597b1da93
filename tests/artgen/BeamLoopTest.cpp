// The beams replay their sound every frame they act: each loop must be a few tens of milliseconds and its
// last sample must lead into its first as smoothly as any two neighbouring samples inside it.
#include "Art.h"
#include "Builtin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

struct Seam {
    double seconds;
    float jump;    // from the last sample to the first
    float largest; // the largest step between neighbours inside the loop
};

Seam Measure(const Sound& s) {
    Rng rng = Rng::ForName(s.path);
    SoundContext ctx{s.sampleRate, s.channels, rng};
    const std::vector<float> v = s.synth(ctx);
    const size_t frames = v.size() / static_cast<size_t>(s.channels);
    Seam seam{static_cast<double>(frames) / s.sampleRate, 0, 0};
    for (int c = 0; c < s.channels; ++c) {
        auto at = [&](size_t i) { return v[i * static_cast<size_t>(s.channels) + static_cast<size_t>(c)]; };
        for (size_t i = 1; i < frames; ++i) {
            seam.largest = std::max(seam.largest, std::abs(at(i) - at(i - 1)));
        }
        seam.jump = std::max(seam.jump, std::abs(at(0) - at(frames - 1)));
    }
    return seam;
}

TEST(BeamLoops, AreShortAndMeetWithoutAClick) {
    Registry reg;
    RegisterFieldCraftSounds(reg);
    int loops = 0;
    for (const Sound& s : reg.Sounds()) {
        if (s.path.rfind("sounds/beam_", 0) != 0) {
            continue;
        }
        ++loops;
        const Seam seam = Measure(s);
        EXPECT_GE(seam.seconds, 0.015) << s.path;
        EXPECT_LE(seam.seconds, 0.08) << s.path;
        EXPECT_GT(seam.largest, 0.0f) << s.path << " is silent";
        EXPECT_LE(seam.jump, seam.largest) << s.path << " clicks where it starts again";
    }
    EXPECT_EQ(loops, 5);
}

// The measure itself: a tone cut off mid-cycle clicks at the seam.
TEST(BeamLoops, ACutCycleClicks) {
    Sound cut{"sounds/cut.wav", 44100, 1, [](SoundContext&) {
                  std::vector<float> v(1000); // 110 Hz: 2.49 cycles
                  for (size_t i = 0; i < v.size(); ++i) {
                      v[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 110 * i / 44100.0));
                  }
                  return v;
              }};
    const Seam seam = Measure(cut);
    EXPECT_GT(seam.jump, seam.largest);
}

} // namespace
} // namespace artgen
