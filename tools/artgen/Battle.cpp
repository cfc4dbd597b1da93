// Battle pictures: the intro and results backgrounds ("bbattle", "abattle"), and the battle list's own
// pictures: background stars, asteroids, crew icons and trait icons. The animation sheets and the
// projectile pictures are registered from here too (Animations.cpp, Projectiles.cpp).
#include "BattleArt.h"
#include "BattleBuiltin.h"
#include "Draw.h"
#include "VolleyArt.h"

#include <cmath>
#include <string>
#include <utility>

namespace artgen {
namespace {

using namespace draw;

const std::string List = "dximagelistm";

// Frames where the screen draws its pictures: a sunken square with a lit rim.
void LogoFrame(cairo_t* cr, double x, double y, double size, Colour edge) {
    SteelPanel(cr, x - 14, y - 14, size + 28, size + 28, PanelStyle{12, 0.92, edge, true});
    cairo_new_path(cr);
    cairo_arc(cr, x + size / 2, y + size / 2, size / 2 + 2, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 0.01, 0.015, 0.04, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Colour{edge.r, edge.g, edge.b, 0.6});
    cairo_stroke(cr);
}

void NamePlate(cairo_t* cr, double x, double y, double w, double h) {
    SteelPanel(cr, x, y, w, h, PanelStyle{6, 0.9, Hex(palette::Edge), false});
    Inset(cr, x + 6, y + 5, w - 12, h - 10);
}

void DrawIntroBackground(cairo_t* cr, PictureContext& ctx) {
    SpaceBackground(cr, ctx, SpaceStyle{4, 900, Hex(0x2a3f8f), Hex(0x7a2a4a), 1.1});
    // Two fleets facing each other across the middle.
    Glow(cr, 175, 260, 260, Hex(0x2050a0, 0.35));
    Glow(cr, 625, 260, 260, Hex(0xa03020, 0.35));
    Caption(cr, "PREPARE FOR BATTLE", 400, 70, 30, Hex(palette::Label), Hex(palette::Accent));
    LogoFrame(cr, 75, 160, 200, Hex(0x6fa8e0));
    LogoFrame(cr, 525, 160, 200, Hex(0xe07a5a));
    NamePlate(cr, 25, 405, 300, 42);
    NamePlate(cr, 475, 405, 300, 42);
    Caption(cr, "VS", 400, 262, 54, Hex(palette::Warm), Hex(0xff5a20));
    // A band for the prompt.
    cairo_rectangle(cr, 0, 568, 800, 32);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 800, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0.03, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.05, 0.08, 0.14, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.03, 0.06, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The well the ship cards are laid out in: light, so that the cards' dark blue structure and dark green
// crew figures and their dim markers read on it.
void CardWell(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.67, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.48, 0.53, 0.61);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawResultsBackground(cairo_t* cr, PictureContext& ctx) {
    SpaceBackground(cr, ctx, SpaceStyle{3, 700, Hex(0x1f3f7a), Hex(0x4a2a6a), 0.9});
    Caption(cr, "BATTLE REPORT", 400, 50, 28, Hex(palette::Label), Hex(palette::Accent));
    // Fleet panels under the two small logos, where the ship cards are laid out; each logo (50 x 46, at
    // (101, 33) and (649, 33)) sits on a dark recess. The panels reach far enough right for the figures
    // of each grid's third card.
    for (auto [x, logoX] : {std::pair{14.0, 101.0}, {560.0, 649.0}}) {
        SteelPanel(cr, x, 22, 226, 460, PanelStyle{10, 0.88, Hex(palette::Edge), true});
        Inset(cr, x + 10, 104, 206, 366);
        CardWell(cr, x + 11, 105, 204, 364);
        cairo_rectangle(cr, logoX - 4, 29, 58, 54);
        cairo_set_source_rgba(cr, 0.01, 0.015, 0.04, 0.95);
        cairo_fill(cr);
    }
    Text(cr, "SIDE 1", 80, 96, 11, Hex(0x8fb8e0), Align::Left);
    Text(cr, "SIDE 2", 640, 96, 11, Hex(0xe0a08f), Align::Left);
    Caption(cr, "VICTOR", 400, 158, 20, Hex(palette::Warm), Hex(0xffa030));
    // A ring around the winner's logo; the name plate below it holds the name and the salvage line.
    Glow(cr, 400, 290, 170, Hex(0xffb040, 0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 400, 290, 104, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 0.01, 0.015, 0.04, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetColour(cr, Hex(0xe0c070, 0.8));
    cairo_stroke(cr);
    NamePlate(cr, 245, 388, 310, 50);
    cairo_rectangle(cr, 0, 568, 800, 32);
    cairo_set_source_rgba(cr, 0.04, 0.07, 0.12, 0.7);
    cairo_fill(cr);
}

// Background stars by brightness 1 (faint) to 4 (bright).
void DrawBackStar(cairo_t* cr, PictureContext& ctx, int brightness) {
    const double c = ctx.width / 2.0;
    const double v = 0.35 + brightness * 0.16;
    if (brightness < 4) {
        cairo_rectangle(cr, 0, 0, ctx.width, ctx.height);
        cairo_set_source_rgb(cr, v * 0.9, v * 0.95, v);
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, c - 0.5, 0, 1, ctx.height);
    cairo_rectangle(cr, 0, c - 0.5, ctx.width, 1);
    cairo_set_source_rgb(cr, 0.6, 0.7, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, c - 1, c - 1, 2, 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// An irregular rock: a jagged outline lit from the upper left, with craters.
void DrawAsteroid(cairo_t* cr, PictureContext& ctx, uint32_t tint) {
    const double c = ctx.width / 2.0, r = c - 1;
    Rng& rng = ctx.rng;
    const int n = 11 + rng.Int(5);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * Pi / n;
        const double d = r * rng.Range(0.68, 1.0);
        if (i == 0) {
            cairo_move_to(cr, c + std::cos(a) * d, c + std::sin(a) * d);
        } else {
            cairo_line_to(cr, c + std::cos(a) * d, c + std::sin(a) * d);
        }
    }
    cairo_close_path(cr);
    const Colour base = Hex(tint);
    cairo_pattern_t* p = cairo_pattern_create_radial(c - r * 0.4, c - r * 0.4, r * 0.1, c, c, r * 1.05);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, base.r * 1.5), std::min(1.0, base.g * 1.5),
                                     std::min(1.0, base.b * 1.5));
    cairo_pattern_add_color_stop_rgb(p, 0.6, base.r * 0.8, base.g * 0.8, base.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, base.r * 0.25, base.g * 0.25, base.b * 0.25);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, base.r * 0.2, base.g * 0.2, base.b * 0.2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = rng.Range(0, 2 * Pi), d = rng.Range(0, r * 0.55), cr_ = rng.Range(r * 0.08, r * 0.2);
        const double x = c + std::cos(a) * d, y = c + std::sin(a) * d;
        cairo_arc(cr, x, y, cr_, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, x, y, cr_, Pi * 0.15, Pi * 1.15);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_stroke(cr);
    }
}

// Crew icons: 6 x 11 little figures, one per crew slot of the status panel.
void DrawCrewman(cairo_t* cr, PictureContext&, Colour body, Colour head, bool helmet) {
    cairo_arc(cr, 3, 2.2, 2, 0, 2 * Pi);
    SetColour(cr, head);
    cairo_fill(cr);
    cairo_move_to(cr, 0.3, 11);
    cairo_line_to(cr, 0.3, 6);
    cairo_curve_to(cr, 0.3, 4.6, 5.7, 4.6, 5.7, 6);
    cairo_line_to(cr, 5.7, 11);
    cairo_close_path(cr);
    SetColour(cr, body);
    cairo_fill(cr);
    if (helmet) {
        cairo_rectangle(cr, 0.8, 1.6, 4.4, 1.2);
        cairo_set_source_rgb(cr, 1, 0.85, 0.3);
        cairo_fill(cr);
    }
}

// Trait icons, 15 x 15: a round badge with the trait's sign.
void TraitBadge(cairo_t* cr, Colour c) {
    cairo_arc(cr, 7.5, 7.5, 7, 0, 2 * Pi);
    cairo_pattern_t* p = cairo_pattern_create_radial(5, 5, 0.5, 7.5, 7.5, 7.5);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.4 + 0.2), std::min(1.0, c.g * 1.4 + 0.2),
                                     std::min(1.0, c.b * 1.4 + 0.2));
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.35, c.g * 0.35, c.b * 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawCybernetic(cairo_t* cr, PictureContext&) {
    TraitBadge(cr, Hex(0x3a78c8));
    cairo_rectangle(cr, 4.5, 4.5, 6, 6);
    cairo_set_source_rgb(cr, 0.9, 0.95, 1);
    cairo_fill(cr);
    for (double t : {5.5, 7.5, 9.5}) {
        cairo_rectangle(cr, t - 0.5, 2.5, 1, 2);
        cairo_rectangle(cr, t - 0.5, 10.5, 1, 2);
        cairo_rectangle(cr, 2.5, t - 0.5, 2, 1);
        cairo_rectangle(cr, 10.5, t - 0.5, 2, 1);
    }
    cairo_fill(cr);
    cairo_rectangle(cr, 6.5, 6.5, 2, 2);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_fill(cr);
}

void DrawOrganic(cairo_t* cr, PictureContext&) {
    TraitBadge(cr, Hex(0x3a9a3a));
    cairo_move_to(cr, 7.5, 2.5);
    cairo_curve_to(cr, 12.5, 5, 11.5, 11, 7.5, 12.5);
    cairo_curve_to(cr, 3.5, 11, 2.5, 5, 7.5, 2.5);
    cairo_set_source_rgb(cr, 0.8, 1, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, 7.5, 4);
    cairo_line_to(cr, 7.5, 12);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.2, 0.5, 0.15);
    cairo_stroke(cr);
}

void DrawResiliant(cairo_t* cr, PictureContext&) {
    TraitBadge(cr, Hex(0xc09020));
    cairo_move_to(cr, 3.5, 3.5);
    cairo_line_to(cr, 11.5, 3.5);
    cairo_line_to(cr, 11.5, 7.5);
    cairo_curve_to(cr, 11.5, 10, 9.5, 11.5, 7.5, 12.5);
    cairo_curve_to(cr, 5.5, 11.5, 3.5, 10, 3.5, 7.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.75);
    cairo_fill(cr);
    cairo_rectangle(cr, 7, 4.5, 1, 7);
    cairo_set_source_rgb(cr, 0.55, 0.4, 0.1);
    cairo_fill(cr);
}

struct AsteroidArt {
    int size;
    uint32_t tint;
};

constexpr AsteroidArt Asteroids[] = {
    {45, 0x8a7e70}, {54, 0x7a746e}, {60, 0x8e7258}, {39, 0x6e7480}, {72, 0x857a6a}};

} // namespace

