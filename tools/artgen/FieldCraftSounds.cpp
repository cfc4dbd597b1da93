// Sounds of the field craft's beams and devices: the beams' loops (a few tens of milliseconds, replayed
// every frame the beam acts, so their ends must meet without a click), the green field going up and
// down, the crew devices, the brake, the three rings, and the spike driver's shot and hit.
#include "Builtin.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

namespace {

using namespace synth;
constexpr int Rate = 44100;

Mono Render(double seconds, double peak, const std::function<double(double)>& fn) {
    return synth::Render(seconds, Rate, peak, fn);
}

// A beam's loop: `cycles` whole periods of a tone near `hz`. The tone is a function of the phase (in
// cycles of the base tone) and of u, the place in the loop from 0 to 1; both must repeat whole, so
// harmonics are whole multiples of the phase and tremolos whole multiples of u. `noise` adds filtered
// noise whose tail is faded into the head, so the seam sits between two neighbouring noise samples.
struct BeamTone {
    double hz;
    int cycles;
    std::function<double(double phase, double u)> tone;
    double noise = 0;      // level of the noise layer
    double noiseHz = 3000; // its band
};

Mono BeamLoop(const BeamTone& b, Rng& rng) {
    Mono v = Silence(b.cycles / b.hz, Rate);
    const size_t n = v.size();
    const double f = b.cycles / (static_cast<double>(n) / Rate); // whole cycles in the rounded length
    std::vector<double> noise(n + n / 4, 0.0);
    if (b.noise > 0) {
        Biquad bp = Biquad::BandPass(Rate, b.noiseHz, 0.9);
        for (int i = 0; i < 256; ++i) { // settle the filter before the loop starts
            bp.Process(static_cast<float>(rng.Range(-1, 1)));
        }
        for (double& s : noise) {
            s = bp.Process(static_cast<float>(rng.Range(-1, 1)));
        }
        const size_t fade = noise.size() - n;
        for (size_t i = 0; i < fade; ++i) {
            const double w = static_cast<double>(i) / fade;
            noise[i] = noise[i] * w + noise[n + i] * (1 - w);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Rate;
        v[i] = static_cast<float>(b.tone(f * t, static_cast<double>(i) / n) + b.noise * noise[i]);
    }
    Normalize(v, 0.6);
    return v;
}

// A sum of sine harmonics: a bright tone without the steps of a raw saw or square.
double Harmonics(double phase, std::initializer_list<double> levels) {
    double sum = 0;
    int k = 1;
    for (double level : levels) {
        sum += level * Sine(k * phase);
        ++k;
    }
    return sum;
}

void Add(Registry& reg, const std::string& name, std::function<Mono(Rng&)> make) {
    reg.AddSound("sounds/" + name + ".wav", Rate, 2,
                 [make](SoundContext& c) { return ToStereo(make(c.rng)); });
}

void AddBeam(Registry& reg, const std::string& name, BeamTone tone) {
    Add(reg, name, [tone](Rng& rng) { return BeamLoop(tone, rng); });
}

// A pitch glide with a soft attack; the shield and the transporter.
Mono Glide(double from, double to, double seconds, double shimmer) {
    double phase = 0;
    return Render(seconds, 0.75, [=, &phase](double t) {
        const double u = t / seconds;
        phase += from * std::pow(to / from, u) / Rate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (1 - u) * 5);
        return (Harmonics(phase, {0.6, 0.25, 0.15}) + shimmer * Sine(phase * 3.01)) *
               (0.75 + 0.25 * Sine(18 * t)) * env;
    });
}

// A ring's whoomp: a falling body under a band of noise that opens as the ring spreads.
Mono RingBlast(Rng& rng, double seconds, double pitch, double band, double grit) {
    Biquad bp;
    return Render(seconds, 0.85, [&, seconds, pitch, band, grit](double t) {
        const double u = t / seconds;
        bp.SetBandPass(Rate, band * (0.4 + u), 1.2);
        const double body = Sine((pitch - pitch * 0.5 * u) * t) * Decay(t, seconds * 0.4);
        const double air = bp.Process(static_cast<float>(rng.Range(-1, 1))) * grit * (1 - u);
        return (body + air) * std::min(1.0, t / 0.01);
    });
}

} // namespace

