// Fire and hit sounds of the volleys, special shots, mines and the spore burst: each family its own
// voice (the wide cannon and the flak thump, flares fizz, the bomb whoops and its ring booms, the static
// dart crackles, spines and spit squelch, the mines hum down). Written as 44.1 kHz stereo like the
// other effects.
#include "Synth.h"
#include "VolleyArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

using namespace synth;
constexpr int Rate = 44100;

Mono Render(double seconds, double peak, const std::function<double(double)>& fn) {
    return synth::Render(seconds, Rate, peak, fn);
}

// A low thump with a noise crack: guns. Pitch and length set the calibre.
Mono Thump(Rng& rng, double pitch, double seconds, double crack) {
    Biquad lp = Biquad::LowPass(Rate, 1800);
    double phase = 0;
    return Render(seconds, 0.9, [&, pitch, crack](double t) {
        phase += pitch * (1 + 3 * Decay(t, 0.015)) / Rate;
        return Sine(phase) * Decay(t, seconds * 0.3) +
               lp.Process(static_cast<float>(rng.Range(-1, 1))) * Decay(t, 0.03) * crack;
    });
}

void Add(Registry& reg, const std::string& name, std::function<Mono(Rng&)> make) {
    reg.AddSound("sounds/" + name + ".wav", Rate, 2,
                 [make](SoundContext& c) { return ToStereo(make(c.rng)); });
}

} // namespace

void RegisterVolleySounds(Registry& reg) {
    Add(reg, "cannon4", [](Rng& rng) { return Thump(rng, 85, 0.4, 1.8); });
    Add(reg, "flak1", [](Rng& rng) { return Thump(rng, 140, 0.18, 2.4); });
    Add(reg, "flare1", [](Rng& rng) {
        Biquad hp = Biquad::HighPass(Rate, 3000);
        return Render(0.5, 0.75, [&](double t) {
            const double fizz = hp.Process(static_cast<float>(rng.Range(-1, 1)));
            return (fizz + Sine((1200 + 900 * t) * t) * 0.3) * std::min(1.0, t / 0.01) * Decay(t, 0.2);
        });
    });
    Add(reg, "bomb1", [](Rng&) {
        return Render(0.35, 0.8, [](double t) {
            return (Sine((180 + 500 * t) * t) * 0.7 + Square((90 + 250 * t) * t, 0.3) * 0.3) * Decay(t, 0.15);
        });
    });
    Add(reg, "shock1", [](Rng& rng) {
        Biquad lp = Biquad::LowPass(Rate, 500);
        return Render(1.0, 0.95, [&](double t) {
            const double boom = Sine((70 - 30 * t) * t) * Decay(t, 0.35);
            const double whoosh = lp.Process(static_cast<float>(rng.Range(-1, 1))) * 3 * Decay(t, 0.25);
            return (boom + whoosh) * std::min(1.0, t / 0.005);
        });
    });
    Add(reg, "zap1", [](Rng& rng) {
        return Render(0.28, 0.75, [&rng](double t) {
            const double buzz = Square((2200 - 5000 * t) * t, 0.2) * 0.5;
            const double crackle = rng.Uniform() < 0.02 ? rng.Range(-1, 1) : 0;
            return (buzz + crackle) * Decay(t, 0.1);
        });
    });
    Add(reg, "drain1", [](Rng&) {
        return Render(0.5, 0.7, [](double t) {
            const double fall = 900 * std::pow(0.2, t / 0.5);
            return (Sine(fall * t) * 0.6 + Saw(fall * 0.5 * t) * 0.2) * (0.7 + 0.3 * Sine(30 * t)) *
                   Decay(t, 0.25);
        });
    });
    Add(reg, "spines1", [](Rng& rng) {
        Biquad bp = Biquad::BandPass(Rate, 1400, 2.0);
        return Render(0.3, 0.8, [&](double t) {
            // Three quick flicks, one per pair of spines.
            const double local = std::fmod(t, 0.06);
            return bp.Process(static_cast<float>(rng.Range(-1, 1))) * 2 * Decay(local, 0.015) +
                   Triangle((700 - 2000 * local) * local) * Decay(local, 0.02) * (t < 0.18 ? 1 : 0);
        });
    });
    Add(reg, "spit1", [](Rng& rng) {
        Biquad lp;
        return Render(0.3, 0.8, [&](double t) {
            lp.SetLowPass(Rate, 2500 * Decay(t, 0.08) + 200, 2.5);
            return (lp.Process(static_cast<float>(rng.Range(-1, 1))) + Sine((320 - 400 * t) * t) * 0.4) *
                   Decay(t, 0.1);
        });
    });
    Add(reg, "burst1", [](Rng& rng) {
        Biquad lp = Biquad::LowPass(Rate, 1200);
        return Render(0.9, 0.9, [&](double t) {
            const double pop = std::fmod(t, 0.11) < 0.02 ? rng.Range(-1, 1) : 0;
            return (lp.Process(static_cast<float>(rng.Range(-1, 1))) * 1.5 * Decay(t, 0.3) +
                    pop * Decay(t, 0.5) + Sine((140 - 60 * t) * t) * Decay(t, 0.4));
        });
    });
    Add(reg, "gravmine1", [](Rng&) {
        return Render(0.7, 0.75, [](double t) {
            const double hz = 260 * std::pow(0.35, t / 0.7);
            return (Sine(hz * t) * 0.7 + Sine(hz * 1.5 * t + 0.4 * Sine(6 * t)) * 0.3) *
                   std::min(1.0, t / 0.03) * Decay(t, 0.3);
        });
    });
}

} // namespace artgen
