// Race pictures named by data/races.kvl and the add-on's races file: the logo (200 x 200, drawn on the
// battle's intro and results screens), its small version (50 x 46: the status panels and the dogfight
// carousel's 50 x 50 box), and the portrait of the dogfight set-up's race panel (88 x 88 at (122, 267),
// between the race name and the description lines), plus "na" for a race without one.
#include "ShipsKit.h"

#include <string>

namespace artgen {
namespace {

using namespace ships;
using draw::Hex;
using draw::Mix;
using draw::Scale;
using draw::SetColour;

using Emblem = void (*)(cairo_t*, Rng&);

// A metal rim around a disc: every emblem sits on one, in its race's colours.
void Badge(cairo_t* cr, Colour field, Colour rim, double radius = 94) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, 2 * Pi);
    cairo_pattern_t* p = cairo_pattern_create_radial(-radius * 0.3, -radius * 0.35, 0, 0, 0, radius);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, field.r * 1.6), std::min(1.0, field.g * 1.6),
                                     std::min(1.0, field.b * 1.6));
    cairo_pattern_add_color_stop_rgb(p, 1, field.r * 0.4, field.g * 0.4, field.b * 0.4);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_pattern_t* r = cairo_pattern_create_linear(-radius, -radius, radius, radius);
    cairo_pattern_add_color_stop_rgb(r, 0, std::min(1.0, rim.r + 0.4), std::min(1.0, rim.g + 0.4),
                                     std::min(1.0, rim.b + 0.4));
    cairo_pattern_add_color_stop_rgb(r, 0.5, rim.r, rim.g, rim.b);
    cairo_pattern_add_color_stop_rgb(r, 1, rim.r * 0.3, rim.g * 0.3, rim.b * 0.3);
    cairo_set_source(cr, r);
    cairo_set_line_width(cr, radius * 0.09);
    cairo_stroke(cr);
    cairo_pattern_destroy(r);
    cairo_arc(cr, 0, 0, radius * 0.88, 0, 2 * Pi);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.6);
    cairo_stroke(cr);
}

void Metal(cairo_t* cr, Colour c, double extent) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-extent, -extent, extent, extent);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r + 0.35), std::min(1.0, c.g + 0.35),
                                     std::min(1.0, c.b + 0.35));
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.35, c.g * 0.35, c.b * 0.35);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, c.r * 0.2, c.g * 0.2, c.b * 0.2, 1);
    cairo_stroke(cr);
}

void GuardEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x1f3a66), Hex(0xb8c4d4));
    // A shield with a rising chevron and three stars.
    cairo_new_path(cr);
    cairo_move_to(cr, -52, -56);
    cairo_line_to(cr, 52, -56);
    cairo_line_to(cr, 50, 10);
    cairo_curve_to(cr, 44, 46, 20, 62, 0, 74);
    cairo_curve_to(cr, -20, 62, -44, 46, -50, 10);
    cairo_close_path(cr);
    Metal(cr, Hex(0x7b8ca3), 70);
    Poly(cr, {{0, -30}, {40, 10}, {40, 30}, {0, -10}, {-40, 30}, {-40, 10}});
    Metal(cr, Hex(0xff8a2a), 40);
    Poly(cr, {{0, 6}, {32, 38}, {24, 50}, {0, 26}, {-24, 50}, {-32, 38}});
    Metal(cr, Hex(0xff8a2a), 40);
    for (double x : {-26.0, 0.0, 26.0}) {
        std::vector<Pt> star;
        for (int i = 0; i < 10; ++i) {
            const double a = -Pi / 2 + i * Pi / 5;
            const double r = i % 2 == 0 ? 8 : 3.4;
            star.emplace_back(x + std::cos(a) * r, -42 + std::sin(a) * r);
        }
        Poly(cr, star);
        cairo_set_source_rgb(cr, 1, 0.96, 0.85);
        cairo_fill(cr);
    }
}

void ServiceEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x0d3c46), Hex(0xdde5ec));
    // A compass star inside an orbit.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, 66, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0.13, 0.72, 0.67);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2 - Pi / 2;
        Poly(cr, {{std::cos(a) * 72, std::sin(a) * 72},
                  {std::cos(a + 0.5) * 16, std::sin(a + 0.5) * 16},
                  {0, 0},
                  {std::cos(a - 0.5) * 16, std::sin(a - 0.5) * 16}});
        Metal(cr, i % 2 == 0 ? Hex(0xf2f6f8) : Hex(0xb8c8d0), 72);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2 - Pi / 4;
        Poly(cr, {{std::cos(a) * 40, std::sin(a) * 40},
                  {std::cos(a + 0.6) * 10, std::sin(a + 0.6) * 10},
                  {std::cos(a - 0.6) * 10, std::sin(a - 0.6) * 10}});
        Metal(cr, Hex(0xe8b440), 40);
    }
    Light(cr, 0, 0, 6, Hex(0x9ffff4));
}

void BroodEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x2a1a36), Hex(0x5f9a40));
    // A slit-pupil eye held by three curved claws.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * Pi / 3);
        cairo_new_path(cr);
        cairo_move_to(cr, -14, -30);
        cairo_curve_to(cr, -40, -50, -30, -80, 6, -84);
        cairo_curve_to(cr, -12, -70, -10, -52, 14, -34);
        cairo_close_path(cr);
        Metal(cr, Hex(0x8ab848), 80);
        cairo_restore(cr);
    }
    Oval(cr, 0, 0, 42, 26);
    Metal(cr, Hex(0xe0d040), 42);
    Oval(cr, 0, 0, 7, 23);
    cairo_set_source_rgb(cr, 0.12, 0.02, 0.08);
    cairo_fill(cr);
    Light(cr, -12, -8, 3, Hex(0xffffe0));
}

void KetharEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x1e1240), Hex(0x9c8cf0));
    // Three crystals rising from a hexagon.
    std::vector<Pt> hex;
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3 + Pi / 6;
        hex.emplace_back(std::cos(a) * 62, std::sin(a) * 62 + 10);
    }
    Poly(cr, hex);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.55, 0.45, 0.95);
    cairo_stroke(cr);
    auto crystal = [cr](double x, double top, double w, double bottom, Colour c) {
        Poly(cr, {{x, top}, {x + w, top + w * 1.6}, {x, bottom}});
        cairo_set_source_rgb(cr, std::min(1.0, c.r * 1.3 + 0.1), std::min(1.0, c.g * 1.3 + 0.1),
                             std::min(1.0, c.b * 1.3 + 0.1));
        cairo_fill(cr);
        Poly(cr, {{x, top}, {x - w, top + w * 1.6}, {x, bottom}});
        cairo_set_source_rgb(cr, c.r * 0.6, c.g * 0.6, c.b * 0.7);
        cairo_fill(cr);
        Poly(cr, {{x, top}, {x + w, top + w * 1.6}, {x, bottom}, {x - w, top + w * 1.6}});
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, 0.92, 0.97, 1);
        cairo_stroke(cr);
    };
    crystal(-30, -40, 14, 50, Hex(0x9468f0));
    crystal(30, -40, 14, 50, Hex(0x9468f0));
    crystal(0, -76, 20, 60, Hex(0x5fd0f0));
}

void CombineEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x3a2a1c), Hex(0xf0c020));
    // A cog around an anvil.
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        const double a0 = i * Pi / 6;
        cairo_arc(cr, 0, 0, 62, a0 - 0.12, a0 + 0.12);
        cairo_arc(cr, 0, 0, 76, a0 + 0.14, a0 + 0.37);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 44, 2 * Pi, 0);
    Metal(cr, Hex(0xa06a3c), 76);
    Poly(cr, {{-34, -18},
              {30, -18},
              {40, -8},
              {20, -2},
              {14, 14},
              {26, 28},
              {-26, 28},
              {-14, 14},
              {-20, -2},
              {-30, -6}});
    Metal(cr, Hex(0xd8d0c0), 40);
}

void AurexEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x121216), Hex(0x60626c));
    // Concentric broken rings around a red eye.
    for (int ring = 0; ring < 3; ++ring) {
        const double r = 30 + ring * 18;
        for (int i = 0; i < 6; ++i) {
            const double a = i * Pi / 3 + ring * 0.4;
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r, a, a + Pi / 3 - 0.25);
            cairo_set_line_width(cr, 9 - ring * 2);
            if (ring == 1) {
                cairo_set_source_rgb(cr, 1, 0.16, 0.15);
            } else {
                cairo_set_source_rgb(cr, 0.45, 0.46, 0.52);
            }
            cairo_stroke(cr);
        }
    }
    Oval(cr, 0, 0, 18, 18);
    cairo_set_source_rgb(cr, 0.2, 0.02, 0.02);
    cairo_fill(cr);
    Light(cr, 0, 0, 12, Hex(0xff2a26));
}

