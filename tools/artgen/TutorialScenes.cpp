#include "TutorialScenes.h"

#include "TutorialEconomyArt.h"

#include <algorithm>
#include <cmath>

namespace artgen::tutorial {

using draw::Colour;
using draw::Hex;
using draw::Pi;
using draw::SetColour;

void Ship(cairo_t* cr, Rng& rng, std::string_view file, double x, double y, double length, double heading) {
    const int side = std::max(8, static_cast<int>(length));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, heading);
    cairo_translate(cr, -side / 2.0, -side / 2.0);
    PictureContext inner{side, side, rng};
    DrawShipDesign(file, cr, inner);
    cairo_restore(cr);
}

void Trail(cairo_t* cr, double x, double y, double length, double heading, Colour c) {
    const double dx = -std::sin(heading), dy = std::cos(heading);
    const double x0 = x + dx * length * 0.45, y0 = y + dy * length * 0.45;
    const double x1 = x + dx * length * 1.6, y1 = y + dy * length * 1.6;
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, std::max(1.5, length * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void Blast(cairo_t* cr, Rng& rng, double x, double y, double r) {
    draw::Glow(cr, x, y, r * 2.2, Hex(0xff7a20, 0.6));
    for (int i = 0; i < 9; ++i) {
        const double a = rng.Range(0, 2 * Pi), d = rng.Range(0, r * 0.5);
        const double px = x + std::cos(a) * d, py = y + std::sin(a) * d, pr = r * rng.Range(0.35, 0.6);
        cairo_pattern_t* p = cairo_pattern_create_radial(px, py, 0, px, py, pr);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.55, 0.12, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.1, 0.02, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, px, py, pr, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    for (int i = 0; i < 14; ++i) {
        const double a = rng.Range(0, 2 * Pi), d0 = r * 0.6, d1 = r * rng.Range(1.1, 2);
        cairo_move_to(cr, x + std::cos(a) * d0, y + std::sin(a) * d0);
        cairo_line_to(cr, x + std::cos(a) * d1, y + std::sin(a) * d1);
    }
    SetColour(cr, Hex(0xffd080, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    draw::Glow(cr, x, y, r * 0.6, Hex(0xffffff, 0.9));
}

void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, Colour c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, Colour{c.r, c.g, c.b, 0.35});
    cairo_set_line_width(cr, width * 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

void Wormhole(cairo_t* cr, Rng& rng, double x, double y, double r, Colour c) {
    draw::Glow(cr, x, y, r * 1.8, Colour{c.r, c.g, c.b, 0.5});
    for (int i = 0; i < 7; ++i) {
        const double k = 1 - i / 7.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.5 + rng.Range(0, 0.3));
        cairo_scale(cr, r * k, r * k * 0.42);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0.3, 2 * Pi - 0.6);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.6);
        SetColour(cr, Colour{std::min(1.0, c.r + 0.3 * (1 - k)), std::min(1.0, c.g + 0.3 * (1 - k)),
                             std::min(1.0, c.b + 0.3 * (1 - k)), 0.4 + 0.5 * (1 - k)});
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, r * 0.16, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.04);
    cairo_fill(cr);
}

void Rock(cairo_t* cr, Rng& rng, double x, double y, double r) {
    cairo_new_path(cr);
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * Pi / n, d = r * rng.Range(0.7, 1.1);
        if (i == 0) {
            cairo_move_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
        } else {
            cairo_line_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
        }
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.5, 0.46);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.1, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void World(cairo_t* cr, PictureContext& ctx, double x, double y, double r, planets::Surface surface,
           uint32_t seed, bool clouds) {
    planets::DrawPlanet(cr, ctx.width, ctx.height, x, y, r, planets::PlanetLook{surface, seed, 0, clouds});
}

void Space(cairo_t* cr, PictureContext& ctx, uint32_t a, uint32_t b, int stars) {
    draw::SpaceBackground(cr, ctx, {3, stars, Hex(a), Hex(b), 0.9});
}

} // namespace artgen::tutorial
