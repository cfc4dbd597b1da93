// Animation sheets of graphics/animations/animations.kvl: grids of equal frames, numbered row by row.
// Explosions are fireballs that flash, swell, break into smoke and fade, with sparks flying out;
// "explosion6" is a ship's death. The frame grids here match the list file.
#include "BattleArt.h"
#include "Draw.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;

struct Palette {
    uint32_t hot, mid, cool, smoke;
};

struct Blast {
    Palette palette;
    int puffs;
    int sparks;
    bool ring;
    bool debris;
};

struct SheetArt {
    const char* name; // section of animations.kvl and the sheet's file name
    int columns, rows, frameW, frameH;
    Blast blast;
};

struct Particle {
    double angle, distance, size, speed;
};

void Blob(cairo_t* cr, double x, double y, double r, Colour c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.25, y - r * 0.25, r * 0.05, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, std::min(1.0, c.r + 0.25), std::min(1.0, c.g + 0.25),
                                      std::min(1.0, c.b + 0.25), c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6, c.a * 0.4);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Temperature 1 (white hot) down to 0 (smoke).
Colour Heat(const Palette& p, double heat) {
    if (heat > 0.66) {
        return Mix(Hex(p.mid), Hex(p.hot), (heat - 0.66) / 0.34);
    }
    if (heat > 0.33) {
        return Mix(Hex(p.cool), Hex(p.mid), (heat - 0.33) / 0.33);
    }
    return Mix(Hex(p.smoke), Hex(p.cool), heat / 0.33);
}

void DrawBlastFrame(cairo_t* cr, double cx, double cy, double radius, double t, const Blast& b,
                    const std::vector<Particle>& puffs, const std::vector<Particle>& sparks,
                    const std::vector<Particle>& debris) {
    const double grow = 1 - std::pow(1 - t, 2.2);
    if (b.ring && t > 0.05) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, radius * (0.3 + 0.68 * grow), 0, 2 * Pi);
        cairo_set_line_width(cr, radius * 0.07 * (1 - t) + 1);
        const Colour c = Heat(b.palette, 0.8 - t * 0.5);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, t < 0.6 ? 1 : 0);
        cairo_stroke(cr);
    }
    // Smoke and fire puffs around the centre.
    for (const Particle& p : puffs) {
        const double d = radius * p.distance * (0.2 + 0.8 * grow);
        const double r = radius * p.size * (0.35 + 0.65 * grow) * (t > 0.8 ? 1 - (t - 0.8) * 2.5 : 1);
        const double heat = std::clamp(1.05 - t * 1.25 - p.distance * 0.25, 0.0, 1.0);
        Colour c = Heat(b.palette, heat);
        c.a = t < 0.72 ? 1 : std::max(0.0, 1 - (t - 0.72) * 1.7);
        if (r > 0.5) {
            Blob(cr, cx + std::cos(p.angle) * d, cy + std::sin(p.angle) * d, r, c);
        }
    }
    // The core.
    if (t < 0.6) {
        const double r = radius * (0.22 + 0.4 * grow) * (1 - t * 0.9);
        Blob(cr, cx, cy, r, Heat(b.palette, 1 - t * 0.8));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Particle& s : sparks) {
        if (t > s.size) {
            continue;
        }
        const double d0 = radius * (0.15 + 0.85 * grow * s.speed);
        const double d1 = d0 - radius * 0.18 * (1 - t);
        cairo_move_to(cr, cx + std::cos(s.angle) * d1, cy + std::sin(s.angle) * d1);
        cairo_line_to(cr, cx + std::cos(s.angle) * d0, cy + std::sin(s.angle) * d0);
        cairo_set_line_width(cr, std::max(1.2, radius * 0.035));
        const Colour c = Heat(b.palette, 0.95 - t * 0.3);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_stroke(cr);
    }
    for (const Particle& p : debris) {
        const double d = radius * (0.1 + 0.85 * grow * p.speed);
        const double x = cx + std::cos(p.angle) * d, y = cy + std::sin(p.angle) * d;
        const double s = radius * p.size;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, p.angle * 3 + t * 6 * p.speed);
        cairo_move_to(cr, -s, -s * 0.4);
        cairo_line_to(cr, s * 0.8, -s * 0.7);
        cairo_line_to(cr, s, s * 0.5);
        cairo_line_to(cr, -s * 0.5, s * 0.6);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.32, 0.3, 0.3);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        const Colour hot = Heat(b.palette, 0.7 - t * 0.5);
        cairo_set_source_rgb(cr, hot.r, hot.g, hot.b);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void DrawBlastSheet(cairo_t* cr, PictureContext& ctx, const SheetArt& s) {
    Rng& rng = ctx.rng;
    std::vector<Particle> puffs, sparks, debris;
    for (int i = 0; i < s.blast.puffs; ++i) {
        puffs.push_back({rng.Range(0, 2 * Pi), rng.Range(0.15, 0.58), rng.Range(0.22, 0.38), 1});
    }
    for (int i = 0; i < s.blast.sparks; ++i) {
        sparks.push_back({rng.Range(0, 2 * Pi), 0, rng.Range(0.4, 0.75), rng.Range(0.6, 1.0)});
    }
    if (s.blast.debris) {
        for (int i = 0; i < 7; ++i) {
            debris.push_back({rng.Range(0, 2 * Pi), 0, rng.Range(0.04, 0.08), rng.Range(0.5, 0.95)});
        }
    }
    const int n = s.columns * s.rows;
    for (int i = 0; i < n; ++i) {
        const double x = (i % s.columns) * s.frameW, y = (i / s.columns) * s.frameH;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, s.frameW, s.frameH);
        cairo_clip(cr);
        const double t = (i + 0.5) / n;
        DrawBlastFrame(cr, x + s.frameW / 2.0, y + s.frameH / 2.0, std::min(s.frameW, s.frameH) / 2.0 - 1, t,
                       s.blast, puffs, sparks, debris);
        cairo_restore(cr);
    }
}

