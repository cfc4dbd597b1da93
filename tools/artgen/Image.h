// Turning a drawn cairo surface into the exact 24-bit pixels a picture file holds, and writing it.
#pragma once

#include "Art.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // row-major, top row first

    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Flattens an ARGB32 surface. With a key, coverage under one half becomes exactly the key colour and no
// other pixel equals it; without a key, everything is composited over the matte.
Image Flatten(cairo_surface_t* surface, Key key, Rgb matte);

// 24-bit Windows BMP: bottom-up rows padded to four bytes.
std::vector<uint8_t> EncodeBmp(const Image& image);

// Writes the bytes through a temporary file beside the target, so a file is whole or absent.
void WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace artgen
