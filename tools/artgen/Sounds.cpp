// Effects and music.
#include "Art.h"
#include "Synth.h"

namespace artgen {

void RegisterSounds(Registry& reg) {
    reg.AddSound("sounds/click.wav", 22050, 1, [](SoundContext& ctx) {
        synth::Mono v = synth::Silence(0.04, ctx.sampleRate);
        for (size_t i = 0; i < v.size(); ++i) {
            const double t = static_cast<double>(i) / ctx.sampleRate;
            v[i] = static_cast<float>(synth::Sine(1800 * t) * synth::Decay(t, 0.008) * 0.8);
        }
        return v;
    });
}

} // namespace artgen
