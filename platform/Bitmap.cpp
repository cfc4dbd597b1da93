#include "platform/Bitmap.h"

#include "platform/FileBytes.h"

#include "common/Error.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace zt {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A missing byte reads as 0, as it does for SDL's decoder at the end of the data.
uint32_t ReadUnsigned(std::span<const uint8_t> data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        const size_t byte = at + static_cast<size_t>(i);
        value = (value << 8) | (byte < data.size() ? data[byte] : 0U);
    }
    return value;
}

// What the header claims, read as SDL's decoder reads it: the old 12-byte header has unsigned 16-bit
// dimensions, every later one signed 32-bit; a negative height means rows top first.
struct HeaderClaim {
    int64_t width = 0;
    int64_t height = 0;
    int64_t bitsPerPixel = 0;
    bool runLength = false; // RLE8 or RLE4, which can be far smaller than the picture
};

HeaderClaim ReadClaim(std::span<const uint8_t> data) {
    constexpr uint32_t kRle8 = 1;
    constexpr uint32_t kRle4 = 2;
    HeaderClaim claim;
    if (ReadUnsigned(data, 14, 4) == 12) {
        claim.width = ReadUnsigned(data, 18, 2);
        claim.height = ReadUnsigned(data, 20, 2);
        claim.bitsPerPixel = ReadUnsigned(data, 24, 2);
        return claim;
    }
    claim.width = static_cast<int32_t>(ReadUnsigned(data, 18, 4));
    claim.height = static_cast<int32_t>(ReadUnsigned(data, 22, 4));
    claim.bitsPerPixel = ReadUnsigned(data, 28, 2);
    const uint32_t compression = ReadUnsigned(data, 30, 4);
    claim.runLength = compression == kRle8 || compression == kRle4;
    return claim;
}

// A header may claim any size; refuse what no picture of the game comes near, and rows the data cannot
// hold, before SDL allocates (and clears) the picture only to find the data too short.
bool PlausibleSize(std::span<const uint8_t> data) {
    constexpr int64_t kMaxPixels = int64_t{1} << 26;
    const HeaderClaim claim = ReadClaim(data);
    const int64_t w = claim.width < 0 ? -claim.width : claim.width;
    const int64_t h = claim.height < 0 ? -claim.height : claim.height;
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) {
        return false;
    }
    if (claim.runLength) {
        return true;
    }
    // Rows are padded to four bytes; the last one's padding may be missing.
    const int64_t rowBytes = (w * claim.bitsPerPixel + 7) / 8;
    const int64_t stride = (w * claim.bitsPerPixel + 31) / 32 * 4;
    return (h - 1) * stride + rowBytes <= static_cast<int64_t>(data.size());
}

} // namespace

Surface Bitmap::Load(const std::filesystem::path& file) {
    const auto cannotOpen = [&] { return Error(FormatMessage(CannotOpenFile, file.string())); };
    std::error_code ec;
    // Only a plain file: a folder opens as a stream on Linux and fails on reading with the library's
    // own text, opening a named pipe waits for ever and a device can read without end.
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw cannotOpen();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw cannotOpen();
    }
    std::vector<uint8_t> data;
    if (!ReadAllBytes(in, data)) {
        throw cannotOpen();
    }
    return LoadFromMemory(data);
}

Surface Bitmap::LoadFromMemory(std::span<const uint8_t> data) {
    const auto invalid = [] { return Error("Bitmap image is not valid"); };
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M' || !PlausibleSize(data)) {
        throw invalid();
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (stream == nullptr) {
        throw invalid();
    }
    SdlSurface loaded(SDL_LoadBMP_RW(stream, 1));
    if (!loaded) {
        throw invalid();
    }
    if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && loaded->w > 0 && loaded->h > 0) {
        // Straight into the picture's own pixels: one conversion, no second copy of the picture.
        Surface image(loaded->w, loaded->h);
        if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                              SDL_PIXELFORMAT_RGB888, image.Pixels(), loaded->w * 4) != 0) {
            throw invalid();
        }
        uint32_t* pixels = image.Pixels();
        for (size_t i = 0, n = static_cast<size_t>(image.Width()) * image.Height(); i < n; ++i) {
            pixels[i] &= 0x00FFFFFF;
        }
        return image;
    }
    SdlSurface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
    if (!converted || converted->w <= 0 || converted->h <= 0) {
        throw invalid();
    }
    Surface image(converted->w, converted->h);
    SDL_LockSurface(converted.get());
    for (int y = 0; y < image.Height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                            static_cast<size_t>(y) * converted->pitch);
        uint32_t* out = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            out[x] = row[x] & 0x00FFFFFF;
        }
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

std::vector<uint8_t> Bitmap::Encode(const Surface& surface) {
    const uint32_t rowBytes = (static_cast<uint32_t>(surface.Width()) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(surface.Height());
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, 54 + imageBytes, 4); // file size
    PutLittleEndian(out, 0, 4);               // reserved
    PutLittleEndian(out, 54, 4);              // offset of the pixels
    PutLittleEndian(out, 40, 4);              // BITMAPINFOHEADER
    PutLittleEndian(out, static_cast<uint32_t>(surface.Width()), 4);
    PutLittleEndian(out, static_cast<uint32_t>(surface.Height()), 4); // positive: bottom row first
    PutLittleEndian(out, 1, 2);                                       // planes
    PutLittleEndian(out, 24, 2);                                      // bits per pixel
    PutLittleEndian(out, 0, 4);                                       // no compression
    PutLittleEndian(out, imageBytes, 4);
    PutLittleEndian(out, 2835, 4); // 72 dpi
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4); // colours used
    PutLittleEndian(out, 0, 4); // important colours
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            out.push_back(static_cast<uint8_t>(row[x]));       // blue
            out.push_back(static_cast<uint8_t>(row[x] >> 8));  // green
            out.push_back(static_cast<uint8_t>(row[x] >> 16)); // red
        }
        out.resize(out.size() + (rowBytes - static_cast<uint32_t>(surface.Width()) * 3), 0);
    }
    return out;
}

void Bitmap::Save(const Surface& surface, const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = Encode(surface);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const auto fail = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Error(FormatMessage("Unable to write to %s", file.string()));
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw fail();
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            throw fail();
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        throw fail();
    }
}

} // namespace zt
