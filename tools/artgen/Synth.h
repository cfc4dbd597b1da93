// Sound synthesis helpers: oscillators, noise, envelopes, filters and a small loop sequencer.
#pragma once

#include "Art.h"

#include <functional>
#include <vector>

namespace artgen::synth {

inline constexpr double TwoPi = 6.283185307179586;
using Mono = std::vector<float>;

// Oscillators over a phase in cycles.
double Sine(double phase);
double Triangle(double phase);
double Saw(double phase);
double Square(double phase, double duty = 0.5);
double NoteHz(double midiNote); // 69 is A 440 Hz

// Exponential decay with the time constant tau, in seconds.
double Decay(double t, double tau);

struct Adsr {
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;
    // Level at t seconds after the start of a note held for `held` seconds.
    double At(double t, double held) const;
};

// RBJ biquad.
class Biquad {
public:
    static Biquad LowPass(double rate, double hz, double q = 0.707);
    static Biquad HighPass(double rate, double hz, double q = 0.707);
    static Biquad BandPass(double rate, double hz, double q = 1.0);
    float Process(float x);
    // Moves the corner while running (for sweeps); keeps the state.
    void SetLowPass(double rate, double hz, double q = 0.707);
    void SetBandPass(double rate, double hz, double q = 1.0);

private:
    // kind 0 low pass, 1 high pass, 2 band pass; the coefficients normalised by a0.
    void SetResponse(int kind, double rate, double hz, double q);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Mono Silence(double seconds, int rate);
void Normalize(Mono& samples, double peak);
// Short fades at both ends so one-shots start and stop without a click.
void FadeEdges(Mono& samples, int rate, double seconds);
// Fills `seconds` of samples from a function of time; normalises and fades the ends by 2 ms.
Mono Render(double seconds, int rate, double peak, const std::function<double(double)>& fn);
std::vector<float> ToStereo(const Mono& mono);

// A loop of whole bars; notes and echoes that run past the end wrap to the start, so the loop is seamless.
class Loop {
public:
    Loop(int rate, double bpm, int bars, int beatsPerBar = 4);

    int Frames() const { return frames_; }
    double BeatSeconds() const { return 60.0 / bpm_; }

    // Voices. `beat` counts from the loop's start; pan -1 left .. 1 right.
    void Pad(double beat, double beats, double midiNote, double gain, double pan = 0);
    void Bass(double beat, double beats, double midiNote, double gain);
    void Pluck(double beat, double beats, double midiNote, double gain, double pan = 0);
    void Bell(double beat, double midiNote, double gain, double pan = 0);
    void Kick(double beat, double gain);
    void Snare(double beat, double gain);
    void Hat(double beat, double gain, bool open = false);
    void Tom(double beat, double midiNote, double gain);

    // A feedback echo over the whole loop, run around it until the tail has settled.
    void Echo(double beats, double feedback, double mix);

    // Interleaved stereo.
    std::vector<float> Render(double peak = 0.85) const;

private:
    void Mix(const Mono& voice, double startBeat, double pan);

    int rate_;
    double bpm_;
    int frames_;
    uint64_t seed_ = 1;
    Mono left_;
    Mono right_;
};

} // namespace artgen::synth
