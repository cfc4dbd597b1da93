// The tutorial's event scenes indoors and on the ground: the rescue on a barren moon, the envoy coming
// aboard, the summit hall and the empty hold of a flotilla that cannot pay.
#include "TutorialPortraits.h"
#include "TutorialScenes.h"

#include <array>
#include <cmath>

namespace artgen::tutorial {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;
using draw::Scale;
using draw::SetColour;

namespace {

void Gradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A person in a pressure suit standing with feet at (x, y), h pixels tall.
void Suit(cairo_t* cr, double x, double y, double h, Colour suit, Colour trim, double lean = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    const double u = h / 100;
    // Legs, pack, body, arms, helmet.
    for (double side : {-1.0, 1.0}) {
        draw::RoundedRect(cr, side * 9 * u - 6 * u, -44 * u, 12 * u, 44 * u, 4 * u);
        Fill(cr, Scale(suit, 0.75));
    }
    draw::RoundedRect(cr, -16 * u, -78 * u, 32 * u, 28 * u, 5 * u);
    Fill(cr, Scale(suit, 0.5));
    draw::RoundedRect(cr, -14 * u, -80 * u, 28 * u, 40 * u, 8 * u);
    cairo_pattern_t* p = cairo_pattern_create_linear(-14 * u, 0, 14 * u, 0);
    const Colour lit = Scale(suit, 1.2), dark = Scale(suit, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, -14 * u, -62 * u, 28 * u, 4 * u);
    Fill(cr, trim);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 14 * u, -74 * u);
        cairo_line_to(cr, side * 20 * u, -50 * u);
        SetColour(cr, Scale(suit, 0.8));
        cairo_set_line_width(cr, 8 * u);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, -90 * u, 12 * u, 0, 2 * Pi);
    Fill(cr, Scale(suit, 1.05));
    Ellipse(cr, 2 * u, -90 * u, 8 * u, 6 * u);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, -96 * u, 0, -84 * u);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.9, 0.75, 0.4);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.25, 0.15, 0.05);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
}

// A crystal of the Kethari, lit from within.
void KeyCrystal(cairo_t* cr, double x, double y, double r) {
    draw::Glow(cr, x, y, r * 4, Hex(0xb080ff, 0.8));
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 + 0.2;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * r * 6, y + std::sin(a) * r * 6);
    }
    SetColour(cr, Hex(0xd0c0ff, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - r * 1.6);
    cairo_line_to(cr, x + r * 0.7, y);
    cairo_line_to(cr, x, y + r * 1.2);
    cairo_line_to(cr, x - r * 0.7, y);
    cairo_close_path(cr);
    Fill(cr, Hex(0xe8e0ff));
    cairo_move_to(cr, x, y - r * 1.6);
    cairo_line_to(cr, x + r * 0.7, y);
    cairo_line_to(cr, x, y + r * 1.2);
    cairo_close_path(cr);
    Fill(cr, Hex(0x9a7ae0));
}

} // namespace

void RescueScene(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x2a2a5a, 0x1a1a2a, 250);
    World(cr, ctx, 230, 60, 40, planets::Surface::Gas, 33);
    // The moon's ground up to a curved horizon, pocked with craters.
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, 100, 138, 200, 138, 300, 150);
    cairo_line_to(cr, 300, 240);
    cairo_line_to(cr, 0, 240);
    cairo_close_path(cr);
    Gradient(cr, 138, 240, Hex(0x8a8680), Hex(0x3a3836));
    for (int i = 0; i < 16; ++i) {
        const double y = ctx.rng.Range(150, 236), x = ctx.rng.Range(0, 300),
                     r = (y - 130) * ctx.rng.Range(0.08, 0.2);
        Ellipse(cr, x, y, r, r * 0.35);
        Fill(cr, Hex(0x2a2826, 0.7));
        Ellipse(cr, x + r * 0.1, y + r * 0.06, r * 0.85, r * 0.27);
        Fill(cr, Hex(0x6a6660, 0.6));
    }
    // The lander on its legs.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 240 + side * 10, 150);
        cairo_line_to(cr, 240 + side * 30, 176);
        SetColour(cr, Hex(0x5a6270));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 220, 156);
    cairo_line_to(cr, 226, 126);
    cairo_line_to(cr, 254, 126);
    cairo_line_to(cr, 260, 156);
    cairo_close_path(cr);
    Gradient(cr, 126, 156, Hex(0xd8e0e6), Hex(0x7a8890));
    cairo_rectangle(cr, 226, 140, 28, 3);
    Fill(cr, Hex(0x22b8ac));
    draw::Glow(cr, 240, 120, 5, Hex(0xff6040, 0.9));
    // Two of the Service and the survivor, leaning on them; the crystal key at their feet.
    Suit(cr, 110, 206, 70, Hex(0xd8e0e6), Hex(0x22b8ac));
    Suit(cr, 136, 204, 64, Hex(0xb07a40), Hex(0x5a3a20), 0.12);
    Suit(cr, 164, 208, 70, Hex(0xd8e0e6), Hex(0x22b8ac));
    KeyCrystal(cr, 70, 200, 7);
}

