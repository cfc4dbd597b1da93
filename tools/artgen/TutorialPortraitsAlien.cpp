// The two races of the tutorial without faces of skin: the crystalline Kethari, lit from within, and
// the Vorrakai, grown in chitin with eyes of many facets.
#include "TutorialPortraits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen::tutorial {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;
using draw::Scale;
using draw::SetColour;

namespace {

using Pt = std::array<double, 2>;

void Polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_path(cr);
    bool first = true;
    for (const Pt& p : pts) {
        if (first) {
            cairo_move_to(cr, p[0], p[1]);
            first = false;
        } else {
            cairo_line_to(cr, p[0], p[1]);
        }
    }
    cairo_close_path(cr);
}

// A facet lit by how much it faces the upper left, from the centre of its corners.
void Facet(cairo_t* cr, Pt a, Pt b, Pt c, Colour base, Colour edge, double bias = 0) {
    Polygon(cr, {a, b, c});
    const double cx = (a[0] + b[0] + c[0]) / 3, cy = (a[1] + b[1] + c[1]) / 3;
    // The cross product's sign tells which way the facet leans; its centre how far from the light.
    const double lean = std::clamp(0.85 - cx / 60.0 - (cy - 70) / 200.0 + bias, 0.35, 1.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(a[0], a[1], (b[0] + c[0]) / 2, (b[1] + c[1]) / 2);
    const Colour lit = Scale(base, lean * 1.15), dark = Scale(base, lean * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, edge, 0.9);
}

void Shard(cairo_t* cr, double x, double y, double length, double width, double angle, Colour base,
           Colour edge) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Facet(cr, {0, -length}, {-width, 0}, {0, length * 0.35}, base, edge, 0.3);
    Facet(cr, {0, -length}, {width, 0}, {0, length * 0.35}, base, edge, -0.3);
    cairo_restore(cr);
}

} // namespace

void DrawKethari(cairo_t* cr, Rng& rng, const Look& look) {
    const Colour crystal = Hex(look.skin), glow = Hex(look.trim), robe = Hex(look.garb);
    const Colour edge = Mix(crystal, Hex(0xffffff), 0.6);
    const Colour faint{edge.r, edge.g, edge.b, 0.75};
    draw::Glow(cr, 0, 76, 80, Colour{glow.r, glow.g, glow.b, 0.45});
    if (look.accessory == 1) {
        // An envoy's halo: a ring of light behind the head.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 70, 62, 0, 2 * Pi);
        Stroke(cr, Colour{glow.r, glow.g, glow.b, 0.35}, 7);
        cairo_arc(cr, 0, 70, 62, 0, 2 * Pi);
        Stroke(cr, Mix(glow, Hex(0xffffff), 0.5), 1.5);
    }
    // A faceted mantle: plates fanning from the throat.
    const Pt throat{0, 124};
    const std::vector<Pt> rim = {{-126, 192}, {-126, 150}, {-98, 124}, {-62, 114}, {-28, 122},
                                 {28, 122},   {62, 114},   {98, 124},  {126, 150}, {126, 192}};
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        Facet(cr, {0, 196}, rim[i], rim[i + 1], Mix(robe, crystal, (i % 3) * 0.12), faint,
              i % 2 ? 0.15 : -0.1);
    }
    for (size_t i = 2; i + 3 < rim.size(); ++i) {
        Facet(cr, throat, rim[i], rim[i + 1], Mix(robe, crystal, 0.35), faint);
    }
    // Shards rising from the shoulders.
    for (double side : {-1.0, 1.0}) {
        Shard(cr, side * 74, 108, 16, 6, side * 0.35, Mix(robe, crystal, 0.5), faint);
        Shard(cr, side * 52, 110, 11, 4.5, side * 0.2, Mix(robe, crystal, 0.5), faint);
    }
    // The heart-stone the voice sounds from.
    draw::Glow(cr, 0, 164, 22, Colour{glow.r, glow.g, glow.b, 0.9});
    Shard(cr, 0, 164, 14, 8, 0, Mix(glow, Hex(0xffffff), 0.4), Hex(0xffffff, 0.9));
    // The head: a cut stone with a brow, cheeks and a long chin.
    const Pt top{0, 24}, crownL{-30, 42}, crownR{30, 42}, brow{0, 60}, templeL{-37, 74}, templeR{37, 74},
        cheekL{-27, 104}, cheekR{27, 104}, chin{0, 126}, midL{-14, 90}, midR{14, 90}, nose{0, 98};
    Facet(cr, top, crownL, brow, crystal, faint, 0.3);
    Facet(cr, top, crownR, brow, crystal, faint);
    Facet(cr, crownL, templeL, brow, crystal, faint, 0.1);
    Facet(cr, crownR, templeR, brow, crystal, faint, -0.1);
    Facet(cr, templeL, midL, brow, Mix(crystal, glow, 0.2), faint);
    Facet(cr, templeR, midR, brow, Mix(crystal, glow, 0.2), faint);
    Facet(cr, brow, midL, nose, crystal, faint, 0.2);
    Facet(cr, brow, midR, nose, crystal, faint, -0.1);
    Facet(cr, templeL, cheekL, midL, Mix(crystal, glow, 0.35), faint);
    Facet(cr, templeR, cheekR, midR, Mix(crystal, glow, 0.35), faint);
    Facet(cr, midL, cheekL, nose, crystal, faint);
    Facet(cr, midR, cheekR, nose, crystal, faint);
    Facet(cr, cheekL, chin, nose, Mix(crystal, glow, 0.15), faint, 0.1);
    Facet(cr, cheekR, chin, nose, Mix(crystal, glow, 0.15), faint);
    // Inner fire showing through.
    cairo_save(cr);
    Polygon(cr, {top, crownR, templeR, cheekR, chin, cheekL, templeL, crownL});
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, rng.Range(-30, 30), rng.Range(30, 120));
        cairo_line_to(cr, rng.Range(-30, 30), rng.Range(30, 120));
    }
    Stroke(cr, Hex(0xffffff, 0.25), 0.8);
    draw::Glow(cr, -10, 60, 24, Hex(0xffffff, 0.25));
    cairo_restore(cr);
    // Eyes: two lit seams under the brow.
    for (double side : {-1.0, 1.0}) {
        draw::Glow(cr, side * 16, 78, 10, Colour{glow.r, glow.g, glow.b, 0.9});
        Polygon(cr, {{side * 6, 78}, {side * 16, 74.5 + look.mood}, {side * 27, 77}, {side * 16, 80.5}});
        Fill(cr, Mix(Hex(look.eyes), glow, 0.25));
        draw::Glow(cr, side * 16, 77.5, 4, Hex(0xffffff, 0.9));
    }
    // A crown of shards hung in the air, one per rank of the choir.
    const int shards = 3 + 2 * std::clamp(look.style, 0, 2);
    for (int i = 0; i < shards; ++i) {
        const double t = shards == 1 ? 0.5 : static_cast<double>(i) / (shards - 1);
        const double a = -Pi * 0.85 + t * Pi * 0.7;
        const double x = std::cos(a) * 54, y = 70 + std::sin(a) * 56;
        const double len = 10 + (1 - std::abs(t - 0.5) * 2) * 9;
        Shard(cr, x, y, len, len * 0.35, a + Pi / 2, Mix(crystal, glow, 0.3), edge);
    }
}

