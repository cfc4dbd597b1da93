#pragma once

#include "platform/Surface.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zt {

// Windows bitmaps (".img", ".bmp", screenshots).
class Bitmap {
public:
    // Any bit depth SDL reads (1, 4, 8, 16, 24, 32 bits, RLE) into 0x00RRGGBB pixels. A file that cannot
    // be opened raises zt::Error("Cannot open file <path>"); one that is not a valid bitmap raises
    // zt::Error("Bitmap image is not valid").
    static Surface Load(const std::filesystem::path& file);
    static Surface LoadFromMemory(std::span<const uint8_t> data);

    // Writes a 24-bit bitmap through a temporary file beside it, so the file is written whole or not at
    // all; raises zt::Error("Unable to write to <path>").
    static void Save(const Surface& surface, const std::filesystem::path& file);

    // The bytes Save would write.
    static std::vector<uint8_t> Encode(const Surface& surface);
};

} // namespace zt
