// The generator's API: every module registers its pictures and sounds here.
//
// Path convention (relative to the game folder, "/" separators, lower case):
//   graphics/...          pictures, extension ".img" (24-bit Windows BMP)
//   graphics/builtin/<list>/<name>.img
//                         the pictures the main form carries in its four picture lists; <list> is the
//                         list's name in lower case ("dximagelistmain", "dximagelistdf", "dximagelistm",
//                         "dximagelistmg"), <name> the picture's name as the game looks it up (Builtin.h)
//   sounds/snapshot.wav   the sound the main form carries (not in sounds/sounds.kvl)
//   sounds/...            sounds, extension ".wav" (RIFF PCM 16-bit, 44.1 kHz stereo: the mixer's format)
//   sounds/music/...      music loops (44.1 kHz stereo)
//
// A module is one function `void RegisterXxx(Registry&)`, declared below and called from Main.cpp's
// list; a module may be split over several files (Ships.cpp calling helpers in ShipsHulls.cpp ...), the
// build globs every .cpp here. Draw and synth functions run on worker threads: they may only touch their
// own arguments (capture by value). Each file gets its own Rng seeded from its path, so output is stable.
// Drawing helpers for the shared look are in Draw.h, sound helpers in Synth.h. The shell screens' button
// boxes, which are also where clicks hit, are in ShellLayout.h: the button pictures take their sizes from
// it and the backgrounds draw their sockets around its boxes.
//
// Build: the ALL target runs `artgen --out build/game --manifest build/artgen-manifest.txt` whenever
// the tool changes; `cmake --build build --target contact_sheet` writes build/contact-sheet.png, and
// `artgen --contact-sheet out.png --only graphics/ships/` shows a subset. The manifest lists one line per
// file: "picture <path> <width> <height> <black|red|cyan|none>", "sound <path> <rate> <channels>",
// "folder <path>"; CMake's ZT_ARTGEN_MANIFEST names it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Small deterministic generator (PCG32), seeded per file so the output never depends on thread order.
class Rng {
public:
    explicit Rng(uint64_t seed);
    static Rng ForName(const std::string& name);
    uint32_t Next();
    double Uniform();                   // [0, 1)
    double Range(double lo, double hi); // [lo, hi)
    int Int(int n);                     // 0 .. n-1, 0 for n <= 0
    double Gauss();                     // mean 0, deviation 1

private:
    uint64_t state_;
    uint64_t inc_;
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour a picture's blitter treats as transparent.
enum class Key { None, Black, Red, Cyan };

inline Rgb KeyColour(Key key) {
    return key == Key::Red ? Rgb{255, 0, 0} : key == Key::Cyan ? Rgb{0, 255, 255} : Rgb{0, 0, 0};
}

struct PictureContext {
    int width;
    int height;
    Rng& rng;
};

// Draws on a transparent ARGB surface of the picture's size. Where the result is keyed, coverage under
// one half becomes the key colour; everything else is composited over `matte`.
using DrawFn = std::function<void(cairo_t*, PictureContext&)>;

struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
    Key key = Key::None;
    DrawFn draw;
    Rgb matte{6, 8, 14};
};

struct SoundContext {
    int sampleRate;
    int channels;
    Rng& rng;
};

// Returns interleaved samples in [-1, 1]; the writer clips and converts them to 16 bits.
using SynthFn = std::function<std::vector<float>(SoundContext&)>;

struct Sound {
    std::string path;
    int sampleRate = 44100;
    int channels = 1;
    SynthFn synth;
};

class Registry {
public:
    void AddPicture(std::string path, int width, int height, Key key, DrawFn draw);
    void AddPicture(Picture picture);
    void AddSound(std::string path, int sampleRate, int channels, SynthFn synth);
    // A folder the game writes into; created empty if missing.
    void AddFolder(std::string path);

    const std::vector<Picture>& Pictures() const { return pictures_; }
    const std::vector<Sound>& Sounds() const { return sounds_; }
    const std::vector<std::string>& Folders() const { return folders_; }

    // Throws if two entries share a path or a picture has no size.
    void Validate() const;

private:
    std::vector<Picture> pictures_;
    std::vector<Sound> sounds_;
    std::vector<std::string> folders_;
};

// The modules, in the order Main.cpp calls them.
void RegisterBuiltinLists(Registry&);    // the main form's four picture lists and its sound
void RegisterShellScreens(Registry&);    // intro, menu, credits, options, selector, dogfight set-up
void RegisterSounds(Registry&);          // effects and music
void RegisterShips(Registry&);           // data: ship sprites
void RegisterRaces(Registry&);           // data: race logos and portraits
void RegisterPlanets(Registry&);         // data: planets, planet sheet
void RegisterBattle(Registry&);          // data: battle backgrounds, stars, asteroids, icons, animations
void RegisterCampaignScreens(Registry&); // the star map, the side panel and the campaign's windows
void RegisterTutorialArt(Registry&);     // the tutorial campaign's portraits, schematics and pictures

} // namespace artgen
