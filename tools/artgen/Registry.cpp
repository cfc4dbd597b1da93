#include "Art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

namespace artgen {

Rng::Rng(uint64_t seed) : state_(0), inc_((seed << 1u) | 1u) {
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

Rng Rng::ForName(const std::string& name) {
    uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a, fixed across builds
    for (unsigned char c : name) {
        hash = (hash ^ c) * 0x100000001b3ULL;
    }
    return Rng(hash);
}

uint32_t Rng::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Rng::Uniform() {
    return Next() / 4294967296.0;
}

double Rng::Range(double lo, double hi) {
    return lo + (hi - lo) * Uniform();
}

int Rng::Int(int n) {
    return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n));
}

double Rng::Gauss() {
    const double u = 1.0 - Uniform();
    const double v = Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

void Registry::AddPicture(std::string path, int width, int height, Key key, DrawFn draw) {
    Picture picture;
    picture.path = std::move(path);
    picture.width = width;
    picture.height = height;
    picture.key = key;
    picture.draw = std::move(draw);
    pictures_.push_back(std::move(picture));
}

void Registry::AddPicture(Picture picture) {
    pictures_.push_back(std::move(picture));
}

void Registry::AddSound(std::string path, int sampleRate, int channels, SynthFn synth) {
    sounds_.push_back(Sound{std::move(path), sampleRate, channels, std::move(synth)});
}

void Registry::AddFolder(std::string path) {
    folders_.push_back(std::move(path));
}

void Registry::Validate() const {
    std::set<std::string> seen;
    auto claim = [&seen](const std::string& path) {
        if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
            throw std::runtime_error("bad output path '" + path + "'");
        }
        // The game finds files without regard to case, so names that differ only in case are one file.
        std::string folded = path;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!seen.insert(folded).second) {
            throw std::runtime_error("two entries write '" + path + "'");
        }
    };
    for (const Picture& p : pictures_) {
        claim(p.path);
        if (p.width <= 0 || p.height <= 0 || !p.draw) {
            throw std::runtime_error("picture '" + p.path + "' has no size or no drawing");
        }
    }
    for (const Sound& s : sounds_) {
        claim(s.path);
        if (s.sampleRate <= 0 || s.channels < 1 || s.channels > 2 || !s.synth) {
            throw std::runtime_error("sound '" + s.path + "' has a bad format or no synth");
        }
    }
}

} // namespace artgen