// A spinning ball of plasma: a bright core with three arms that turn a little every frame.
void DrawPlasmaOrb(cairo_t* cr, PictureContext&, const SheetArt& s) {
    const int n = s.columns * s.rows;
    for (int i = 0; i < n; ++i) {
        const double cx = (i % s.columns) * s.frameW + s.frameW / 2.0;
        const double cy = (i / s.columns) * s.frameH + s.frameH / 2.0;
        const double r = s.frameW / 2.0 - 1;
        const double turn = i * 2 * Pi / n / 3;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int a = 0; a < 3; ++a) {
            const double start = turn + a * 2 * Pi / 3;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r * 0.7, start, start + 1.3);
            cairo_set_line_width(cr, r * 0.3);
            cairo_set_source_rgb(cr, 0.3, 0.95, 0.6);
            cairo_stroke(cr);
        }
        Blob(cr, cx, cy, r * (0.5 + 0.08 * std::sin(i * 2 * Pi / n)), Hex(0xb0ffd0));
    }
}

const SheetArt Sheets[] = {
    {"explosion1", 4, 3, 36, 36, {{0xffffff, 0xfff070, 0xff9a30, 0x6a6460}, 5, 8, false, false}},
    {"explosion2", 4, 3, 60, 60, {{0xfff8d0, 0xffa030, 0xd03a10, 0x5a5450}, 9, 10, false, false}},
    {"explosion3", 4, 3, 48, 48, {{0xf0fff0, 0x60ff60, 0x108a30, 0x3a5a50}, 7, 10, true, false}},
    {"explosion4", 4, 3, 48, 48, {{0xffffff, 0x60c8ff, 0x2a40d0, 0x4a3a7a}, 6, 10, true, false}},
    {"explosion5", 4, 3, 72, 72, {{0xfffff0, 0xffb040, 0xe04010, 0x605a56}, 11, 14, false, false}},
    {"explosion6", 4, 3, 120, 120, {{0xffffff, 0xffb848, 0xe04818, 0x5e5854}, 14, 18, true, true}},
};

} // namespace

void RegisterAnimations(Registry& reg) {
    for (const SheetArt& s : Sheets) {
        reg.AddPicture(std::string("graphics/animations/") + s.name + ".img", s.columns * s.frameW,
                       s.rows * s.frameH, Key::Black,
                       [s](cairo_t* cr, PictureContext& ctx) { DrawBlastSheet(cr, ctx, s); });
    }
    const SheetArt orb{"plasma_orb", 4, 2, 24, 24, {}};
    reg.AddPicture("graphics/animations/plasma_orb.img", orb.columns * orb.frameW, orb.rows * orb.frameH,
                   Key::Black, [orb](cairo_t* cr, PictureContext& ctx) { DrawPlasmaOrb(cr, ctx, orb); });
}

} // namespace artgen
