// Projectile pictures of graphics/projectiles/projs.kvl: pointing up, three times the size shown at the far
// zoom, bright and distinct per weapon family (bolts, lasers, missiles, plasma, needles, shards, mines),
// plus the two shield pictures the battle lays over a ship ("color_shield", "green_shield").
#include "BattleArt.h"
#include "ShipsKit.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace ships;
using draw::Hex;
using draw::SetColour;

// A glowing bolt filling the picture: white core, coloured body.
void Bolt(cairo_t* cr, PictureContext& ctx, uint32_t colour) {
    const double w = ctx.width, h = ctx.height;
    const Colour c = Hex(colour);
    Oval(cr, w / 2, h / 2, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Oval(cr, w / 2, h * 0.42, w * 0.22, h * 0.36);
    cairo_set_source_rgb(cr, 1, 1, 0.96);
    cairo_fill(cr);
}

void Ball(cairo_t* cr, PictureContext& ctx, uint32_t colour) {
    const double c = ctx.width / 2.0, r = c - 0.5;
    const Colour k = Hex(colour);
    cairo_pattern_t* p = cairo_pattern_create_radial(c * 0.8, c * 0.8, 0, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.35, std::min(1.0, k.r + 0.3), std::min(1.0, k.g + 0.3),
                                     std::min(1.0, k.b + 0.3));
    cairo_pattern_add_color_stop_rgb(p, 1, k.r * 0.5, k.g * 0.5, k.b * 0.5);
    cairo_set_source(cr, p);
    cairo_arc(cr, c, c, r, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawMissile(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    // Fins, body, warhead, exhaust.
    Poly(cr, {{w * 0.5, h * 0.6},
              {w, h * 0.86},
              {w, h * 0.95},
              {w * 0.5, h * 0.84},
              {0, h * 0.95},
              {0, h * 0.86}});
    cairo_set_source_rgb(cr, 0.78, 0.8, 0.84);
    cairo_fill(cr);
    // A pale body lit across, not shaded dark at its edges: four pixels wide at the far zoom, a shaded
    // body read as a grey smudge.
    cairo_rectangle(cr, w * 0.3, h * 0.18, w * 0.4, h * 0.66);
    cairo_pattern_t* body = cairo_pattern_create_linear(w * 0.3, 0, w * 0.7, 0);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.72, 0.74, 0.78);
    cairo_pattern_add_color_stop_rgb(body, 0.4, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.78, 0.8, 0.84);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    Poly(cr, {{w * 0.5, 0}, {w * 0.7, h * 0.2}, {w * 0.3, h * 0.2}});
    cairo_set_source_rgb(cr, 0.9, 0.25, 0.15);
    cairo_fill(cr);
    Oval(cr, w * 0.5, h * 0.91, w * 0.28, h * 0.09);
    cairo_set_source_rgb(cr, 1, 0.8, 0.3);
    cairo_fill(cr);
}

void DrawTorpedo(cairo_t* cr, PictureContext& ctx) {
    Ball(cr, ctx, 0xff5a30);
    const double c = ctx.width / 2.0;
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2 + Pi / 4;
        cairo_move_to(cr, c + std::cos(a) * c * 0.3, c + std::sin(a) * c * 0.3);
        cairo_line_to(cr, c + std::cos(a) * c * 0.9, c + std::sin(a) * c * 0.9);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 1, 0.95, 0.6);
    cairo_stroke(cr);
}

void DrawNeedle(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w, h * 0.7}, {w / 2, h}, {0, h * 0.7}});
    cairo_set_source_rgb(cr, 0.7, 0.35, 0.95);
    cairo_fill(cr);
    Poly(cr, {{w / 2, h * 0.1}, {w * 0.7, h * 0.65}, {w / 2, h * 0.85}, {w * 0.3, h * 0.65}});
    cairo_set_source_rgb(cr, 0.98, 0.9, 1);
    cairo_fill(cr);
}

void DrawShard(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w, h * 0.45}, {w * 0.5, h}, {0, h * 0.45}});
    cairo_set_source_rgb(cr, 0.35, 0.8, 0.95);
    cairo_fill(cr);
    Poly(cr, {{w / 2, 0}, {w, h * 0.45}, {w * 0.5, h}});
    cairo_set_source_rgb(cr, 0.7, 0.95, 1);
    cairo_fill(cr);
    Poly(cr, {{w / 2, 0}, {w, h * 0.45}, {w * 0.5, h}, {0, h * 0.45}});
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

// A red-hot rivet: at three pixels on screen only a bright, warm dot reads, so no shaded rim.
void DrawRivet(cairo_t* cr, PictureContext& ctx) {
    Ball(cr, ctx, 0xffa040);
    const double c = ctx.width / 2.0;
    cairo_arc(cr, c, c, c - 0.5, 0, 2 * Pi);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 0.6, 0.2);
    cairo_stroke(cr);
}

void DrawAcid(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 0);
    cairo_curve_to(cr, w * 0.9, h * 0.4, w, h * 0.7, w / 2, h);
    cairo_curve_to(cr, 0, h * 0.7, w * 0.1, h * 0.4, w / 2, 0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.55, 0, w / 2, h * 0.6, h * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 1, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.55, 0.9, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.45, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A dark mine with warning lights, cut out of a red key.
void DrawMine(cairo_t* cr, PictureContext& ctx) {
    const double c = ctx.width / 2.0;
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a) * (c - 0.5), c + std::sin(a) * (c - 0.5));
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.4, 0.42, 0.46);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.62, 0, 2 * Pi);
    LitFill(cr, Hex(0x50545c), c, 1);
    cairo_arc(cr, c, c, c * 0.24, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 0.85, 0.2);
    cairo_fill(cr);
}

