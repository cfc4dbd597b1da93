// Music loops: menu ("intro"), campaign ("loop") and three battle tracks, 44.1 kHz stereo (the mixer's
// own format, so that loading them converts nothing), each a whole number of bars so it repeats without
// a seam.
#include "Builtin.h"
#include "Synth.h"

#include <string>
#include <vector>

namespace artgen {

namespace {

using namespace synth;
constexpr int Rate = 44100;

struct Chord {
    int root;               // bass note
    std::vector<int> tones; // pad and arpeggio notes
};

// Menu: slow and wide, the arpeggio joins halfway.
std::vector<float> Menu() {
    Loop loop(Rate, 80, 16);
    const Chord chords[] = {
        {45, {57, 60, 64, 67}}, {41, {57, 60, 65, 69}}, {48, {55, 60, 64, 67}}, {43, {55, 59, 62, 67}}};
    for (int bar = 0; bar < 16; bar += 2) {
        const Chord& c = chords[(bar / 2) % 4];
        const double beat = bar * 4;
        for (size_t i = 0; i < c.tones.size(); ++i) {
            loop.Pad(beat, 8, c.tones[i], 0.16, i % 2 == 0 ? -0.4 : 0.4);
        }
        loop.Bass(beat, 4, c.root - 12, 0.5);
        loop.Bass(beat + 4, 4, c.root - 12, 0.45);
        if (bar >= 8) {
            for (int step = 0; step < 16; ++step) {
                loop.Pluck(beat + step * 0.5, 0.5, c.tones[step % c.tones.size()] + 12, 0.16,
                           step % 2 ? 0.5 : -0.5);
            }
            loop.Kick(beat, 0.5);
            loop.Kick(beat + 4, 0.5);
        }
        loop.Bell(beat + 0.0, c.tones.back() + 12, 0.18, 0.3);
    }
    loop.Echo(0.75, 0.35, 0.4);
    return loop.Render();
}

// Campaign: calm exploring, bells over soft pads and a ticking hat.
std::vector<float> Campaign() {
    Loop loop(Rate, 70, 16);
    const Chord chords[] = {
        {38, {50, 53, 57, 64}}, {46, {50, 53, 57, 62}}, {43, {50, 53, 58, 62}}, {45, {49, 52, 57, 61}}};
    const int melody[] = {69, 72, 74, 72, 69, 67, 65, 64};
    for (int bar = 0; bar < 16; bar += 2) {
        const Chord& c = chords[(bar / 2) % 4];
        const double beat = bar * 4;
        for (size_t i = 0; i < c.tones.size(); ++i) {
            loop.Pad(beat, 8, c.tones[i], 0.14, i % 2 == 0 ? -0.5 : 0.5);
        }
        loop.Bass(beat, 6, c.root - 12, 0.4);
        loop.Bell(beat + 1, melody[(bar / 2) % 8], 0.16, -0.3);
        loop.Bell(beat + 5.5, melody[(bar / 2 + 3) % 8], 0.12, 0.3);
        for (int step = 0; step < 16; ++step) {
            loop.Hat(beat + step * 0.5, step % 4 == 2 ? 0.12 : 0.05);
        }
    }
    loop.Echo(1.5, 0.4, 0.45);
    return loop.Render();
}

struct BattleStyle {
    double bpm;
    std::vector<Chord> chords;
    bool halfTime;
    bool syncopated;
};

// Battle: driving bass and drums under a fast arpeggio.
std::vector<float> Battle(const BattleStyle& s) {
    const int bars = 24;
    Loop loop(Rate, s.bpm, bars);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = s.chords[(bar / 2) % s.chords.size()];
        const double beat = bar * 4;
        if (bar % 2 == 0) {
            for (size_t i = 0; i < c.tones.size(); ++i) {
                loop.Pad(beat, 8, c.tones[i], 0.1, i % 2 == 0 ? -0.6 : 0.6);
            }
        }
        for (int step = 0; step < 8; ++step) {
            const bool accent = s.syncopated ? (step == 0 || step == 3 || step == 6) : true;
            const int octave = s.syncopated && step % 3 == 2 ? 12 : 0;
            if (accent || step % 2 == 0) {
                loop.Bass(beat + step * 0.5, 0.5, c.root - 12 + octave, accent ? 0.55 : 0.35);
            }
        }
        for (int step = 0; step < 16; ++step) {
            const int tone = c.tones[(step * 3 + bar) % c.tones.size()] + 12 + (step % 8 == 7 ? 12 : 0);
            loop.Pluck(beat + step * 0.25, 0.25, tone, bar >= 8 ? 0.14 : 0.08, step % 2 ? 0.4 : -0.4);
        }
        if (s.halfTime) {
            loop.Kick(beat, 0.9);
            loop.Kick(beat + 1.5, 0.6);
            loop.Snare(beat + 2, 0.7);
            if (bar % 4 == 3) {
                loop.Tom(beat + 3, 45, 0.5);
                loop.Tom(beat + 3.25, 43, 0.5);
                loop.Tom(beat + 3.5, 40, 0.55);
                loop.Tom(beat + 3.75, 38, 0.6);
            }
        } else {
            for (int k = 0; k < 4; ++k) {
                loop.Kick(beat + k, 0.85);
            }
            loop.Snare(beat + 1, 0.6);
            loop.Snare(beat + 3, 0.6);
        }
        for (int step = 0; step < 8; ++step) {
            loop.Hat(beat + step * 0.5, step % 2 ? 0.14 : 0.08, step == 7 && bar % 4 == 3);
        }
    }
    loop.Echo(0.75, 0.25, 0.25);
    return loop.Render();
}

void AddTrack(Registry& reg, const std::string& name, std::function<std::vector<float>()> make) {
    reg.AddSound("sounds/music/" + name + ".wav", Rate, 2, [make](SoundContext&) { return make(); });
}

} // namespace

void RegisterMusic(Registry& reg) {
    AddTrack(reg, "intro", Menu);
    AddTrack(reg, "loop", Campaign);
    AddTrack(reg, "battle1", [] {
        return Battle(
            {132,
             {{40, {52, 55, 59, 64}}, {36, {52, 55, 60, 64}}, {38, {50, 54, 57, 62}}, {35, {51, 54, 59, 63}}},
             false,
             false});
    });
    AddTrack(reg, "battle2", [] {
        return Battle(
            {140,
             {{38, {50, 53, 57, 62}}, {34, {50, 53, 58, 62}}, {36, {52, 55, 60, 64}}, {33, {52, 57, 60, 64}}},
             true,
             false});
    });
    AddTrack(reg, "battle3", [] {
        return Battle(
            {124,
             {{36, {51, 55, 60, 63}}, {32, {51, 56, 60, 63}}, {39, {51, 55, 58, 63}}, {34, {50, 53, 58, 62}}},
             false,
             true});
    });
}

} // namespace artgen
