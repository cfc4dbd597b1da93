// Sound effects: one-shots, and short seamless loops for beams. Synthesised in mono and written as
// 16-bit stereo at 44.1 kHz, the mixer's own format, so that loading them converts nothing.
#include "Builtin.h"
#include "Synth.h"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {

namespace {

using namespace synth;
constexpr int Rate = 44100;
// The noise events below were tuned per sample at 22.05 kHz: these keep them per second.
constexpr double TunedRate = 22050;
const double CracklePerSample = TunedRate / Rate;
const double CrackleFade = std::pow(0.9, TunedRate / Rate);

Mono Render(double seconds, double peak, const std::function<double(double)>& fn) {
    return synth::Render(seconds, Rate, peak, fn);
}

Mono Explosion(Rng& rng, double seconds, double low, double high, double tau) {
    Biquad lp;
    Biquad sub = Biquad::LowPass(Rate, 90);
    double crackle = 0;
    return Render(seconds, 0.95, [&](double t) {
        lp.SetLowPass(Rate, low + high * Decay(t, tau * 0.5), 0.8);
        const double n = rng.Range(-1, 1);
        if (rng.Uniform() < 0.004 * CracklePerSample * Decay(t, tau)) {
            crackle = rng.Range(-1, 1);
        }
        crackle *= CrackleFade;
        const double rumble = sub.Process(static_cast<float>(n)) * 4;
        return (lp.Process(static_cast<float>(n)) + rumble + crackle * 0.5) * Decay(t, tau) *
               std::min(1.0, t / 0.004);
    });
}

Mono Laser(double from, double to, double seconds, double duty) {
    double phase = 0;
    return Render(seconds, 0.8, [&, from, to, seconds, duty](double t) {
        const double hz = from * std::pow(to / from, t / seconds);
        phase += hz / Rate;
        return (Square(phase, duty) * 0.5 + Sine(phase * 2) * 0.5) * Decay(t, seconds * 0.45);
    });
}

Mono Cannon(Rng& rng, double pitch, double seconds) {
    Biquad lp = Biquad::LowPass(Rate, 1200);
    double phase = 0;
    return Render(seconds, 0.9, [&, pitch](double t) {
        phase += pitch * (1 + 2 * Decay(t, 0.02)) / Rate;
        const double body = Sine(phase) * Decay(t, 0.09);
        const double blast = lp.Process(static_cast<float>(rng.Range(-1, 1))) * Decay(t, 0.04);
        return body + blast * 1.5;
    });
}

Mono Hiss(Rng& rng, double seconds, double from, double to) {
    Biquad bp;
    return Render(seconds, 0.8, [&, seconds, from, to](double t) {
        const double u = t / seconds;
        bp.SetBandPass(Rate, from + (to - from) * u, 1.5);
        const double env = std::min(1.0, t / 0.03) * (1 - u);
        return bp.Process(static_cast<float>(rng.Range(-1, 1))) * env;
    });
}

Mono Beep(std::initializer_list<double> notes, double each, double gap) {
    const std::vector<double> seq(notes);
    const double total = seq.size() * (each + gap);
    return Render(total, 0.7, [seq, each, gap](double t) {
        const auto k = static_cast<size_t>(t / (each + gap));
        const double local = t - k * (each + gap);
        if (k >= seq.size() || local > each) {
            return 0.0;
        }
        const double hz = seq[k];
        const double env = std::min(1.0, local / 0.005) * std::min(1.0, (each - local) / 0.01);
        return (Square(hz * local, 0.5) * 0.4 + Sine(hz * local) * 0.6) * env;
    });
}

// A loop of whole cycles so it repeats without a seam.
Mono BeamLoop(double hz, int cycles, double buzz) {
    const double seconds = cycles / hz;
    Mono v = Silence(seconds, Rate);
    const double exact = static_cast<double>(v.size()) / Rate;
    const double f = cycles / exact;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        v[i] = static_cast<float>(0.5 * Saw(f * t) + 0.3 * Sine(2 * f * t) + buzz * Square(3 * f * t, 0.5));
    }
    Normalize(v, 0.6);
    return v;
}

void Add(Registry& reg, const std::string& name, std::function<Mono(Rng&)> make) {
    reg.AddSound("sounds/" + name + ".wav", Rate, 2,
                 [make](SoundContext& c) { return ToStereo(make(c.rng)); });
}

} // namespace

