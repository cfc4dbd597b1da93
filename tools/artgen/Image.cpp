#include "Image.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

uint8_t Composite(uint8_t premultiplied, uint8_t alpha, uint8_t matte) {
    return static_cast<uint8_t>(premultiplied + (matte * (255 - alpha) + 127) / 255);
}

// The content nearest to the key that the blitter still draws.
Rgb AwayFromKey(Rgb c, Key key) {
    if (key == Key::None || !(c == KeyColour(key))) {
        return c;
    }
    return key == Key::Black ? Rgb{1, 1, 1} : key == Key::Red ? Rgb{254, 0, 0} : Rgb{0, 254, 254};
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

} // namespace

Image Flatten(cairo_surface_t* surface, Key key, Rgb matte) {
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        throw std::runtime_error("picture surface is not ARGB32");
    }
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const Rgb keyColour = KeyColour(key);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = row[x];
            const auto a = static_cast<uint8_t>(p >> 24);
            Rgb c;
            if (key != Key::None && a < 128) {
                c = keyColour;
            } else {
                c = AwayFromKey(Rgb{Composite(static_cast<uint8_t>(p >> 16), a, matte.r),
                                    Composite(static_cast<uint8_t>(p >> 8), a, matte.g),
                                    Composite(static_cast<uint8_t>(p), a, matte.b)},
                                key);
            }
            image.pixels[static_cast<size_t>(y) * image.width + x] = c;
        }
    }
    return image;
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
    const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.height);
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + dataBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe(out, headerBytes + dataBytes, 4);
    PutLe(out, 0, 4);
    PutLe(out, headerBytes, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<uint32_t>(image.width), 4);
    PutLe(out, static_cast<uint32_t>(image.height), 4);
    PutLe(out, 1, 2);  // planes
    PutLe(out, 24, 2); // bits per pixel
    PutLe(out, 0, 4);  // no compression
    PutLe(out, dataBytes, 4);
    PutLe(out, 2835, 4); // 72 dpi
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.At(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(image.width) * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

void WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            throw std::runtime_error("Unable to write to " + temp.string());
        }
    }
    std::filesystem::rename(temp, target);
}

} // namespace artgen
