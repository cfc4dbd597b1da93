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
            // Premultiplied, so a pixel left partly clear is its colour over black: the near-black test
            // below then keeps it off the key.
            const uint32_t p = row[x];
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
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
