// Small drawing kit for top-down hulls: mirrored outlines, lit fills, panel lines, cockpits, engines,
// the races' palettes, and the table row every ship file registers its classes' pictures from.
// Shapes are given in design units: the hull spans 200 units of the picture's height (the picture itself
// a little more, see DesignMargin) with the origin at its centre, nose up (negative y).
#pragma once

#include "Art.h"
#include "Draw.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace artgen::ships {

using draw::Colour;
using draw::Pi;
using Pt = std::pair<double, double>;

// The races' palettes, shared by every file that draws their ships.
// Terran Frontier Guard.
inline const Colour GuardHull = draw::Hex(0x7b8ca3);
inline const Colour GuardDark = draw::Hex(0x4a5566);
inline const Colour GuardMark = draw::Hex(0xff8a2a);
inline const Colour GuardGlass = draw::Hex(0x3fb8ff);
inline const Colour GuardFlame = draw::Hex(0xffa640);
// Sentinel Exploration Service.
inline const Colour ServiceHull = draw::Hex(0xdde5ec);
inline const Colour ServiceTrim = draw::Hex(0x22b8ac);
inline const Colour ServiceGlass = draw::Hex(0xe8b440);
inline const Colour ServiceFlame = draw::Hex(0x60e8ff);
// Vorrakai Brood.
inline const Colour BroodSkin = draw::Hex(0x4f8c38);
inline const Colour BroodDark = draw::Hex(0x2d5224);
inline const Colour BroodVein = draw::Hex(0xa040c0);
inline const Colour BroodEye = draw::Hex(0xf0e040);
// Kethari Lattice.
inline const Colour CrystalA = draw::Hex(0x5fd0f0);
inline const Colour CrystalB = draw::Hex(0x9468f0);
// Drennic Combine.
inline const Colour RustHull = draw::Hex(0xa06a3c);
inline const Colour RustDark = draw::Hex(0x5e4030);
inline const Colour Hazard = draw::Hex(0xf0c020);
inline const Colour RustFlame = draw::Hex(0xff7020);
// Aurex Collective.
inline const Colour AurexHull = draw::Hex(0x474a55);
inline const Colour AurexRed = draw::Hex(0xff2a26);

// Design units reach a little past the 200 of the picture's height: engine glows, edge strokes and the
// firing picture's flashes drawn out to the rim stay whole instead of ending in a straight cut.
inline constexpr double DesignMargin = 0.9;

// Sets up design units on the picture; returns the size of one pixel in units.
inline double DesignSpace(cairo_t* cr, const PictureContext& ctx) {
    const double scale = ctx.height / 200.0 * DesignMargin;
    cairo_translate(cr, ctx.width / 2.0, ctx.height / 2.0);
    cairo_scale(cr, scale, scale);
    return 1.0 / scale;
}

// Width of the picture in design units.
inline double DesignWidth(const PictureContext& ctx) {
    return 200.0 * ctx.width / ctx.height / DesignMargin;
}

inline void Poly(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, pts[i].first, pts[i].second);
        } else {
            cairo_line_to(cr, pts[i].first, pts[i].second);
        }
    }
    cairo_close_path(cr);
}

// The right half from nose to tail (x >= 0); the left half is its mirror image.
inline void MirrorPoly(cairo_t* cr, const std::vector<Pt>& right) {
    std::vector<Pt> all(right);
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (it->first != 0.0) {
            all.emplace_back(-it->first, it->second);
        }
    }
    Poly(cr, all);
}