void RegisterFieldCraftSounds(Registry& reg) {
    // Beams. The twin ray: two close voices beating once per loop.
    AddBeam(reg, "beam_twin", {140, 5, [](double p, double u) {
                                   return Harmonics(p, {0.5, 0.3, 0.15}) * (0.8 + 0.2 * Sine(u)) +
                                          0.3 * Sine(3 * p + 0.2 * Sine(u));
                               }});
    // The coil's lightning: a low buzz under a crackle.
    AddBeam(reg, "beam_tesla",
            {100, 3,
             [](double p, double) {
                 return Harmonics(p, {0.4, 0.3, 0.25, 0.2});
             },
             0.9, 4200});
    // The chain ray zips: a tremolo of three beats per loop.
    AddBeam(reg, "beam_chain",
            {180, 7,
             [](double p, double u) {
                 return Harmonics(p, {0.5, 0.2, 0.3}) * (0.6 + 0.4 * Sine(3 * u));
             },
             0.25, 6000});
    // The lance sings: a clean high tone.
    AddBeam(reg, "beam_lance", {220, 10, [](double p, double u) {
                                    return Harmonics(p, {0.7, 0, 0.25, 0, 0.1}) * (0.9 + 0.1 * Sine(2 * u));
                                }});
    // The scythe growls.
    AddBeam(reg, "beam_scythe",
            {70, 2,
             [](double p, double) {
                 return Harmonics(p, {0.6, 0.45, 0.3, 0.2, 0.12});
             },
             0.5, 900});

    // The green field.
    Add(reg, "gshield_up", [](Rng&) { return Glide(180, 520, 0.45, 0.3); });
    Add(reg, "gshield_down", [](Rng&) { return Glide(520, 150, 0.4, 0.3); });
    // Crew: the transporter's shimmer, the med bay's rising chime, the recycler's grind.
    Add(reg, "transport1", [](Rng&) { return Glide(900, 2400, 0.5, 0.6); });
    Add(reg, "revive1", [](Rng&) {
        return Render(0.5, 0.7, [](double t) {
            const double notes[] = {660, 880, 1320};
            const auto k = std::min<size_t>(2, static_cast<size_t>(t / 0.12));
            const double local = t - k * 0.12;
            return Harmonics(notes[k] * local, {0.7, 0.2, 0.1}) * Decay(local, 0.12);
        });
    });
    Add(reg, "recycle1", [](Rng& rng) {
        Biquad lp;
        return Render(0.55, 0.8, [&](double t) {
            lp.SetLowPass(Rate, 500 + 400 * Sine(11 * t), 1.5);
            const double grind = lp.Process(static_cast<float>(rng.Range(-1, 1))) * 2.5;
            return (grind + 0.4 * Sine((60 + 20 * Sine(7 * t)) * t)) * std::min(1.0, t / 0.02) *
                   std::min(1.0, (0.55 - t) / 0.1);
        });
    });
    // The brake: a clamp's thud and a short screech.
    Add(reg, "brake1", [](Rng& rng) {
        Biquad bp = Biquad::BandPass(Rate, 2600, 4);
        return Render(0.4, 0.85, [&](double t) {
            const double thud = Sine(70 * t) * Decay(t, 0.05);
            const double screech = bp.Process(static_cast<float>(rng.Range(-1, 1))) * 3 * Decay(t, 0.12) *
                                   (0.6 + 0.4 * Sine(45 * t));
            return thud + screech;
        });
    });
    // Rings: the repulsor's push, the ionic wave's electric sweep, the pyre's roar.
    Add(reg, "ring_repulse", [](Rng& rng) { return RingBlast(rng, 0.55, 120, 700, 0.8); });
    Add(reg, "ring_ionic", [](Rng& rng) {
        Mono zap = RingBlast(rng, 0.6, 300, 3500, 1.2);
        for (size_t i = 0; i < zap.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            zap[i] = static_cast<float>(zap[i] * (0.7 + 0.3 * Square(60 * t, 0.5)));
        }
        return zap;
    });
    Add(reg, "ring_rage", [](Rng& rng) { return RingBlast(rng, 1.1, 80, 1200, 2.0); });
    // The spike driver: a hard zap out, a metal clank in.
    Add(reg, "spike1", [](Rng&) {
        double phase = 0;
        return Render(0.16, 0.8, [&phase](double t) {
            phase += (1800 * std::pow(300.0 / 1800, t / 0.16)) / Rate;
            return Harmonics(phase, {0.6, 0.3, 0.2}) * Decay(t, 0.05);
        });
    });
    Add(reg, "hit3", [](Rng& rng) {
        return Render(0.3, 0.85, [&rng](double t) {
            const double ring = Sine(740 * t) * 0.4 + Sine(1930 * t) * 0.3 + Sine(3110 * t) * 0.2;
            return ring * Decay(t, 0.06) + rng.Range(-1, 1) * Decay(t, 0.006);
        });
    });
}

} // namespace artgen