void RegisterBattle(Registry& reg) {
    reg.AddPicture("graphics/bbattle.img", 800, 600, Key::Black, DrawIntroBackground);
    reg.AddPicture("graphics/abattle.img", 800, 600, Key::Black, DrawResultsBackground);
    constexpr int starSizes[] = {1, 1, 2, 5};
    for (int b = 1; b <= 4; ++b) {
        reg.AddPicture(BuiltinPicture(List, "star" + std::to_string(b)), starSizes[b - 1], starSizes[b - 1],
                       Key::Black, [b](cairo_t* cr, PictureContext& ctx) { DrawBackStar(cr, ctx, b); });
    }
    for (int i = 0; i < 5; ++i) {
        const AsteroidArt a = Asteroids[i];
        reg.AddPicture(BuiltinPicture(List, "asteroid" + std::to_string(i + 1)), a.size, a.size, Key::Black,
                       [a](cairo_t* cr, PictureContext& ctx) { DrawAsteroid(cr, ctx, a.tint); });
    }
    reg.AddPicture(
        BuiltinPicture(List, "man_alive"), 6, 11, Key::Black,
        [](cairo_t* cr, PictureContext& ctx) { DrawCrewman(cr, ctx, Hex(0x3ac85a), Hex(0xe8c8a8), false); });
    reg.AddPicture(
        BuiltinPicture(List, "man_alive_not"), 6, 11, Key::Black,
        [](cairo_t* cr, PictureContext& ctx) { DrawCrewman(cr, ctx, Hex(0x3a3e48), Hex(0x4a4e58), false); });
    reg.AddPicture(
        BuiltinPicture(List, "man_marine"), 6, 11, Key::Black,
        [](cairo_t* cr, PictureContext& ctx) { DrawCrewman(cr, ctx, Hex(0xe04a2a), Hex(0xe8c8a8), true); });
    reg.AddPicture(BuiltinPicture(List, "cybernetic"), 15, 15, Key::Black, DrawCybernetic);
    reg.AddPicture(BuiltinPicture(List, "organic"), 15, 15, Key::Black, DrawOrganic);
    reg.AddPicture(BuiltinPicture(List, "resiliant"), 15, 15, Key::Black, DrawResiliant);
    RegisterAnimations(reg);
    RegisterProjectiles(reg);
    RegisterFieldCraft(reg);
    RegisterFieldProjectiles(reg);
    RegisterVolleyProjectiles(reg);
}

} // namespace artgen