namespace {

void Antenna(cairo_t* cr, double side, Colour skin, Colour tip, double reach) {
    cairo_move_to(cr, side * 10, 32);
    cairo_curve_to(cr, side * 16, 6, side * (30 + reach), -2, side * (48 + reach), 8);
    Stroke(cr, Scale(skin, 0.6), 3);
    cairo_move_to(cr, side * 10, 32);
    cairo_curve_to(cr, side * 16, 6, side * (30 + reach), -2, side * (48 + reach), 8);
    Stroke(cr, Colour{1, 1, 1, 0.15}, 1);
    draw::Glow(cr, side * (48 + reach), 8, 6, tip);
}

// A compound eye: a dark dome filled with a honeycomb of lenses and a wet highlight.
void CompoundEye(cairo_t* cr, double side, Colour colour) {
    cairo_save(cr);
    cairo_translate(cr, side * 19, 72);
    cairo_rotate(cr, side * 0.45);
    Ellipse(cr, 0, 0, 12, 19);
    cairo_restore(cr);
    Shade(cr, colour, side * 15, 64, 18, 1.4, 0.35);
    cairo_save(cr);
    cairo_clip(cr);
    for (double y = 48; y < 96; y += 3.4) {
        const double shift = std::fmod((y - 48) / 3.4, 2.0) * 1.9;
        for (double x = side * 19 - 16 + shift; x < side * 19 + 16; x += 3.8) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 1.5, 0, 2 * Pi);
        }
    }
    Stroke(cr, Colour{0, 0, 0, 0.3}, 0.6);
    Ellipse(cr, side * 19 - 5, 62, 4, 6);
    Fill(cr, Hex(0xffffff, 0.35));
    cairo_restore(cr);
    cairo_new_path(cr);
}

void Mandible(cairo_t* cr, double side, Colour base, double open) {
    cairo_move_to(cr, side * 12, 108);
    cairo_curve_to(cr, side * (30 + open), 112, side * (28 + open), 134, side * (6 + open * 0.5), 140);
    cairo_curve_to(cr, side * (16 + open * 0.5), 130, side * 16, 120, side * 6, 116);
    cairo_close_path(cr);
    Shade(cr, base, side * 18, 112, 20, 1.3, 0.5);
    Stroke(cr, Scale(base, 0.35), 1.2);
}

} // namespace

