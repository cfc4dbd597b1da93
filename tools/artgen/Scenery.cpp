#include "Scenery.h"

#include <cmath>

namespace artgen::scenery {

using namespace draw;

void PlanetLimb(cairo_t* cr, Rng& rng, double cx, double cy, double r, Colour land, Colour air) {
    cairo_save(cr);
    // Atmosphere glow beyond the limb.
    cairo_pattern_t* haze = cairo_pattern_create_radial(cx, cy, r * 0.98, cx, cy, r * 1.08);
    cairo_pattern_add_color_stop_rgba(haze, 0, air.r, air.g, air.b, 0.8);
    cairo_pattern_add_color_stop_rgba(haze, 0.3, air.r, air.g, air.b, 0.3);
    cairo_pattern_add_color_stop_rgba(haze, 1, air.r, air.g, air.b, 0);
    cairo_set_source(cr, haze);
    cairo_arc(cr, cx, cy, r * 1.08, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    // The body, lit from above.
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx, cy - r, cx, cy - r * 0.55);
    cairo_pattern_add_color_stop_rgb(body, 0, land.r, land.g, land.b);
    cairo_pattern_add_color_stop_rgb(body, 1, land.r * 0.08, land.g * 0.08, land.b * 0.1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Cloud bands and surface mottling, clipped to the body.
    cairo_clip(cr);
    for (int i = 0; i < 140; ++i) {
        const double a = rng.Range(-Pi * 0.95, -Pi * 0.05);
        const double d = r * rng.Range(0.9, 1.0);
        const double x = cx + d * std::cos(a);
        const double y = cy + d * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + Pi / 2);
        cairo_scale(cr, rng.Range(20, 70), rng.Range(2, 6));
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        const double light = rng.Uniform() < 0.5 ? 1.0 : 0.0;
        cairo_set_source_rgba(cr, light, light, light, rng.Range(0.03, 0.09));
        cairo_fill(cr);
    }
    // Thin bright rim on the lit edge.
    cairo_reset_clip(cr);
    cairo_arc(cr, cx, cy, r - 0.5, -Pi, 0);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
    cairo_pattern_add_color_stop_rgba(rim, 0, air.r, air.g, air.b, 0);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(rim, 1, air.r, air.g, air.b, 0);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
}

void TitleLogo(cairo_t* cr, double x, double y, double size) {
    const std::string title = "ZENTARIS";
    cairo_save(cr);
    SelectFont(cr, size, true);
    // Wide letter spacing: draw letter by letter.
    const double spacing = size * 0.18;
    double total = 0;
    for (char ch : title) {
        total += TextWidth(cr, std::string(1, ch), size) + spacing;
    }
    total -= spacing;
    double left = x - total / 2;
    const double base = y + size * 0.716 / 2;
    Glow(cr, x, y, total * 0.55, Hex(0x3f7fd0, 0.35));
    for (char ch : title) {
        const std::string s(1, ch);
        cairo_new_path(cr);
        cairo_move_to(cr, left, base);
        cairo_text_path(cr, s.c_str());
        cairo_set_line_width(cr, size * 0.12);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0.3, 0.7, 1.0, 0.25);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* metal = cairo_pattern_create_linear(0, base - size * 0.72, 0, base);
        cairo_pattern_add_color_stop_rgb(metal, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(metal, 0.48, 0.72, 0.84, 0.95);
        cairo_pattern_add_color_stop_rgb(metal, 0.52, 0.35, 0.5, 0.7);
        cairo_pattern_add_color_stop_rgb(metal, 1, 0.75, 0.88, 1);
        cairo_set_source(cr, metal);
        cairo_fill(cr);
        cairo_pattern_destroy(metal);
        left += TextWidth(cr, s, size) + spacing;
    }
    // A rule under the title, bright in its middle.
    cairo_pattern_t* rule = cairo_pattern_create_linear(x - total * 0.6, 0, x + total * 0.6, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, 0.3, 0.7, 1, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, 0.8, 0.95, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(rule, 1, 0.3, 0.7, 1, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, x - total * 0.6, base + size * 0.22, total * 1.2, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    cairo_restore(cr);
}

void HeadingBar(cairo_t* cr, double x, double y, double w, const std::string& caption, double size) {
    const double tw = TextWidth(cr, caption, size);
    const double cx = x + w / 2;
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(palette::Edge, 0.7));
    cairo_move_to(cr, x, y + 0.5);
    cairo_line_to(cr, cx - tw / 2 - 8, y + 0.5);
    cairo_move_to(cr, cx + tw / 2 + 8, y + 0.5);
    cairo_line_to(cr, x + w, y + 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    Caption(cr, caption, cx, y, size, Hex(0xd8ecff), Hex(palette::Accent));
}

void Readout(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    RoundedRect(cr, x - 1, y - 1, w + 2, h + 2, 2.5);
    cairo_set_source_rgb(cr, 0.02, 0.03, 0.05);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 2);
    cairo_pattern_t* glass = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.63, 0.72, 0.79);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.5, 0.59, 0.67);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // Faint scan lines.
    for (double yy = y + 1.5; yy < y + h - 1; yy += 3) {
        cairo_rectangle(cr, x + 1, yy, w - 2, 1);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
}

shell::Box OnBackdrop(shell::Box box, shell::Backdrop backdrop) {
    for (const shell::BackdropFile& file : shell::BackdropFiles) {
        if (file.backdrop == backdrop) {
            return {box.x - file.x, box.y - file.y, box.width, box.height};
        }
    }
    return box;
}

void Sockets(cairo_t* cr, shell::Backdrop backdrop) {
    for (const shell::Socket& socket : shell::Sockets) {
        if (socket.backdrop == backdrop) {
            const shell::Box b = OnBackdrop(socket.Outline(), backdrop);
            Inset(cr, b.x, b.y, b.width, b.height);
        }
    }
}

} // namespace artgen::scenery