void EnvoyScene(cairo_t* cr, PictureContext& ctx) {
    // An airlock seen from inside: steel walls running to the open hatch.
    cairo_set_source_rgb(cr, 0.08, 0.1, 0.13);
    cairo_paint(cr);
    const double hx = 110, hy = 40, hw = 80, hh = 150;
    for (const auto& quad : {std::array<double, 8>{0, 0, 300, 0, hx + hw, hy, hx, hy},
                             std::array<double, 8>{0, 240, 300, 240, hx + hw, hy + hh, hx, hy + hh},
                             std::array<double, 8>{0, 0, hx, hy, hx, hy + hh, 0, 240},
                             std::array<double, 8>{300, 0, hx + hw, hy, hx + hw, hy + hh, 300, 240}}) {
        cairo_move_to(cr, quad[0], quad[1]);
        for (int i = 2; i < 8; i += 2) {
            cairo_line_to(cr, quad[i], quad[i + 1]);
        }
        cairo_close_path(cr);
        SetColour(cr, Hex(quad[1] == 240 ? 0x1a2028 : 0x222a34));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x7fa6c9, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        cairo_rectangle(cr, hx * t, hy * t, 300 - (300 - hw - hx) * t - hx * t,
                        240 - (240 - hh - hy) * t - hy * t);
    }
    SetColour(cr, Hex(0x7fa6c9, 0.18));
    cairo_stroke(cr);
    // Light from the hatch and the envoy in it.
    cairo_rectangle(cr, hx, hy, hw, hh);
    Gradient(cr, hy, hy + hh, Hex(0xf0e8ff), Hex(0xb8a0ff));
    cairo_move_to(cr, hx, hy + hh);
    cairo_line_to(cr, hx + hw, hy + hh);
    cairo_line_to(cr, 250, 240);
    cairo_line_to(cr, 50, 240);
    cairo_close_path(cr);
    Gradient(cr, hy + hh, 240, Hex(0xd0c0ff, 0.5), Hex(0xd0c0ff, 0));
    const double ex = hx + hw / 2;
    const std::array<std::array<double, 2>, 7> figure{{{ex, 62},
                                                       {ex + 12, 76},
                                                       {ex + 8, 94},
                                                       {ex + 26, 108},
                                                       {ex + 18, hy + hh},
                                                       {ex - 18, hy + hh},
                                                       {ex - 26, 108}}};
    cairo_move_to(cr, figure[0][0], figure[0][1]);
    for (const auto& p : figure) {
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_line_to(cr, ex - 8, 94);
    cairo_line_to(cr, ex - 12, 76);
    cairo_close_path(cr);
    Fill(cr, Hex(0x6a58b0));
    cairo_move_to(cr, ex, 62);
    cairo_line_to(cr, ex + 12, 76);
    cairo_line_to(cr, ex, 94);
    cairo_close_path(cr);
    Fill(cr, Hex(0x9a88e0));
    draw::Glow(cr, ex, 120, 10, Hex(0xffffff, 0.9));
    draw::Glow(cr, ex - 5, 78, 3, Hex(0xffffff, 0.9));
    draw::Glow(cr, ex + 5, 78, 3, Hex(0xffffff, 0.9));
    // Two of the crew, dark against the light.
    Suit(cr, 50, 250, 150, Hex(0x1a2a34), Hex(0x22b8ac), -0.05);
    Suit(cr, 258, 252, 140, Hex(0x1a2a34), Hex(0x22b8ac), 0.05);
    (void)ctx;
}

void SummitScene(cairo_t* cr, PictureContext& ctx) {
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.1);
    cairo_paint(cr);
    // The great window on the stars and on Concord.
    cairo_arc(cr, 150, 80, 70, Pi, 2 * Pi);
    cairo_line_to(cr, 220, 150);
    cairo_line_to(cr, 80, 150);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, Hex(0x040812));
    cairo_fill(cr);
    draw::StarField(cr, ctx.rng, 80, 10, 140, 140, 120);
    World(cr, ctx, 170, 150, 60, planets::Surface::Ocean, 12);
    cairo_restore(cr);
    cairo_arc(cr, 150, 80, 70, Pi, 2 * Pi);
    SetColour(cr, Hex(0x5a6a80));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The floor, polished, and the round table with its light.
    cairo_rectangle(cr, 0, 150, 300, 90);
    Gradient(cr, 150, 240, Hex(0x2a3040), Hex(0x0e1016));
    Ellipse(cr, 150, 186, 70, 16);
    Fill(cr, Hex(0x3a4458));
    Ellipse(cr, 150, 184, 64, 13);
    Fill(cr, Hex(0x1a2030));
    draw::Glow(cr, 150, 170, 30, Hex(0x9fd8ff, 0.5));
    for (int i = 0; i < 9; ++i) {
        const double a = Pi * (0.05 + i * 0.9 / 8), x = 150 - std::cos(a) * 74, y = 196 - std::sin(a) * 18;
        cairo_arc(cr, x, y - 16, 4, 0, 2 * Pi);
        Fill(cr, Hex(0x101418));
        draw::RoundedRect(cr, x - 5, y - 12, 10, 16, 3);
        Fill(cr, Hex(0x101418));
    }
    // Pillars and the banners of the races between them.
    const std::array<uint32_t, 4> banners{0x1f6f78, 0x8a6a20, 0x5a3aa0, 0x7b8ca3};
    const std::array<uint32_t, 4> marks{0xe8b440, 0x2a2018, 0xd0c0ff, 0xff8a2a};
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? 14 + i * 30 : 240 + (i - 2) * 30;
        cairo_rectangle(cr, x - 4, 0, 8, 160);
        Gradient(cr, 0, 160, Hex(0x4a5468), Hex(0x20242e));
        cairo_move_to(cr, x + 6, 20);
        cairo_line_to(cr, x + 26, 20);
        cairo_line_to(cr, x + 26, 110);
        cairo_line_to(cr, x + 16, 100);
        cairo_line_to(cr, x + 6, 110);
        cairo_close_path(cr);
        Fill(cr, Hex(banners[i]));
        cairo_arc(cr, x + 16, 50, 6, 0, 2 * Pi);
        Fill(cr, Hex(marks[i]));
    }
}

