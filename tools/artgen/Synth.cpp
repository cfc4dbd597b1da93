#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen::synth {

double Sine(double phase) {
    return std::sin(TwoPi * phase);
}

double Triangle(double phase) {
    const double f = phase - std::floor(phase);
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
}

double Saw(double phase) {
    return 2 * (phase - std::floor(phase)) - 1;
}

double Square(double phase, double duty) {
    return phase - std::floor(phase) < duty ? 1.0 : -1.0;
}

double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

double Decay(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}

double Adsr::At(double t, double held) const {
    if (t < 0) {
        return 0;
    }
    auto level = [this](double u) {
        if (u < attack) {
            return u / attack;
        }
        if (u < attack + decay) {
            return 1 - (1 - sustain) * (u - attack) / decay;
        }
        return sustain;
    };
    if (t < held) {
        return level(t);
    }
    const double from = level(held);
    const double r = (t - held) / release;
    return r >= 1 ? 0 : from * (1 - r);
}

namespace {

struct Coefficients {
    double b0, b1, b2, a0, a1, a2;
};

Coefficients Design(int kind, double rate, double hz, double q) {
    const double w = TwoPi * std::clamp(hz, 10.0, rate * 0.45) / rate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2 * q);
    switch (kind) {
    case 0:
        return {(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    case 1:
        return {(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    default:
        return {alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha};
    }
}

} // namespace

void Biquad::SetResponse(int kind, double rate, double hz, double q) {
    const Coefficients c = Design(kind, rate, hz, q);
    b0_ = c.b0 / c.a0;
    b1_ = c.b1 / c.a0;
    b2_ = c.b2 / c.a0;
    a1_ = c.a1 / c.a0;
    a2_ = c.a2 / c.a0;
}

void Biquad::SetLowPass(double rate, double hz, double q) {
    SetResponse(0, rate, hz, q);
}

void Biquad::SetBandPass(double rate, double hz, double q) {
    SetResponse(2, rate, hz, q);
}

Biquad Biquad::LowPass(double rate, double hz, double q) {
    Biquad f;
    f.SetLowPass(rate, hz, q);
    return f;
}

Biquad Biquad::HighPass(double rate, double hz, double q) {
    Biquad f;
    f.SetResponse(1, rate, hz, q);
    return f;
}

Biquad Biquad::BandPass(double rate, double hz, double q) {
    Biquad f;
    f.SetBandPass(rate, hz, q);
    return f;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

Mono Silence(double seconds, int rate) {
    return Mono(static_cast<size_t>(std::max(0.0, seconds) * rate), 0.0f);
}

void Normalize(Mono& samples, double peak) {
    float top = 0;
    for (float s : samples) {
        top = std::max(top, std::abs(s));
    }
    if (top > 0) {
        const auto k = static_cast<float>(peak / top);
        for (float& s : samples) {
            s *= k;
        }
    }
}

void FadeEdges(Mono& samples, int rate, double seconds) {
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < n; ++i) {
        const auto k = static_cast<float>(static_cast<double>(i) / n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

std::vector<float> ToStereo(const Mono& mono) {
    std::vector<float> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        out[2 * i] = mono[i];
        out[2 * i + 1] = mono[i];
    }
    return out;
}

Loop::Loop(int rate, double bpm, int bars, int beatsPerBar)
    : rate_(rate), bpm_(bpm),
      frames_(static_cast<int>(std::nearbyint(bars * beatsPerBar * 60.0 / bpm * rate))),
      left_(static_cast<size_t>(frames_), 0.0f), right_(static_cast<size_t>(frames_), 0.0f) {}

void Loop::Mix(const Mono& voice, double startBeat, double pan) {
    const auto start = static_cast<long>(std::nearbyint(startBeat * BeatSeconds() * rate_));
    const double gl = std::sqrt(0.5 * (1 - pan));
    const double gr = std::sqrt(0.5 * (1 + pan));
    for (size_t i = 0; i < voice.size(); ++i) {
        long at = (start + static_cast<long>(i)) % frames_;
        if (at < 0) {
            at += frames_;
        }
        left_[static_cast<size_t>(at)] += static_cast<float>(voice[i] * gl);
        right_[static_cast<size_t>(at)] += static_cast<float>(voice[i] * gr);
    }
}

void Loop::Pad(double beat, double beats, double midiNote, double gain, double pan) {
    const double held = beats * BeatSeconds();
    const Adsr env{held * 0.3, held * 0.2, 0.8, held * 0.5};
    Mono v = Silence(held + env.release, rate_);
    const double hz = NoteHz(midiNote);
    const double detune[3] = {0.997, 1.0, 1.004};
    Biquad lp = Biquad::LowPass(rate_, hz * 3.5, 0.6);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        double s = 0;
        for (double d : detune) {
            s += Saw(hz * d * t + d) * 0.33;
        }
        s += 0.4 * Sine(hz * 0.5 * t);
        v[i] = lp.Process(static_cast<float>(s * env.At(t, held) * gain));
    }
    Mix(v, beat, pan);
}

void Loop::Bass(double beat, double beats, double midiNote, double gain) {
    const double held = beats * BeatSeconds() * 0.9;
    const Adsr env{0.005, 0.15, 0.6, 0.06};
    Mono v = Silence(held + env.release, rate_);
    const double hz = NoteHz(midiNote);
    Biquad lp;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        lp.SetLowPass(rate_, 180 + 900 * Decay(t, 0.08), 1.2);
        const double s = 0.6 * Saw(hz * t) + 0.5 * Square(hz * t, 0.5) + 0.5 * Sine(hz * t);
        v[i] = lp.Process(static_cast<float>(s * env.At(t, held) * gain));
    }
    Mix(v, beat, 0);
}

void Loop::Pluck(double beat, double beats, double midiNote, double gain, double pan) {
    const double held = beats * BeatSeconds();
    Mono v = Silence(held + 0.4, rate_);
    const double hz = NoteHz(midiNote);
    Biquad lp;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        lp.SetLowPass(rate_, 600 + 4000 * Decay(t, 0.05), 0.9);
        const double s = Square(hz * t, 0.3) * 0.6 + Triangle(hz * 2 * t) * 0.3;
        v[i] = lp.Process(static_cast<float>(s * Decay(t, 0.18) * gain));
    }
    Mix(v, beat, pan);
}

void Loop::Bell(double beat, double midiNote, double gain, double pan) {
    Mono v = Silence(2.5, rate_);
    const double hz = NoteHz(midiNote);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Two-operator FM with an inharmonic ratio.
        const double mod = 2.0 * Decay(t, 0.4) * Sine(hz * 3.5 * t);
        const double attack = std::min(1.0, t / 0.004);
        v[i] = static_cast<float>(Sine(hz * t + mod / TwoPi) * Decay(t, 0.7) * attack * gain);
    }
    Mix(v, beat, pan);
}

void Loop::Kick(double beat, double gain) {
    Mono v = Silence(0.45, rate_);
    double phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        phase += (45 + 110 * Decay(t, 0.03)) / rate_;
        v[i] = static_cast<float>(Sine(phase) * Decay(t, 0.16) * std::min(1.0, t / 0.002) * gain);
    }
    Mix(v, beat, 0);
}