void OssuanEmblem(cairo_t* cr, Rng&) {
    Badge(cr, Hex(0x3a2410), Hex(0xd8cca8));
    // A bone crescent cradling an amber lantern.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 6, 64, Pi * 0.1, Pi * 0.9);
    cairo_arc_negative(cr, 0, -14, 58, Pi * 0.86, Pi * 0.14);
    cairo_close_path(cr);
    Metal(cr, Hex(0xd8cca8), 64);
    for (int i = -3; i <= 3; ++i) {
        const double a = Pi / 2 + i * 0.28;
        cairo_move_to(cr, std::cos(a) * 50, 6 + std::sin(a) * 50);
        cairo_line_to(cr, std::cos(a) * 68, 6 + std::sin(a) * 68);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.22);
    cairo_stroke(cr);
    Poly(cr, {{0, -62}, {22, -24}, {0, 14}, {-22, -24}});
    Metal(cr, Hex(0xe09a30), 60);
    Light(cr, 0, -24, 8, Hex(0xffd070));
}

void Stripe(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, -100, 80, 200, 8);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.94, 0.75, 0.12);
    cairo_paint(cr);
    for (double x = -110; x < 100; x += 12) {
        Poly(cr, {{x, 88}, {x + 6, 88}, {x + 14, 80}, {x + 8, 80}});
    }
    cairo_set_source_rgb(cr, 0.08, 0.07, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Circuit(cairo_t* cr) {
    Highlight(cr, {{4, -40}, {14, -30}, {14, -16}}, Hex(0xff2a26, 0.9), 1.6);
    Highlight(cr, {{30, 10}, {20, 16}, {20, 34}, {8, 42}}, Hex(0xff2a26, 0.9), 1.6);
    Highlight(cr, {{34, -20}, {26, -20}}, Hex(0xff2a26, 0.9), 1.6);
}

// --- Portraits: head and shoulders on a dark field in the race's colour -----------------------------

void PortraitField(cairo_t* cr, Colour tint, Rng& rng) {
    cairo_pattern_t* p = cairo_pattern_create_radial(-20, -40, 10, 0, 0, 150);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.04 + tint.r * 0.35, 0.04 + tint.g * 0.35, 0.05 + tint.b * 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02 + tint.r * 0.05, 0.02 + tint.g * 0.05, 0.03 + tint.b * 0.05);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Faint scan lines: the picture is a comm-screen image.
    for (double y = -100; y < 100; y += 4) {
        cairo_rectangle(cr, -100, y, 200, 1.2);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.035);
    cairo_fill(cr);
    for (int i = 0; i < 30; ++i) {
        cairo_rectangle(cr, rng.Range(-100, 100), rng.Range(-100, 100), 1.5, 1.5);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    cairo_fill(cr);
}

void PortraitFrame(cairo_t* cr, Colour edge) {
    cairo_rectangle(cr, -98, -98, 196, 196);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.85);
    cairo_stroke(cr);
}

void Shoulders(cairo_t* cr, Colour c, double top = 58) {
    cairo_new_path(cr);
    cairo_move_to(cr, -100, 100);
    cairo_curve_to(cr, -96, top + 10, -60, top, -30, top - 4);
    cairo_line_to(cr, 30, top - 4);
    cairo_curve_to(cr, 60, top, 96, top + 10, 100, 100);
    cairo_close_path(cr);
    LitFill(cr, c, 100, 2.5, top - 10, 100);
}

const Colour Skin = Hex(0xd8a888);

