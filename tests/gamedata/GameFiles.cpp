#include "GameFiles.h"

#include "common/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zt::gamedata {
namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

std::optional<Bitmap> ReadBitmap(const std::filesystem::path& file, std::string& error) {
    const std::vector<uint8_t> b = ReadAll(file);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        error = "not a bitmap";
        return std::nullopt;
    }
    const uint32_t offset = U32(b, 10);
    const uint32_t header = U32(b, 14);
    const auto width = static_cast<int32_t>(U32(b, 18));
    const auto rawHeight = static_cast<int32_t>(U32(b, 22));
    if (header < 40 || U16(b, 26) != 1) {
        error = "bad bitmap header";
        return std::nullopt;
    }
    if (U16(b, 28) != 24 || U32(b, 30) != 0) {
        error = "not 24-bit uncompressed";
        return std::nullopt;
    }
    if (width <= 0 || rawHeight == 0 || width > 10000 || rawHeight > 10000 || rawHeight < -10000) {
        error = "bad bitmap size";
        return std::nullopt;
    }
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    if (offset < 54 || b.size() < offset + stride * height) {
        error = "bitmap data cut short";
        return std::nullopt;
    }
    Bitmap bmp{width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const size_t row = offset + stride * (rawHeight > 0 ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            bmp.pixels[static_cast<size_t>(y) * width + x] = Pixel{b[at + 2], b[at + 1], b[at]};
        }
    }
    return bmp;
}

std::optional<Wave> ReadWave(const std::filesystem::path& file, std::string& error) {
    const std::vector<uint8_t> b = ReadAll(file);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Wave wave;
    bool format = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) {
            error = "chunk \"" + id + "\" cut short";
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            if (U16(b, at + 8) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            wave.channels = U16(b, at + 10);
            wave.sampleRate = static_cast<int>(U32(b, at + 12));
            wave.bitsPerSample = U16(b, at + 22);
            if (U16(b, at + 20) != wave.channels * wave.bitsPerSample / 8) {
                error = "block size does not match the format";
                return std::nullopt;
            }
            format = true;
        } else if (id == "data") {
            wave.dataBytes = size;
            data = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!format || !data) {
        error = "format or data chunk missing";
        return std::nullopt;
    }
    return wave;
}

std::filesystem::path GameDir() {
    return ZT_GAME_DIR;
}

std::optional<std::filesystem::path> Find(std::string_view relative) {
    auto path = Paths::Resolve(GameDir(), relative);
    if (!path || !std::filesystem::is_regular_file(*path)) {
        return std::nullopt;
    }
    return path;
}

IniFile Load(std::string_view relative) {
    const auto path = Find(relative);
    EXPECT_TRUE(path) << "missing " << relative;
    return path ? IniFile(*path) : IniFile();
}

} // namespace zt::gamedata