// One beat of a spore mine's pulse (0 to 3): the pods swell and the core glows brighter, then subside.
void DrawSporeMine(cairo_t* cr, PictureContext& ctx, int beat) {
    const double c = ctx.width / 2.0;
    const double swell = (beat == 2 ? 2 : beat == 3 ? 1 : beat) * 0.04;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * Pi / 7 + beat * 0.12;
        Oval(cr, c + std::cos(a) * c * 0.55, c + std::sin(a) * c * 0.55, c * (0.3 + swell),
             c * (0.3 + swell));
        cairo_set_source_rgb(cr, 0.78, 0.4, 0.95);
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c, c * 0.55, 0, 2 * Pi);
    LitFill(cr, Hex(0x8ad050), c, 1);
    Light(cr, c, c, c * (0.2 + swell * 1.5), Hex(0xe0ff60));
}

// A splinter of bone, thrown end over end.
void DrawBoneShard(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w * 0.45, 0.5},
              {w * 0.85, h * 0.2},
              {w * 0.7, h * 0.55},
              {w - 0.5, h * 0.8},
              {w * 0.5, h - 0.5},
              {w * 0.15, h * 0.75},
              {w * 0.3, h * 0.45},
              {0.5, h * 0.2}});
    cairo_set_source_rgb(cr, 0.93, 0.86, 0.7);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 0.8, 0.4);
    cairo_stroke(cr);
    Poly(cr, {{w * 0.45, h * 0.15}, {w * 0.6, h * 0.5}, {w * 0.45, h * 0.8}, {w * 0.35, h * 0.5}});
    cairo_set_source_rgb(cr, 1, 0.97, 0.88);
    cairo_fill(cr);
}

void DrawSlug(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5, h * 0.35);
    cairo_curve_to(cr, 0.5, -h * 0.05, w - 0.5, -h * 0.05, w - 0.5, h * 0.35);
    cairo_line_to(cr, w - 0.5, h * 0.85);
    cairo_curve_to(cr, w - 0.5, h, 0.5, h, 0.5, h * 0.85);
    cairo_close_path(cr);
    // Glowing from the muzzle: a shaded fill left the slug brown and unreadable at the far zoom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.4, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.65, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.4, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Oval(cr, w / 2, h * 0.4, w * 0.22, h * 0.28);
    cairo_set_source_rgb(cr, 1, 0.95, 0.75);
    cairo_fill(cr);
}

// A bubble ring laid over a ship: bright rim, empty middle.
void DrawShield(cairo_t* cr, PictureContext& ctx, uint32_t colour) {
    const double c = ctx.width / 2.0;
    const Colour k = Hex(colour);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c - 1, 0, 2 * Pi);
    cairo_arc_negative(cr, c, c, c - 6, 2 * Pi, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, ctx.width, ctx.height);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, k.r + 0.5), std::min(1.0, k.g + 0.5),
                                     std::min(1.0, k.b + 0.5));
    cairo_pattern_add_color_stop_rgb(p, 1, k.r * 0.5, k.g * 0.5, k.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, c - 10, a, a + 0.5);
        cairo_set_line_width(cr, 2);
        SetColour(cr, k);
        cairo_stroke(cr);
    }
}

struct ProjectileArt {
    const char* name; // key of projs.kvl
    int width, height;
    Key key;
    DrawFn draw;
};

} // namespace

void RegisterProjectiles(Registry& reg) {
    auto bolt = [](uint32_t c) { return [c](cairo_t* cr, PictureContext& ctx) { Bolt(cr, ctx, c); }; };
    auto ball = [](uint32_t c) { return [c](cairo_t* cr, PictureContext& ctx) { Ball(cr, ctx, c); }; };
    auto spore = [](int beat) {
        return [beat](cairo_t* cr, PictureContext& ctx) { DrawSporeMine(cr, ctx, beat); };
    };
    auto shield = [](uint32_t c) {
        return [c](cairo_t* cr, PictureContext& ctx) { DrawShield(cr, ctx, c); };
    };
    const ProjectileArt all[] = {
        {"bullet_yellow", 9, 15, Key::Black, bolt(0xffd040)},
        {"laser_red", 6, 30, Key::Black, bolt(0xff3020)},
        {"laser_green", 6, 30, Key::Black, bolt(0x40ff50)},
        {"laser_blue", 6, 30, Key::Black, bolt(0x40a0ff)},
        {"missile", 12, 30, Key::Black, DrawMissile},
        {"torpedo", 18, 18, Key::Black, DrawTorpedo},
        {"plasma_green", 15, 15, Key::Black, ball(0x40ff80)},
        {"needle_violet", 6, 21, Key::Black, DrawNeedle},
        {"shard_cyan", 12, 18, Key::Black, DrawShard},
        {"rivet", 9, 9, Key::Black, DrawRivet},
        {"acid_blob", 15, 18, Key::Black, DrawAcid},
        {"mine_red", 18, 18, Key::Red, DrawMine},
        {"spore_mine1", 21, 21, Key::Black, spore(0)},
        {"spore_mine2", 21, 21, Key::Black, spore(1)},
        {"spore_mine3", 21, 21, Key::Black, spore(2)},
        {"spore_mine4", 21, 21, Key::Black, spore(3)},
        {"bone_shard", 9, 15, Key::Black, DrawBoneShard},
        {"slug_orange", 9, 18, Key::Black, DrawSlug},
        {"color_shield", 64, 64, Key::Black, shield(0x60c8ff)},
        {"green_shield", 64, 64, Key::Black, shield(0x50ff70)},
    };
    for (const ProjectileArt& p : all) {
        reg.AddPicture(std::string("graphics/projectiles/") + p.name + ".img", p.width, p.height, p.key,
                       p.draw);
    }
}

} // namespace artgen
