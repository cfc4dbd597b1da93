#include "ContactSheet.h"

#include "Draw.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int CellWidth = 220;
constexpr int ThumbHeight = 170;
constexpr int LabelHeight = 30;
constexpr int Columns = 8;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

SurfacePtr ToSurface(const SheetEntry& e) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, e.image.width, e.image.height),
                 cairo_surface_destroy);
    cairo_surface_flush(s.get());
    uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const Rgb key = KeyColour(e.key);
    for (int y = 0; y < e.image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < e.image.width; ++x) {
            Rgb c = e.image.At(x, y);
            if (e.key != Key::None && c == key) {
                const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
                c = dark ? Rgb{40, 20, 48} : Rgb{70, 35, 80};
            }
            row[x] = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

} // namespace

void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::string& pngPath) {
    const int rows = std::max(1, static_cast<int>((entries.size() + Columns - 1) / Columns));
    const int cellHeight = ThumbHeight + LabelHeight;
    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Columns * CellWidth, rows * cellHeight),
                     cairo_surface_destroy);
    ContextPtr cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.16, 0.16, 0.18);
    cairo_paint(cr.get());
    for (size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        const double x0 = static_cast<double>(i % Columns) * CellWidth;
        const double y0 = static_cast<double>(i / Columns) * cellHeight;
        const double scale =
            std::min({1.0, (CellWidth - 8.0) / e.image.width, (ThumbHeight - 8.0) / e.image.height});
        const double w = e.image.width * scale;
        const double h = e.image.height * scale;
        SurfacePtr thumb = ToSurface(e);
        cairo_save(cr.get());
        cairo_translate(cr.get(), x0 + (CellWidth - w) / 2, y0 + (ThumbHeight - h) / 2);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), thumb.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
        const std::string label =
            e.name + " " + std::to_string(e.image.width) + "x" + std::to_string(e.image.height);
        double size = 10;
        while (size > 6 && draw::TextWidth(cr.get(), label, size, false) > CellWidth - 6) {
            size -= 0.5;
        }
        draw::Text(cr.get(), label, x0 + CellWidth / 2.0, y0 + ThumbHeight + 10, size, draw::Hex(0xe0e0e0),
                   draw::Align::Centre, false);
    }
    if (cairo_surface_write_to_png(sheet.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Unable to write to " + pngPath);
    }
}

} // namespace artgen