void Eyes(cairo_t* cr, double y, double dx, double r, Colour c) {
    for (double x : {-dx, dx}) {
        Oval(cr, x, y, r * 1.6, r);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.92);
        cairo_fill(cr);
        Oval(cr, x, y, r * 0.8, r * 0.8);
        SetColour(cr, c);
        cairo_fill(cr);
        Oval(cr, x + r * 0.25, y - r * 0.25, r * 0.25, r * 0.25);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

void GuardPortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x3060a0), rng);
    Shoulders(cr, Hex(0x6a7a90), 60);
    for (int side : {-1, 1}) {
        Oval(cr, side * 70, 78, 28, 18);
        LitFill(cr, Hex(0x8a9ab0), 30);
        cairo_rectangle(cr, side * 70 - 14, 70, 28, 5);
        SetColour(cr, Hex(0xff8a2a));
        cairo_fill(cr);
    }
    Oval(cr, 0, 10, 34, 44);
    LitFill(cr, Skin, 34);
    cairo_move_to(cr, -10, 36);
    cairo_curve_to(cr, -4, 40, 4, 40, 10, 36);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.45, 0.25, 0.2);
    cairo_stroke(cr);
    // Helmet and visor.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -6, 44, Pi * 1.0, Pi * 2.0);
    cairo_line_to(cr, 44, 10);
    cairo_line_to(cr, 34, 12);
    cairo_line_to(cr, 34, -2);
    cairo_line_to(cr, -34, -2);
    cairo_line_to(cr, -34, 12);
    cairo_line_to(cr, -44, 10);
    cairo_close_path(cr);
    LitFill(cr, Hex(0x7b8ca3), 44);
    cairo_rectangle(cr, -4, -50, 8, 40);
    SetColour(cr, Hex(0xff8a2a));
    cairo_fill(cr);
    cairo_rectangle(cr, -36, -4, 72, 16);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, -4, 0, 12);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.5, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.05, 0.3, 0.55);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    Highlight(cr, {{-28, 0}, {10, 0}}, Hex(0xffffff, 0.7), 2);
    PortraitFrame(cr, Hex(0x7fa6c9));
}

void ServicePortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x20a090), rng);
    Shoulders(cr, Hex(0x22a89c), 64);
    Poly(cr, {{-26, 60}, {0, 92}, {26, 60}, {16, 56}, {0, 74}, {-16, 56}});
    cairo_set_source_rgb(cr, 0.92, 0.94, 0.96);
    cairo_fill(cr);
    cairo_rectangle(cr, -12, 40, 24, 22);
    SetColour(cr, Scale(Skin, 0.85));
    cairo_fill(cr);
    Oval(cr, 0, 0, 34, 44);
    LitFill(cr, Skin, 34);
    // Hair.
    cairo_new_path(cr);
    cairo_move_to(cr, -36, 8);
    cairo_curve_to(cr, -44, -40, -10, -60, 14, -50);
    cairo_curve_to(cr, 40, -44, 44, -10, 36, 6);
    cairo_curve_to(cr, 30, -20, 10, -30, -20, -26);
    cairo_curve_to(cr, -30, -18, -32, -6, -36, 8);
    cairo_close_path(cr);
    LitFill(cr, Hex(0x4a3020), 44);
    Eyes(cr, 0, 14, 4.5, Hex(0x4a7a50));
    cairo_move_to(cr, -9, 24);
    cairo_curve_to(cr, -3, 29, 3, 29, 9, 24);
    cairo_set_line_width(cr, 2.2);
    cairo_set_source_rgb(cr, 0.6, 0.3, 0.28);
    cairo_stroke(cr);
    // Headset.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -4, 40, Pi * 1.05, Pi * 1.95);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.25);
    cairo_stroke(cr);
    Oval(cr, 38, 4, 6, 10);
    LitFill(cr, Hex(0x30343a), 6);
    Highlight(cr, {{38, 12}, {30, 30}, {14, 32}}, Hex(0xe8b440), 2.5);
    PortraitFrame(cr, Hex(0x22b8ac));
}

void BroodPortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x6a2a80), rng);
    Shoulders(cr, Hex(0x3f6a2c), 56);
    // Antennae.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 12, -50);
        cairo_curve_to(cr, side * 20, -80, side * 50, -90, side * 60, -84);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0.35, 0.55, 0.25);
        cairo_stroke(cr);
        Light(cr, side * 60, -84, 3, Hex(0xe0ff60));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -60);
    cairo_curve_to(cr, 44, -58, 46, 10, 18, 50);
    cairo_line_to(cr, -18, 50);
    cairo_curve_to(cr, -46, 10, -44, -58, 0, -60);
    cairo_close_path(cr);
    LitFill(cr, Hex(0x5a9a40), 46);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -30 + i * 4, 14 + i * 10);
        cairo_curve_to(cr, -10, 20 + i * 10, 10, 20 + i * 10, 30 - i * 4, 14 + i * 10);
    }
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.15);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 20, -18);
        cairo_rotate(cr, side * 0.5);
        Oval(cr, 0, 0, 12, 20);
        cairo_restore(cr);
        cairo_pattern_t* e = cairo_pattern_create_radial(side * 16, -24, 1, side * 20, -18, 20);
        cairo_pattern_add_color_stop_rgb(e, 0, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgb(e, 0.5, 0.95, 0.85, 0.15);
        cairo_pattern_add_color_stop_rgb(e, 1, 0.45, 0.3, 0.02);
        cairo_set_source(cr, e);
        cairo_fill(cr);
        cairo_pattern_destroy(e);
        // Mandibles.
        cairo_new_path(cr);
        cairo_move_to(cr, side * 14, 40);
        cairo_curve_to(cr, side * 30, 50, side * 26, 70, side * 6, 74);
        cairo_curve_to(cr, side * 16, 64, side * 14, 56, side * 6, 50);
        cairo_close_path(cr);
        LitFill(cr, Hex(0xc8c070), 30, 1.5);
    }
    PortraitFrame(cr, Hex(0x8ab848));
}

void KetharPortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x5040c0), rng);
    Shoulders(cr, Hex(0x40307a), 62);
    // A head of facets.
    const Pt top{0, -70}, crown{-30, -40}, crownR{30, -40}, cheek{-36, 6}, cheekR{36, 6}, chin{0, 56},
        mid{0, -6};
    auto facet = [cr](Pt a, Pt b, Pt c, double shade, Colour base) {
        Poly(cr, {a, b, c});
        cairo_set_source_rgb(cr, std::min(1.0, base.r * shade), std::min(1.0, base.g * shade),
                             std::min(1.0, base.b * shade));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.8);
        cairo_set_source_rgba(cr, 0.9, 0.96, 1, 0.9);
        cairo_stroke(cr);
    };
    const Colour a = Hex(0x5fd0f0), b = Hex(0x9468f0);
    facet(top, crown, mid, 1.2, a);
    facet(top, crownR, mid, 0.8, a);
    facet(crown, cheek, mid, 1.0, b);
    facet(crownR, cheekR, mid, 0.6, b);
    facet(cheek, chin, mid, 0.9, a);
    facet(cheekR, chin, mid, 0.55, a);
    for (int side : {-1, 1}) {
        Poly(cr, {{side * 40.0, 60}, {side * 60.0, 20}, {side * 70.0, 66}});
        LitFill(cr, b, 70, 1.5);
    }
    Light(cr, -14, -10, 5, Hex(0xffffff));
    Light(cr, 14, -10, 5, Hex(0xffffff));
    Light(cr, 0, 30, 3, Hex(0xd0a0ff));
    PortraitFrame(cr, Hex(0x9c8cf0));
}

void CombinePortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x805020), rng);
    Shoulders(cr, Hex(0x8a5a34), 54);
    Stripe(cr);
    Oval(cr, 0, 8, 44, 42);
    LitFill(cr, Hex(0x9a8a78), 44);
    // Goggles.
    cairo_rectangle(cr, -44, -10, 88, 8);
    cairo_set_source_rgb(cr, 0.2, 0.16, 0.12);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        Oval(cr, side * 18, -6, 14, 13);
        LitFill(cr, Hex(0x50443a), 14);
        Oval(cr, side * 18, -6, 9, 8);
        cairo_pattern_t* g = cairo_pattern_create_radial(side * 15, -9, 1, side * 18, -6, 9);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.45, 0.05);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Respirator.
    cairo_rectangle(cr, -20, 18, 40, 26);
    LitFill(cr, Hex(0x5a5a5e), 20, 2, 18, 44);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, -14, 23 + i * 5.5, 28, 2);
    }
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.17);
    cairo_fill(cr);
    // Hard hat.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -16, 46, Pi, 2 * Pi);
    cairo_close_path(cr);
    LitFill(cr, Hex(0xf0c020), 46);
    cairo_rectangle(cr, -54, -20, 108, 8);
    LitFill(cr, Hex(0xd0a010), 54, 2, -20, -12);
    Light(cr, 0, -44, 5, Hex(0xfff0c0));
    PortraitFrame(cr, Hex(0xf0c020));
}

void AurexPortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x802020), rng);
    Shoulders(cr, Hex(0x34363e), 58);
    Highlight(cr, {{-70, 80}, {-40, 66}, {-10, 72}}, Hex(0xff2a26), 2);
    Highlight(cr, {{70, 84}, {44, 68}, {20, 76}}, Hex(0xff2a26), 2);
    Oval(cr, 0, 0, 36, 48);
    LitFill(cr, Hex(0xb0aaa8), 36);
    // The metal half.
    cairo_save(cr);
    cairo_rectangle(cr, 0, -60, 60, 120);
    cairo_clip(cr);
    Oval(cr, 0, 0, 38, 50);
    LitFill(cr, Hex(0x44464e), 38);
    Circuit(cr);
    cairo_restore(cr);
    Oval(cr, -14, -6, 6, 3.5);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.12);
    cairo_fill(cr);
    Light(cr, 15, -6, 6, Hex(0xff2a26));
    Highlight(cr, {{-12, 28}, {10, 28}}, Hex(0x4a3030), 2.5);
    Highlight(cr, {{0, -50}, {0, 50}}, Hex(0x202024), 2);
    PortraitFrame(cr, Hex(0xff2a26));
}