void DrawVorrakai(cairo_t* cr, Rng& rng, const Look& look) {
    const Colour skin = Hex(look.skin), plate = Hex(look.garb), glow = Hex(look.trim);
    // Chitin plates over the shoulders, lapping like scales, with veins that glow.
    for (int row = 0; row < 3; ++row) {
        for (double side : {-1.0, 1.0}) {
            const double y = 136 + row * 18;
            cairo_move_to(cr, side * 18, y - 6);
            cairo_curve_to(cr, side * 60, y - 12, side * 110, y, side * 132, y + 36);
            cairo_line_to(cr, side * 132, 196);
            cairo_line_to(cr, side * 18, 196);
            cairo_close_path(cr);
            Shade(cr, Scale(plate, 1 - row * 0.12), side * 50 - 20, y - 6, 80, 1.35, 0.4);
            Stroke(cr, Scale(plate, 0.3), 1.5);
        }
    }
    for (int i = 0; i < 8; ++i) {
        double x = rng.Range(-110, 110), y = rng.Range(150, 190);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 3; ++k) {
            x += rng.Range(-14, 14);
            y += rng.Range(-8, 8);
            cairo_line_to(cr, x, y);
        }
    }
    Stroke(cr, Colour{glow.r, glow.g, glow.b, 0.55}, 1.2);
    // The thorax plate between the shoulders, in bands.
    cairo_move_to(cr, -30, 124);
    cairo_line_to(cr, 30, 124);
    cairo_curve_to(cr, 40, 150, 42, 176, 38, 196);
    cairo_line_to(cr, -38, 196);
    cairo_curve_to(cr, -42, 176, -40, 150, -30, 124);
    cairo_close_path(cr);
    Shade(cr, Mix(plate, skin, 0.3), -12, 130, 50, 1.3, 0.45);
    Stroke(cr, Scale(plate, 0.3), 1.5);
    for (int i = 0; i < 4; ++i) {
        const double y = 140 + i * 14;
        cairo_move_to(cr, -34 - i, y);
        cairo_curve_to(cr, -12, y + 5, 12, y + 5, 34 + i, y);
    }
    Stroke(cr, Colour{0, 0, 0, 0.35}, 1.2);
    draw::Glow(cr, 0, 150, 8, Colour{glow.r, glow.g, glow.b, 0.6});
    // A neck of rings.
    for (int i = 2; i >= 0; --i) {
        Ellipse(cr, 0, 114 + i * 6, 12 - i, 5);
        Shade(cr, Scale(skin, 0.5), -5, 110 + i * 6, 12);
        Stroke(cr, Scale(skin, 0.25), 1);
    }
    Antenna(cr, -1, skin, glow, look.style == 2 ? 10 : 0);
    Antenna(cr, 1, skin, glow, look.style == 2 ? 10 : 0);
    // The head: a long carapace narrowing to the mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 22);
    cairo_curve_to(cr, 30, 22, 42, 50, 38, 78);
    cairo_curve_to(cr, 35, 98, 20, 112, 0, 120);
    cairo_curve_to(cr, -20, 112, -35, 98, -38, 78);
    cairo_curve_to(cr, -42, 50, -30, 22, 0, 22);
    cairo_close_path(cr);
    Shade(cr, skin, -14, 44, 50, 1.3, 0.45);
    cairo_save(cr);
    cairo_clip(cr);
    // Seams of the carapace and a central ridge.
    cairo_move_to(cr, 0, 22);
    cairo_line_to(cr, 0, 60);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 4, 50);
        cairo_curve_to(cr, side * 20, 44, side * 34, 50, side * 40, 60);
        cairo_move_to(cr, side * 8, 96);
        cairo_curve_to(cr, side * 16, 100, side * 26, 96, side * 34, 88);
    }
    Stroke(cr, Colour{0, 0, 0, 0.3}, 1.2);
    for (int i = 0; i < 24; ++i) {
        Ellipse(cr, rng.Range(-34, 34), rng.Range(28, 112), rng.Range(0.8, 1.8), rng.Range(0.8, 1.8));
    }
    Fill(cr, Colour{1, 1, 1, 0.08});
    cairo_restore(cr);
    cairo_new_path(cr);
    if (look.style == 1) {
        // A crest of spines along the ridge.
        for (int i = 0; i < 5; ++i) {
            const double y = 26 + i * 8;
            Polygon(cr, {{-3, y + 6}, {0, y - 10 + i}, {3, y + 6}});
            Shade(cr, Mix(skin, Hex(0xe8e0b0), 0.5), -1, y - 6, 10);
            cairo_new_path(cr);
        }
    }
    for (double side : {-1.0, 1.0}) {
        CompoundEye(cr, side, Hex(look.eyes));
    }
    const double open = std::max(0.0, -look.mood) * 6;
    for (double side : {-1.0, 1.0}) {
        Mandible(cr, side, Hex(0xcfc08a), open);
    }
    if (look.accessory == 1) {
        // Old wounds across the carapace, healed pale.
        cairo_move_to(cr, -30, 46);
        cairo_line_to(cr, -8, 60);
        cairo_move_to(cr, -27, 52);
        cairo_line_to(cr, -14, 48);
        cairo_move_to(cr, 24, 94);
        cairo_line_to(cr, 34, 80);
        Stroke(cr, Hex(0xd8d0a8, 0.75), 1.8);
    }
    // Breath slits over the mouth.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -6, 100 + i * 4);
        cairo_line_to(cr, 6, 100 + i * 4);
    }
    Stroke(cr, Colour{0.1, 0.05, 0.1, 0.6}, 1.2);
}

} // namespace artgen::tutorial
