// Reading the game folder's files the way the data-set test needs: pictures and sounds by their
// headers (no SDL here), data files through the case-blind path resolver.
#pragma once

#include "common/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zt::gamedata {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Pixel&) const = default;
};

inline void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

// A 24-bit uncompressed Windows bitmap, rows kept top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The bitmap, or an empty optional with the reason in error.
std::optional<Bitmap> ReadBitmap(const std::filesystem::path& file, std::string& error);

struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
};

// A RIFF WAVE file with a PCM format chunk and a data chunk, or an empty optional with the reason.
std::optional<Wave> ReadWave(const std::filesystem::path& file, std::string& error);

// The game folder the build wrote.
std::filesystem::path GameDir();

// A file named the way data files name them ("data\ships.kvl", any case), if it exists.
std::optional<std::filesystem::path> Find(std::string_view relative);

// A data file of the game folder; fails the calling test when it is missing.
IniFile Load(std::string_view relative);

} // namespace zt::gamedata