void OssuanPortrait(cairo_t* cr, Rng& rng) {
    PortraitField(cr, Hex(0x804010), rng);
    Shoulders(cr, Hex(0x5a3a22), 50);
    // Hood.
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 90);
    cairo_curve_to(cr, -70, 0, -50, -74, 0, -76);
    cairo_curve_to(cr, 50, -74, 70, 0, 60, 90);
    cairo_close_path(cr);
    LitFill(cr, Hex(0x6a4428), 70);
    Oval(cr, 0, 0, 36, 50);
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.03);
    cairo_fill(cr);
    // Bone mask.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -44);
    cairo_curve_to(cr, 30, -44, 32, 0, 20, 30);
    cairo_curve_to(cr, 12, 44, -12, 44, -20, 30);
    cairo_curve_to(cr, -32, 0, -30, -44, 0, -44);
    cairo_close_path(cr);
    LitFill(cr, Hex(0xe2d6b4), 32);
    Highlight(cr, {{0, -40}, {0, 36}}, Hex(0x8a7a5a), 1.5);
    for (int side : {-1, 1}) {
        Oval(cr, side * 12, -8, 7, 5);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
        cairo_fill(cr);
        Light(cr, side * 12, -8, 3, Hex(0xffb040));
    }
    PortraitFrame(cr, Hex(0xe09a30));
}

// No portrait: a dead comm screen.
void NoPortrait(cairo_t* cr, Rng& rng) {
    cairo_set_source_rgb(cr, 0.04, 0.05, 0.07);
    cairo_paint(cr);
    for (int i = 0; i < 1400; ++i) {
        const double v = rng.Range(0.08, 0.4);
        cairo_rectangle(cr, rng.Range(-100, 100), rng.Range(-100, 100), 3, 2);
        cairo_set_source_rgba(cr, v, v, v * 1.1, 0.8);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -80, -16, 160, 32);
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.05, 0.9);
    cairo_fill(cr);
    draw::Text(cr, "NO DATA", 0, 0, 26, Hex(0x9fc4e0), draw::Align::Centre);
    PortraitFrame(cr, Hex(0x7fa6c9));
}

struct RaceArt {
    const char* key; // lower-case race key, part of every file name
    Emblem logo;
    Emblem portrait;
};

constexpr RaceArt Races[] = {
    {"tfg", GuardEmblem, GuardPortrait},     {"ses", ServiceEmblem, ServicePortrait},
    {"vrk", BroodEmblem, BroodPortrait},     {"kth", KetharEmblem, KetharPortrait},
    {"drn", CombineEmblem, CombinePortrait}, {"aux", AurexEmblem, AurexPortrait},
    {"oss", OssuanEmblem, OssuanPortrait},
};

// Draws a 200-unit design centred in a picture of any size, fitted to its smaller side.
DrawFn Fitted(Emblem fn, double margin) {
    return [fn, margin](cairo_t* cr, PictureContext& ctx) {
        const double side = std::min(ctx.width, ctx.height);
        cairo_translate(cr, ctx.width / 2.0, ctx.height / 2.0);
        cairo_scale(cr, side / (200.0 + margin), side / (200.0 + margin));
        fn(cr, ctx.rng);
    };
}

} // namespace

void RegisterRaces(Registry& reg) {
    for (const RaceArt& race : Races) {
        const std::string key = race.key;
        reg.AddPicture("graphics/logo_" + key + ".img", 200, 200, Key::Black, Fitted(race.logo, 0));
        reg.AddPicture("graphics/logo_" + key + "_small.img", 50, 46, Key::Black, Fitted(race.logo, 0));
        reg.AddPicture("graphics/prof_" + key + ".img", 88, 88, Key::Black, Fitted(race.portrait, 0));
    }
    reg.AddPicture("graphics/na.img", 88, 88, Key::Black, Fitted(NoPortrait, 0));
}

} // namespace artgen