// Fills the current path lit from the upper left: a cross gradient for the rounded look and a
// darker tail; then strokes it with a darker edge line. Keeps nothing of the path.
inline void LitFill(cairo_t* cr, Colour base, double halfWidth, double edgeWidth = 2.0, double top = -100,
                    double bottom = 100) {
    cairo_pattern_t* across = cairo_pattern_create_linear(-halfWidth, 0, halfWidth, 0);
    cairo_pattern_add_color_stop_rgb(across, 0, base.r * 0.45, base.g * 0.45, base.b * 0.45);
    cairo_pattern_add_color_stop_rgb(across, 0.38, std::min(1.0, base.r * 1.25 + 0.08),
                                     std::min(1.0, base.g * 1.25 + 0.08),
                                     std::min(1.0, base.b * 1.25 + 0.08));
    cairo_pattern_add_color_stop_rgb(across, 0.62, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(across, 1, base.r * 0.35, base.g * 0.35, base.b * 0.35);
    cairo_set_source(cr, across);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(across);
    cairo_pattern_t* down = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(down, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(down, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(down, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, down);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(down);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, edgeWidth);
    cairo_set_source_rgba(cr, base.r * 0.25, base.g * 0.25, base.b * 0.25, 1);
    cairo_stroke(cr);
}

// A thin bright line along an edge (the light catches it).
inline void Highlight(cairo_t* cr, std::initializer_list<Pt> pts, Colour c, double width) {
    cairo_new_path(cr);
    bool first = true;
    for (const Pt& p : pts) {
        if (first) {
            cairo_move_to(cr, p.first, p.second);
            first = false;
        } else {
            cairo_line_to(cr, p.first, p.second);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    draw::SetColour(cr, c);
    cairo_stroke(cr);
}

// The same line on both sides of the centre line.
inline void MirrorLine(cairo_t* cr, std::initializer_list<Pt> pts, Colour c, double width) {
    std::vector<Pt> left;
    for (const Pt& p : pts) {
        left.emplace_back(-p.first, p.second);
    }
    Highlight(cr, pts, c, width);
    cairo_new_path(cr);
    for (size_t i = 0; i < left.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, left[i].first, left[i].second);
        } else {
            cairo_line_to(cr, left[i].first, left[i].second);
        }
    }
    cairo_stroke(cr);
}

// A glass canopy: dark rim, tinted glass, a bright reflection at the top left.
inline void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry, Colour glass) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry));
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, glass.r + 0.6), std::min(1.0, glass.g + 0.6),
                                     std::min(1.0, glass.b + 0.6));
    cairo_pattern_add_color_stop_rgb(p, 0.35, glass.r, glass.g, glass.b);
    cairo_pattern_add_color_stop_rgb(p, 1, glass.r * 0.2, glass.g * 0.2, glass.b * 0.25);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.07, 0.9);
    cairo_stroke(cr);
}

// An engine nozzle seen from above with its exhaust glow below it (toward the tail).
inline void Engine(cairo_t* cr, double cx, double cy, double w, Colour flame) {
    cairo_rectangle(cr, cx - w / 2, cy - w * 0.35, w, w * 0.6);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + w * 0.3);
    cairo_scale(cr, w * 0.42, w * 0.7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy + w * 0.25, 0, cx, cy + w * 0.25, w * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 0.35, flame.r, flame.g, flame.b);
    cairo_pattern_add_color_stop_rgb(p, 1, flame.r * 0.5, flame.g * 0.4, flame.b * 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A bright point with a soft halo (lights, gun muzzles, glowing cores).
inline void Light(cairo_t* cr, double cx, double cy, double r, Colour c) {
    draw::Glow(cr, cx, cy, r * 2.6, Colour{c.r, c.g, c.b, 0.8});
    cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * Pi);
    cairo_set_source_rgb(cr, std::min(1.0, c.r + 0.5), std::min(1.0, c.g + 0.5), std::min(1.0, c.b + 0.5));
    cairo_fill(cr);
}

// A gun's flash: an opaque eight-pointed burst, white at the heart, in the flash's colour outside.
inline void Flash(cairo_t* cr, double cx, double cy, double r, Colour c) {
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8 - Pi / 2;
        const double d = i % 2 == 0 ? (i % 4 == 0 ? r : r * 0.7) : r * 0.32;
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        }
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.3, std::min(1.0, c.r + 0.4), std::min(1.0, c.g + 0.4),
                                     std::min(1.0, c.b + 0.4));
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A solid filled ellipse.
inline void Oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

// One crystal split along its axis into a lit and a shaded facet, with white edges.
void Facet(cairo_t* cr, Pt tip, Pt left, Pt tail, Pt right, Colour c);

// The Aurex's red circuit lines; bright while the ship fires.
void Circuit(cairo_t* cr, std::initializer_list<Pt> pts, bool bright);

// A row of n rivets from (x0, y0) to (x1, y1).
void Rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double radius = 1.6);

// A lit rectangular plate.
void Slab(cairo_t* cr, double x, double y, double w, double h, Colour c);

// Draws a ship class in design units (and leaves them set up); `firing` lights its guns.
using ShipDraw = void (*)(cairo_t*, PictureContext&, bool firing);

// A gun's flash on the firing picture, in design units.
struct Muzzle {
    double x, y, r;
    uint32_t colour;
};

struct ShipArt {
    const char* file; // under ships/, without extension
    int width;
    int height;
    ShipDraw draw;
    // Flashes added to the firing picture; classes whose drawing shows its own firing look have none.
    Muzzle muzzles[3];
};

// Registers the class's picture "ships/<file>.img" and its firing picture "ships/<file>_fr.img".
void AddShipPictures(Registry& reg, const ShipArt& ship);

} // namespace artgen::ships