void ShortfallScene(cairo_t* cr, PictureContext& ctx) {
    // An empty hold: racks running back into the dark under red alarm light.
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
    cairo_paint(cr);
    for (int i = 0; i < 6; ++i) {
        const double t = i / 6.0, inset = 20 + t * 90;
        cairo_rectangle(cr, inset, 20 + t * 60, 300 - 2 * inset, 150 - t * 100);
        SetColour(cr, Hex(0x6a4040, 0.5 - t * 0.06));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
            const double y = 40 + i * 30;
            cairo_move_to(cr, 150 + side * 140, y);
            cairo_line_to(cr, 150 + side * 50, 80 + i * 10);
        }
    }
    SetColour(cr, Hex(0x8a5a50, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {40.0, 260.0}) {
        draw::Glow(cr, x, 20, 40, Hex(0xff2020, 0.6));
        cairo_arc(cr, x, 20, 6, 0, 2 * Pi);
        Fill(cr, Hex(0xff8070));
    }
    // The console in front, its warning lit and every gauge empty.
    cairo_move_to(cr, 0, 240);
    cairo_line_to(cr, 20, 176);
    cairo_line_to(cr, 280, 176);
    cairo_line_to(cr, 300, 240);
    cairo_close_path(cr);
    Gradient(cr, 176, 240, Hex(0x3a3036), Hex(0x141014));
    cairo_move_to(cr, 150, 184);
    cairo_line_to(cr, 172, 222);
    cairo_line_to(cr, 128, 222);
    cairo_close_path(cr);
    draw::Glow(cr, 150, 206, 30, Hex(0xff3020, 0.5));
    Fill(cr, Hex(0xff4030));
    cairo_rectangle(cr, 147, 194, 6, 16);
    Fill(cr, Hex(0x200808));
    cairo_rectangle(cr, 147, 213, 6, 5);
    Fill(cr, Hex(0x200808));
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double x = 150 + side * (54 + i * 26) - 8;
            cairo_rectangle(cr, x, 190, 16, 32);
            Fill(cr, Hex(0x0e0a0c));
            cairo_rectangle(cr, x + 2, 218, 12, 2);
            Fill(cr, Hex(0xff5040));
        }
    }
    (void)ctx;
}

} // namespace artgen::tutorial