void Loop::Snare(double beat, double gain) {
    Rng rng(seed_++);
    Mono v = Silence(0.3, rate_);
    Biquad bp = Biquad::BandPass(rate_, 1800, 0.7);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double noise = bp.Process(static_cast<float>(rng.Range(-1, 1))) * Decay(t, 0.07);
        const double body = Sine(190 * t) * Decay(t, 0.04) * 0.6;
        v[i] = static_cast<float>((noise * 1.6 + body) * gain);
    }
    Mix(v, beat, 0.1);
}

void Loop::Hat(double beat, double gain, bool open) {
    Rng rng(seed_++);
    Mono v = Silence(open ? 0.35 : 0.08, rate_);
    Biquad hp = Biquad::HighPass(rate_, 7000, 0.8);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        v[i] = static_cast<float>(hp.Process(static_cast<float>(rng.Range(-1, 1))) *
                                  Decay(t, open ? 0.09 : 0.018) * gain);
    }
    Mix(v, beat, -0.3);
}

void Loop::Tom(double beat, double midiNote, double gain) {
    Mono v = Silence(0.5, rate_);
    double phase = 0;
    const double hz = NoteHz(midiNote);
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        phase += hz * (1 + 0.5 * Decay(t, 0.05)) / rate_;
        v[i] = static_cast<float>(Sine(phase) * Decay(t, 0.2) * gain);
    }
    Mix(v, beat, 0.25);
}

void Loop::Echo(double beats, double feedback, double mix) {
    const auto delay = static_cast<size_t>(std::nearbyint(beats * BeatSeconds() * rate_));
    if (delay == 0 || delay >= static_cast<size_t>(frames_)) {
        return;
    }
    const size_t n = left_.size();
    // Ping-pong echo, run around the loop several times so its tail crosses the seam.
    Mono wetL(n, 0.0f);
    Mono wetR(n, 0.0f);
    for (int pass = 0; pass < 6; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const size_t from = (i + n - delay) % n;
            wetL[i] = static_cast<float>(left_[from] * mix + wetR[from] * feedback);
            wetR[i] = static_cast<float>(right_[from] * mix * 0.5 + wetL[from] * feedback);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        left_[i] += wetL[i];
        right_[i] += wetR[i];
    }
}

std::vector<float> Loop::Render(double peak) const {
    std::vector<float> out(left_.size() * 2);
    float top = 0;
    for (size_t i = 0; i < left_.size(); ++i) {
        top = std::max({top, std::abs(left_[i]), std::abs(right_[i])});
    }
    const float k = top > 0 ? static_cast<float>(peak / top) : 1.0f;
    for (size_t i = 0; i < left_.size(); ++i) {
        // Soft saturation keeps the loud moments round.
        out[2 * i] = std::tanh(left_[i] * k * 1.1f) / std::tanh(1.1f);
        out[2 * i + 1] = std::tanh(right_[i] * k * 1.1f) / std::tanh(1.1f);
    }
    return out;
}

Mono Render(double seconds, int rate, double peak, const std::function<double(double)>& fn) {
    Mono v = Silence(seconds, rate);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = static_cast<float>(fn(static_cast<double>(i) / rate));
    }
    Normalize(v, peak);
    FadeEdges(v, rate, 0.002);
    return v;
}

} // namespace artgen::synth
