#include "TutorialArt.h"

#include <cstdint>

namespace artgen {

void RegisterTutorialArt(Registry& reg) {
    tutorial::RegisterPortraits(reg);
    tutorial::RegisterEvents(reg);
    tutorial::RegisterDatabase(reg);
}

namespace tutorial {

void KeepOffKeys(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Premultiplied: an opaque pixel over the darkest matte is its own colour plus that matte.
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            auto channel = [&](int shift) {
                const uint32_t c = (p >> shift) & 0xff;
                return c + (255 - a) * 2 / 255;
            };
            uint32_t r = channel(16), g = channel(8), b = channel(0);
            r = r > 255 ? 255 : r;
            g = g > 255 ? 255 : g;
            b = b > 255 ? 255 : b;
            if (r == 0 && g == 0 && b == 0) {
                r = g = b = 1;
            } else if (r == 0 && g == 255 && b == 255) {
                g = b = 254;
            }
            row[x] = 0xff000000u | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(target);
}

} // namespace tutorial
} // namespace artgen
