// The beams' and devices' own sounds: short seamless loops for the beams that play every frame, and
// on and off sounds for the disguises, the shield, the jump, the booster, the rings and the repairs.
#include "Builtin.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace artgen {

namespace {

using namespace synth;
constexpr int Rate = 22050;

Mono Render(double seconds, double peak, const std::function<double(double)>& fn) {
    return synth::Render(seconds, Rate, peak, fn);
}

// Whole cycles of a base tone, so the loop repeats without a seam; a tremolo of whole periods too.
Mono SeamlessLoop(double hz, int cycles, const std::function<double(double f, double t)>& voice) {
    Mono v = Silence(cycles / hz, Rate);
    const double f = cycles / (static_cast<double>(v.size()) / Rate);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = static_cast<float>(voice(f, static_cast<double>(i) / Rate));
    }
    Normalize(v, 0.6);
    return v;
}

// A shimmer sweeping from one pitch to another: the disguises going on and off.
Mono Shimmer(double from, double to, double seconds) {
    double phase = 0;
    return Render(seconds, 0.7, [&, from, to, seconds](double t) {
        const double u = t / seconds;
        phase += (from * std::pow(to / from, u)) / Rate;
        const double env = std::min(1.0, t / 0.04) * (1 - u);
        return (Sine(phase) * 0.6 + Sine(phase * 1.5 + 0.3 * Sine(9 * t)) * 0.4) *
               (0.7 + 0.3 * Sine(23 * t)) * env;
    });
}

// A hum swelling in: the timed shield.
Mono Hum(double hz, double seconds, bool rising) {
    return Render(seconds, 0.7, [hz, seconds, rising](double t) {
        const double u = t / seconds;
        const double env = rising ? std::min(1.0, u * 2) * std::min(1.0, (1 - u) * 6) : (1 - u) * (1 - u);
        const double bend = rising ? 0.8 + 0.2 * u : 1.0 - 0.3 * u;
        return (Saw(hz * bend * t) * 0.3 + Sine(2 * hz * bend * t) * 0.7) * env;
    });
}

void Add(Registry& reg, const std::string& name, std::function<Mono(Rng&)> make) {
    reg.AddSound("sounds/" + name + ".wav", Rate, 1, [make](SoundContext& c) { return make(c.rng); });
}

} // namespace

void RegisterDeviceSounds(Registry& reg) {
    // The drainer's slow pulse and the assimilator's crackle, each a few tens of milliseconds.
    Add(reg, "beam3", [](Rng&) {
        return SeamlessLoop(
            75, 3, [](double f, double t) { return Sine(f * t) * 0.7 + Square(2 * f * t, 0.2) * 0.3; });
    });
    Add(reg, "beam4", [](Rng& rng) {
        Mono crackle = SeamlessLoop(220, 9, [&rng](double f, double t) {
            return Saw(f * t) * 0.4 + Square(f * 1.5 * t, 0.3) * 0.2 + rng.Range(-1, 1) * 0.4;
        });
        return crackle;
    });
    Add(reg, "cloak_on", [](Rng&) { return Shimmer(300, 1400, 0.6); });
    Add(reg, "cloak_off", [](Rng&) { return Shimmer(1400, 300, 0.5); });
    Add(reg, "shield_up", [](Rng&) { return Hum(140, 0.5, true); });
    Add(reg, "jump", [](Rng& rng) {
        Biquad bp;
        return Render(0.7, 0.8, [&](double t) {
            bp.SetBandPass(Rate, 300 + 5000 * t, 2.0);
            const double whoosh = bp.Process(static_cast<float>(rng.Range(-1, 1)));
            return (whoosh + Sine((200 + 1800 * t) * t) * 0.4) * std::min(1.0, t / 0.05) * Decay(t, 0.3);
        });
    });
    Add(reg, "booster", [](Rng& rng) {
        Biquad lp = Biquad::LowPass(Rate, 600);
        return Render(0.45, 0.85, [&](double t) {
            const double roar = lp.Process(static_cast<float>(rng.Range(-1, 1))) * 3;
            return (roar + Saw(55 * t) * 0.3) * std::min(1.0, t / 0.03) * Decay(t, 0.2);
        });
    });
    Add(reg, "ring1", [](Rng& rng) {
        Biquad lp = Biquad::LowPass(Rate, 900);
        return Render(0.6, 0.85, [&](double t) {
            const double body = Sine((160 - 120 * t) * t) * Decay(t, 0.25);
            return body + lp.Process(static_cast<float>(rng.Range(-1, 1))) * Decay(t, 0.08);
        });
    });
    Add(reg, "repair1", [](Rng&) {
        return Render(0.36, 0.7, [](double t) {
            const double local = std::fmod(t, 0.09);
            return (Square(900 * local, 0.3) * 0.5 + Sine(1800 * local) * 0.5) * Decay(local, 0.012);
        });
    });
}

} // namespace artgen