void RegisterEffects(Registry& reg) {
    // The shell's own.
    Add(reg, "click", [](Rng&) {
        return Render(0.05, 0.7, [](double t) {
            return Sine(2400 * t) * Decay(t, 0.006) + Sine(900 * t) * Decay(t, 0.012) * 0.5;
        });
    });
    Add(reg, "snapshot", [](Rng& rng) {
        return Render(0.32, 0.8, [&rng](double t) {
            const double first = rng.Range(-1, 1) * Decay(t, 0.008);
            const double second = t > 0.12 ? rng.Range(-1, 1) * Decay(t - 0.12, 0.012) : 0;
            const double whirr = t > 0.02 && t < 0.11 ? Square(180 * t + 40 * t * t, 0.3) * 0.15 : 0;
            return first + second + whirr;
        });
    });
    // Explosions, largest first.
    Add(reg, "explosion1", [](Rng& rng) { return Explosion(rng, 2.0, 150, 2600, 0.5); });
    Add(reg, "explosion2", [](Rng& rng) { return Explosion(rng, 1.0, 250, 3500, 0.22); });
    Add(reg, "explosion3", [](Rng& rng) { return Explosion(rng, 0.45, 400, 5000, 0.08); });
    // Campaign signals.
    Add(reg, "static", [](Rng& rng) {
        Biquad bp = Biquad::BandPass(Rate, 2200, 0.6);
        return Render(0.8, 0.7, [&](double t) {
            const double crackle = rng.Uniform() < 0.01 * CracklePerSample ? rng.Range(-3, 3) : 0;
            return (bp.Process(static_cast<float>(rng.Range(-1, 1))) + crackle) * (0.6 + 0.4 * Sine(7 * t));
        });
    });
    Add(reg, "lockwarning", [](Rng&) { return Beep({1320, 990, 1320, 990}, 0.12, 0.04); });
    Add(reg, "fuellow", [](Rng&) { return Beep({880, 660, 440}, 0.14, 0.06); });
    Add(reg, "beep", [](Rng&) { return Beep({1760}, 0.06, 0.0); });
    // Weapons: lasers sweep, cannons thump, missiles hiss.
    Add(reg, "laser1", [](Rng&) { return Laser(2400, 500, 0.22, 0.5); });
    Add(reg, "laser2", [](Rng&) { return Laser(3600, 1200, 0.16, 0.25); });
    Add(reg, "laser3", [](Rng&) { return Laser(1400, 220, 0.35, 0.4); });
    Add(reg, "cannon1", [](Rng& rng) { return Cannon(rng, 110, 0.35); });
    Add(reg, "cannon2", [](Rng& rng) { return Cannon(rng, 70, 0.55); });
    Add(reg, "cannon3", [](Rng& rng) { return Cannon(rng, 160, 0.22); });
    Add(reg, "missile1", [](Rng& rng) { return Hiss(rng, 0.7, 800, 3800); });
    Add(reg, "missile2", [](Rng& rng) { return Hiss(rng, 0.45, 1500, 5000); });
    Add(reg, "torpedo1", [](Rng& rng) {
        Biquad lp = Biquad::LowPass(Rate, 700);
        return Render(0.8, 0.85, [&](double t) {
            const double wobble = Sine((90 + 30 * Sine(6 * t)) * t);
            return (wobble * 0.6 + lp.Process(static_cast<float>(rng.Range(-1, 1))) * 1.2) * Decay(t, 0.3) *
                   std::min(1.0, t / 0.02);
        });
    });
    Add(reg, "plasma1", [](Rng&) {
        return Render(0.4, 0.8, [](double t) {
            const double mod = 3 * Decay(t, 0.1) * Sine(37 * t * 10);
            return Sine(300 * t + mod) * Decay(t, 0.14);
        });
    });
    Add(reg, "mine1", [](Rng&) {
        return Render(0.3, 0.7, [](double t) { return Triangle((600 - 900 * t) * t) * Decay(t, 0.1); });
    });
    Add(reg, "launch1", [](Rng& rng) { return Hiss(rng, 0.5, 3000, 600); });
    // Hits.
    Add(reg, "hit1", [](Rng& rng) {
        return Render(0.35, 0.85, [&rng](double t) {
            const double ring = Sine(523 * t) * 0.4 + Sine(1377 * t) * 0.3 + Sine(2210 * t) * 0.2;
            return ring * Decay(t, 0.08) + rng.Range(-1, 1) * Decay(t, 0.01);
        });
    });
    Add(reg, "hit2", [](Rng& rng) {
        Biquad hp = Biquad::HighPass(Rate, 2500);
        return Render(0.3, 0.75, [&](double t) {
            return (Saw(1800 * t - 2000 * t * t) * 0.4 + hp.Process(static_cast<float>(rng.Range(-1, 1)))) *
                   Decay(t, 0.06);
        });
    });
    Add(reg, "shield1", [](Rng&) {
        return Render(0.5, 0.7, [](double t) {
            return Sine(220 * t + 0.5 * Sine(55 * t)) * Sine(4 * 3.14159 * t) * std::min(1.0, t / 0.05) *
                   Decay(t, 0.25);
        });
    });
    // Beams replay every frame: loops of a few tens of milliseconds.
    Add(reg, "beam1", [](Rng&) { return BeamLoop(110, 6, 0.2); });
    Add(reg, "beam2", [](Rng&) { return BeamLoop(165, 8, 0.35); });
}

} // namespace artgen
