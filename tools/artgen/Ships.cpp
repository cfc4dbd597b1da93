// Battle sprites of the ship classes in data/ships.kvl and the add-on's ships file: drawn pointing up at
// three times the size shown at the far zoom. Each race has its own hull language and palette:
// Guard angular steel, Service pearl curves, Brood living tissue, Lattice cut crystal, Combine rusty
// industry, Aurex black rings with red light, Ossuans bone and amber.
#include "ShipsKit.h"
#include "TutorialEconomyArt.h"
#include "VolleyArt.h"

#include <string_view>

namespace artgen {
namespace {

using namespace ships;
using draw::Hex;
using draw::Mix;
using draw::Scale;
using draw::SetColour;

// --- Terran Frontier Guard: wedges, steel blue-grey, orange markings -------------------------------

void DrawLancer(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    // Wings first, under the fuselage.
    MirrorPoly(cr, {{0, -20}, {22, -28}, {82, 38}, {80, 58}, {30, 50}, {0, 50}});
    LitFill(cr, GuardDark, 84);
    MirrorLine(cr, {{30, -8}, {76, 40}}, GuardMark, 5);
    // Wing-tip cannons.
    cairo_rectangle(cr, 58, -2, 5, 34);
    cairo_rectangle(cr, -63, -2, 5, 34);
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.26);
    cairo_fill(cr);
    MirrorPoly(cr, {{0, -96}, {9, -70}, {17, -24}, {20, 40}, {26, 74}, {14, 92}, {0, 88}});
    LitFill(cr, GuardHull, 26);
    MirrorLine(cr, {{6, -66}, {13, -26}}, Hex(0xd8e6f5, 0.8), 1.6);
    Canopy(cr, 0, -36, 7, 18, GuardGlass);
    cairo_rectangle(cr, -3, 4, 6, 50);
    SetColour(cr, GuardMark);
    cairo_fill(cr);
    Engine(cr, -11, 86, 12, GuardFlame);
    Engine(cr, 11, 86, 12, GuardFlame);
    if (firing) {
        Flash(cr, 60.5, -8, 14, Hex(0xffc040));
        Flash(cr, -60.5, -8, 14, Hex(0xffc040));
    }
}

void DrawBulwark(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Side sponsons with the fighter bays.
    MirrorPoly(cr, {{0, -14}, {48, -14}, {64, 2}, {64, 56}, {50, 66}, {0, 66}});
    LitFill(cr, GuardDark, 66);
    cairo_rectangle(cr, 44, 10, 14, 40);
    cairo_rectangle(cr, -58, 10, 14, 40);
    cairo_set_source_rgb(cr, 0.05, 0.06, 0.08);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 46, 13 + i * 9.5, 10, 3);
        cairo_rectangle(cr, -56, 13 + i * 9.5, 10, 3);
    }
    SetColour(cr, Hex(0xffc070, 0.9));
    cairo_fill(cr);
    MirrorPoly(cr, {{0, -98}, {14, -92}, {26, -62}, {30, -16}, {32, 62}, {30, 90}, {18, 98}, {0, 94}});
    LitFill(cr, GuardHull, 32);
    // Armour seams and the dorsal stripe.
    MirrorLine(cr, {{26, -40}, {8, -40}}, Scale(GuardHull, 0.5), 1.5);
    MirrorLine(cr, {{30, 20}, {8, 20}}, Scale(GuardHull, 0.5), 1.5);
    MirrorLine(cr, {{12, -88}, {24, -60}}, Hex(0xe0ecf8, 0.8), 1.8);
    cairo_rectangle(cr, -4, -30, 8, 110);
    SetColour(cr, GuardMark);
    cairo_fill(cr);
    // Laser turret and bridge.
    Oval(cr, 0, -62, 13, 13);
    LitFill(cr, GuardDark, 13);
    cairo_rectangle(cr, -3, -96, 6, 34);
    cairo_set_source_rgb(cr, 0.25, 0.27, 0.3);
    cairo_fill(cr);
    Light(cr, 0, -94, 3, Hex(0xff4030));
    cairo_rectangle(cr, -12, 30, 24, 22);
    LitFill(cr, Scale(GuardHull, 1.1), 12);
    Canopy(cr, 0, 38, 9, 4, GuardGlass);
    for (double x : {-17.0, 0.0, 17.0}) {
        Engine(cr, x, 92, 12, GuardFlame);
    }
}

void DrawWasp(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    MirrorPoly(cr, {{0, -92}, {18, -32}, {88, 48}, {74, 72}, {22, 56}, {14, 90}, {0, 84}});
    LitFill(cr, GuardHull, 88, 3);
    MirrorLine(cr, {{24, -6}, {74, 50}}, GuardMark, 8);
    Canopy(cr, 0, -26, 10, 22, GuardGlass);
    Engine(cr, 0, 82, 18, GuardFlame);
}

// --- Sentinel Exploration Service: smooth pearl hulls, teal trim, gold glass -----------------------

void PathfinderOutline(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -96);
    cairo_curve_to(cr, 14, -80, 20, -40, 22, -10);
    cairo_curve_to(cr, 40, 8, 70, 30, 76, 62);
    cairo_curve_to(cr, 60, 66, 40, 58, 26, 60);
    cairo_curve_to(cr, 24, 76, 16, 90, 0, 90);
    cairo_curve_to(cr, -16, 90, -24, 76, -26, 60);
    cairo_curve_to(cr, -40, 58, -60, 66, -76, 62);
    cairo_curve_to(cr, -70, 30, -40, 8, -22, -10);
    cairo_curve_to(cr, -20, -40, -14, -80, 0, -96);
    cairo_close_path(cr);
}

void DrawPathfinder(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    PathfinderOutline(cr);
    if (firing) {
        // Cloaked: a dark shimmer with only the edges catching light.
        cairo_set_source_rgb(cr, 0.03, 0.07, 0.11);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        SetColour(cr, Hex(0x3a8fa0, 0.9));
        cairo_stroke(cr);
        MirrorLine(cr, {{20, -6}, {64, 50}}, Hex(0x1d5a66), 2);
        return;
    }
    LitFill(cr, ServiceHull, 78);
    MirrorLine(cr, {{22, -4}, {48, 20}, {70, 56}}, ServiceTrim, 4);
    MirrorLine(cr, {{10, -70}, {18, -30}}, Hex(0xffffff, 0.9), 1.6);
    Canopy(cr, 0, -40, 8, 20, ServiceGlass);
    Oval(cr, 0, 30, 10, 24);
    SetColour(cr, Mix(ServiceTrim, ServiceHull, 0.3));
    cairo_fill(cr);
    Engine(cr, 0, 84, 16, ServiceFlame);
    Light(cr, 70, 58, 3, Hex(0x40ff80));
    Light(cr, -70, 58, 3, Hex(0xff4040));
}

void DrawWarden(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Swept pylons to the two long nacelles.
    MirrorPoly(cr, {{0, -10}, {50, 14}, {54, 36}, {0, 40}});
    LitFill(cr, Scale(ServiceHull, 0.8), 56);
    for (int side : {-1, 1}) {
        Oval(cr, side * 58, 30, 14, 60);
        LitFill(cr, ServiceHull, 14, 2, -30, 90);
        cairo_rectangle(cr, side * 58 - 3, -14, 6, 76);
        SetColour(cr, ServiceTrim);
        cairo_fill(cr);
        Engine(cr, side * 58, 88, 14, ServiceFlame);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -98);
    cairo_curve_to(cr, 26, -80, 34, -20, 30, 30);
    cairo_curve_to(cr, 28, 60, 20, 84, 0, 92);
    cairo_curve_to(cr, -20, 84, -28, 60, -30, 30);
    cairo_curve_to(cr, -34, -20, -26, -80, 0, -98);
    cairo_close_path(cr);
    LitFill(cr, ServiceHull, 32);
    MirrorLine(cr, {{14, -70}, {24, -20}, {22, 40}}, ServiceTrim, 3.5);
    Canopy(cr, 0, -50, 9, 22, ServiceGlass);
    Light(cr, 0, -92, 4, Hex(0x7ffff0));
    Oval(cr, 0, 40, 12, 12);
    LitFill(cr, Scale(ServiceHull, 0.85), 12);
    Engine(cr, 0, 88, 14, ServiceFlame);
}

// The Service's starbase: a ring on four spokes round the docking hub, seen from above.
void DrawBastion(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * Pi / 2 + Pi / 4);
        cairo_rectangle(cr, -5, -80, 10, 80);
        SetColour(cr, ServiceTrim);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 94, 0, 2 * Pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 74, 2 * Pi, 0);
    LitFill(cr, ServiceHull, 94);
    Oval(cr, 0, 0, 32, 32);
    LitFill(cr, Scale(ServiceHull, 0.85), 32);
    Canopy(cr, 0, 0, 10, 10, ServiceGlass);
    for (int k = 0; k < 8; ++k) {
        const double a = k * Pi / 4;
        Light(cr, std::cos(a) * 84, std::sin(a) * 84, 3.5, Hex(0x7ffff0));
    }
}

// --- Vorrakai Brood: living tissue, green with violet veins, yellow eyes ---------------------------

void Veins(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int count) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double a = rng.Range(0, 2 * Pi);
        double x = cx + std::cos(a) * rx * 0.2;
        double y = cy + std::sin(a) * ry * 0.2;
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 4; ++s) {
            const double b = a + rng.Range(-0.5, 0.5);
            x += std::cos(b) * rx * 0.2;
            y += std::sin(b) * ry * 0.2;
            cairo_line_to(cr, x, y);
        }
    }
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, Colour{BroodVein.r, BroodVein.g, BroodVein.b, 0.75});
    cairo_stroke(cr);
}

void Membrane(cairo_t* cr, double side) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 20, -30);
    cairo_curve_to(cr, side * 60, -30, side * 84, 10, side * 80, 40);
    cairo_curve_to(cr, side * 60, 30, side * 40, 30, side * 22, 20);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.5, 0.22, 0.6, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, BroodDark);
    cairo_stroke(cr);
    for (double t : {0.3, 0.6}) {
        cairo_move_to(cr, side * 22, -10 + t * 20);
        cairo_line_to(cr, side * (40 + t * 40), 0 + t * 40);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.85, 0.6, 0.9, 0.6);
    cairo_stroke(cr);
}

void DrawStinger(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    Membrane(cr, 1);
    Membrane(cr, -1);
    // Mandibles.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 8, -66);
        cairo_curve_to(cr, side * 30, -74, side * 30, -92, side * 10, -98);
        cairo_curve_to(cr, side * 20, -86, side * 16, -76, side * 4, -74);
        cairo_close_path(cr);
        LitFill(cr, Hex(0xc8c070), 30, 1.5);
    }
    Oval(cr, 0, 46, 30, 46);
    LitFill(cr, BroodSkin, 30);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -26 + i * 2, 22 + i * 16);
        cairo_curve_to(cr, -10, 28 + i * 16, 10, 28 + i * 16, 26 - i * 2, 22 + i * 16);
    }
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, BroodDark);
    cairo_stroke(cr);
    Oval(cr, 0, -18, 22, 30);
    LitFill(cr, BroodSkin, 22);
    Veins(cr, ctx.rng, 0, -18, 22, 30, 5);
    Oval(cr, 0, -60, 16, 15);
    LitFill(cr, Scale(BroodSkin, 1.15), 16);
    Light(cr, -7, -64, 3.5, BroodEye);
    Light(cr, 7, -64, 3.5, BroodEye);
    Light(cr, 0, 90, 6, Hex(0xc8ff50));
}

void DrawMaw(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Trailing tentacles.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        const double x0 = -36 + i * 24;
        cairo_move_to(cr, x0, 50);
        cairo_curve_to(cr, x0 - 14, 68, x0 + 16, 80, x0 + (i < 2 ? -10 : 10), 98);
        cairo_set_line_width(cr, 9);
        SetColour(cr, BroodDark);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        SetColour(cr, Scale(BroodSkin, 0.9));
        cairo_stroke(cr);
    }
    // Body lobes.
    for (int side : {-1, 1}) {
        Oval(cr, side * 52, 6, 36, 46);
        LitFill(cr, Scale(BroodSkin, 0.85), 90);
    }
    Oval(cr, 0, 0, 62, 74);
    LitFill(cr, BroodSkin, 62);
    Veins(cr, ctx.rng, 0, 10, 60, 60, 9);
    // The maw.
    Oval(cr, 0, -56, 30, 22);
    cairo_set_source_rgb(cr, 0.28, 0.04, 0.08);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, BroodDark);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = -24 + i * 8;
        cairo_move_to(cr, x - 3, -72 + std::abs(x) * 0.25);
        cairo_line_to(cr, x + 3, -72 + std::abs(x) * 0.25);
        cairo_line_to(cr, x, -60);
        cairo_close_path(cr);
        cairo_move_to(cr, x - 3, -40 - std::abs(x) * 0.25);
        cairo_line_to(cr, x + 3, -40 - std::abs(x) * 0.25);
        cairo_line_to(cr, x, -50);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 0.9, 0.88, 0.7);
    cairo_fill(cr);
    Oval(cr, 0, -56, 12, 7);
    cairo_set_source_rgb(cr, 0.55, 0.9, 0.2);
    cairo_fill(cr);
    // Glowing egg sacs on the back.
    for (auto [x, y] : {Pt{-30, 10}, Pt{30, 10}, Pt{-18, 36}, Pt{18, 36}, Pt{0, 20}}) {
        Oval(cr, x, y, 8, 9);
        cairo_set_source_rgb(cr, 0.55, 0.2, 0.62);
        cairo_fill(cr);
        Light(cr, x - 1, y - 1, 3, Hex(0xe070ff));
    }
    Light(cr, -50, -30, 4, BroodEye);
    Light(cr, 50, -30, 4, BroodEye);
}

// --- Kethari Lattice: cut crystal, cyan and violet facets, white edges -----------------------------

// A crystal facet with a bright ridge along its axis.
void RidgedFacet(cairo_t* cr, Pt tip, Pt left, Pt tail, Pt right, Colour c) {
    Facet(cr, tip, left, tail, right, c);
    cairo_move_to(cr, tip.first, tip.second);
    cairo_line_to(cr, tail.first, tail.second);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_stroke(cr);
}

void DrawShard(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    RidgedFacet(cr, {50, -40}, {34, 20}, {56, 70}, {70, 30}, CrystalB);
    RidgedFacet(cr, {-50, -40}, {-70, 30}, {-56, 70}, {-34, 20}, CrystalB);
    RidgedFacet(cr, {30, 10}, {14, 50}, {34, 92}, {46, 50}, CrystalA);
    RidgedFacet(cr, {-30, 10}, {-46, 50}, {-34, 92}, {-14, 50}, CrystalA);
    RidgedFacet(cr, {0, -98}, {-22, -10}, {0, 96}, {22, -10}, CrystalA);
    Light(cr, 0, -20, 6, Hex(0xd0f4ff));
    Light(cr, 0, 88, 5, Hex(0xb080ff));
}

void DrawPrism(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3 - Pi / 2;
        auto at = [a](double r, double da) { return Pt{std::cos(a + da) * r, std::sin(a + da) * r}; };
        RidgedFacet(cr, at(96, 0), at(48, -0.32), at(36, 0), at(48, 0.32), i % 2 == 0 ? CrystalA : CrystalB);
    }
    std::vector<Pt> hex;
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3;
        hex.emplace_back(std::cos(a) * 40, std::sin(a) * 40);
    }
    for (int i = 0; i < 6; ++i) {
        Poly(cr, {{0, 0}, hex[i], hex[(i + 1) % 6]});
        const double shade = 0.55 + 0.45 * (0.5 + 0.5 * std::cos(i * Pi / 3 + 2.3));
        cairo_set_source_rgb(cr, CrystalB.r * shade + 0.1, CrystalB.g * shade + 0.1, CrystalB.b * shade);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.9);
        cairo_stroke(cr);
    }
    Light(cr, 0, 0, firing ? 22 : 9, firing ? Hex(0xffffff) : Hex(0xc0e8ff));
    if (firing) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * Pi / 3 - Pi / 2;
            Light(cr, std::cos(a) * 90, std::sin(a) * 90, 6, Hex(0xa0f0ff));
        }
    }
}

// --- Drennic Combine: riveted boxes, rust and ochre, hazard stripes --------------------------------

void Stripes(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Hazard);
    cairo_paint(cr);
    for (double s = x - h; s < x + w; s += 10) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + 5, y + h);
        cairo_line_to(cr, s + 5 + h, y);
        cairo_line_to(cr, s + h, y);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 0.08, 0.07, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.06);
    cairo_stroke(cr);
}

void DrawRam(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Side clamps.
    for (int side : {-1, 1}) {
        Poly(cr, {{side * 40.0, -30}, {side * 78.0, -10}, {side * 78.0, 40}, {side * 40.0, 50}});
        LitFill(cr, RustDark, 80);
        Rivets(cr, side * 70.0, -4, side * 70.0, 36, 5);
    }
    Slab(cr, -40, -50, 80, 120, RustHull);
    Rivets(cr, -32, -42, 32, -42, 7);
    Rivets(cr, -32, 60, 32, 60, 7);
    cairo_rectangle(cr, -24, -20, 48, 50);
    cairo_set_source_rgb(cr, 0.32, 0.22, 0.16);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -24, -14 + i * 13);
        cairo_line_to(cr, 24, -14 + i * 13);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.55, 0.4, 0.28);
    cairo_stroke(cr);
    // The ram plough.
    Poly(cr, {{-56, -58}, {-30, -94}, {30, -94}, {56, -58}, {40, -48}, {-40, -48}});
    LitFill(cr, Hex(0x8a8070), 56);
    Stripes(cr, -34, -90, 68, 10);
    Canopy(cr, 0, 44, 14, 8, Hex(0x70c0d0));
    for (double x : {-28.0, -10.0, 10.0, 28.0}) {
        Engine(cr, x, 78, 14, RustFlame);
    }
}

void DrawForge(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    // Truss arms with outboard modules.
    for (int side : {-1, 1}) {
        for (double y : {-30.0, 30.0}) {
            cairo_rectangle(cr, side > 0 ? 26 : -60, y - 4, 34, 8);
            cairo_set_source_rgb(cr, 0.55, 0.48, 0.4);
            cairo_fill(cr);
        }
        Slab(cr, side > 0 ? 56 : -80, -50, 24, 100, Scale(RustHull, 0.8));
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, side * 68.0 - 3, -34 + i * 20, 6, 8);
        }
        SetColour(cr, Hex(0xffd27a));
        cairo_fill(cr);
        Rivets(cr, side * 62.0, -44, side * 62.0, 44, 8);
        Stripes(cr, side > 0 ? 56 : -80, 52, 24, 7);
    }
    Slab(cr, -28, -78, 56, 168, RustHull);
    Slab(cr, -20, -30, 40, 40, Scale(RustHull, 1.15));
    Slab(cr, -16, 20, 32, 30, Scale(RustHull, 0.9));
    Rivets(cr, -22, -70, -22, 80, 12);
    Rivets(cr, 22, -70, 22, 80, 12);
    // Mass driver down the spine.
    cairo_rectangle(cr, -7, -100, 14, 70);
    cairo_set_source_rgb(cr, 0.22, 0.2, 0.2);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, -9, -92 + i * 13, 18, 4);
    }
    cairo_set_source_rgb(cr, 0.5, 0.45, 0.4);
    cairo_fill(cr);
    Stripes(cr, -28, -20, 56, 8);
    Canopy(cr, 0, 0, 10, 6, Hex(0x70c0d0));
    // Smokestacks.
    for (double x : {-12.0, 12.0}) {
        cairo_arc(cr, x, 34, 5, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.07);
        cairo_fill(cr);
        Light(cr, x, 34, 2.5, Hex(0xff6020));
    }
    for (double x : {-20.0, -7.0, 7.0, 20.0}) {
        Engine(cr, x, 92, 11, RustFlame);
    }
    if (firing) {
        Flash(cr, 0, -86, 22, Hex(0xffb030));
    }
}

// --- Aurex Collective: black rings, gunmetal, red light --------------------------------------------

void DrawNode(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    // Forward prongs.
    for (int side : {-1, 1}) {
        Poly(cr, {{side * 22.0, -60}, {side * 12.0, -98}, {side * 34.0, -64}});
        LitFill(cr, AurexHull, 40);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 78, 0, 2 * Pi);
    cairo_arc_negative(cr, 0, 0, 54, 2 * Pi, 0);
    LitFill(cr, AurexHull, 78);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 + Pi / 8;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 66, a - 0.22, a + 0.22);
        cairo_set_line_width(cr, firing ? 8 : 5);
        SetColour(cr, firing ? Hex(0xff6a50) : AurexRed);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2;
        cairo_move_to(cr, std::cos(a) * 30, std::sin(a) * 30);
        cairo_line_to(cr, std::cos(a) * 56, std::sin(a) * 56);
    }
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    cairo_stroke(cr);
    Oval(cr, 0, 0, 30, 30);
    LitFill(cr, Scale(AurexHull, 1.2), 30);
    Light(cr, 0, 0, firing ? 16 : 10, AurexRed);
}

void DrawNexus(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Two crescent blades.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 20, -70);
        cairo_curve_to(cr, side * 100, -50, side * 100, 60, side * 30, 86);
        cairo_curve_to(cr, side * 66, 40, side * 66, -30, side * 20, -40);
        cairo_close_path(cr);
        LitFill(cr, AurexHull, 86);
        Circuit(cr, {{side * 30.0, -56}, {side * 62.0, -30}, {side * 70.0, 10}, {side * 58.0, 50}}, false);
        Light(cr, side * 70, 10, 3.5, AurexRed);
    }
    MirrorPoly(cr, {{0, -98}, {12, -80}, {16, -20}, {22, 40}, {16, 80}, {8, 94}, {0, 90}});
    LitFill(cr, Scale(AurexHull, 1.1), 22);
    Circuit(cr, {{0, -86}, {0, -40}}, false);
    MirrorLine(cr, {{8, -30}, {14, 10}, {8, 60}}, Colour{AurexRed.r, AurexRed.g, AurexRed.b, 0.9}, 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 28, 0, 2 * Pi);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0.14, 0.14, 0.17);
    cairo_stroke(cr);
    Oval(cr, 0, 0, 20, 20);
    LitFill(cr, Scale(AurexHull, 1.3), 20);
    Light(cr, 0, 0, 9, AurexRed);
    Light(cr, 0, 88, 5, Hex(0xff5040));
}

// --- Ossuan Drift: bleached bone ribs, amber sails and lanterns ------------------------------------

const Colour Bone = Hex(0xd8cca8);
const Colour Amber = Hex(0xe09a30);

void Ribs(cairo_t* cr, double side, double y0, double y1, int n, double reach) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const double y = y0 + (y1 - y0) * i / (n - 1);
        const double r = reach * (1 - std::abs(i - (n - 1) / 2.0) / n);
        cairo_move_to(cr, side * 6, y);
        cairo_curve_to(cr, side * r * 0.6, y - 10, side * r, y, side * r * 0.95, y + 14);
        cairo_set_line_width(cr, 6);
        SetColour(cr, Scale(Bone, 0.45));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3.5);
        SetColour(cr, Bone);
        cairo_stroke(cr);
    }
}

void Spine(cairo_t* cr, double y0, double y1, int n, double w) {
    for (int i = 0; i < n; ++i) {
        const double y = y0 + (y1 - y0) * i / (n - 1);
        const double k = 1 - 0.4 * std::abs(i - (n - 1) / 2.0) / n;
        Oval(cr, 0, y, w * k, (y1 - y0) / n * 0.62);
        LitFill(cr, Bone, w, 1.5);
    }
}

void DrawSkimmer(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Amber sail wings, a little uneven as grown things are.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -60);
    cairo_curve_to(cr, 40, -50, 88, 10, 84, 50);
    cairo_curve_to(cr, 50, 40, 20, 60, 0, 70);
    cairo_curve_to(cr, -20, 60, -46, 44, -86, 54);
    cairo_curve_to(cr, -90, 14, -42, -50, 0, -60);
    cairo_close_path(cr);
    LitFill(cr, Amber, 88);
    Ribs(cr, 1, -30, 40, 5, 80);
    Ribs(cr, -1, -30, 40, 5, 82);
    Spine(cr, -90, 88, 7, 12);
    Light(cr, 0, -86, 4, Hex(0xffd070));
    Light(cr, 76, 46, 3, Hex(0xffc050));
    Light(cr, -78, 50, 3, Hex(0xffc050));
    Light(cr, 0, 92, 5, Hex(0xffb040));
}

void DrawArk(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // The amber hull inside the ribcage.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -84);
    cairo_curve_to(cr, 50, -70, 60, 30, 30, 80);
    cairo_line_to(cr, -30, 80);
    cairo_curve_to(cr, -60, 30, -50, -70, 0, -84);
    cairo_close_path(cr);
    LitFill(cr, Scale(Amber, 0.85), 56);
    for (auto [x, y] : {Pt{-22, -30}, Pt{22, -30}, Pt{-28, 10}, Pt{28, 10}, Pt{-22, 50}, Pt{22, 50}}) {
        Light(cr, x, y, 3, Hex(0xffe090));
    }
    Ribs(cr, 1, -60, 60, 7, 80);
    Ribs(cr, -1, -60, 60, 7, 80);
    Spine(cr, -92, 76, 9, 14);
    // Tail fins.
    for (int side : {-1, 1}) {
        Poly(cr, {{side * 8.0, 70}, {side * 44.0, 96}, {side * 10.0, 90}});
        LitFill(cr, Bone, 44, 1.5);
    }
    Light(cr, 0, 92, 6, Hex(0xffb040));
}

// The Ark's boarding tender: a small amber pod in a cage of two ribs, flown as the shuttle.
void DrawTender(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    Oval(cr, 0, 0, 46, 80);
    LitFill(cr, Amber, 46);
    Ribs(cr, 1, -40, 40, 3, 70);
    Ribs(cr, -1, -40, 40, 3, 70);
    Spine(cr, -80, 70, 4, 12);
    Light(cr, 0, -70, 8, Hex(0xffe090));
    Light(cr, 0, 86, 9, Hex(0xffb040));
}

// Sizes are three times the size shown at the far zoom. Every class has a firing picture, so any of its
// weapons may show one.
constexpr ShipArt Ships[] = {
    {"tfg_lancer", 66, 78, DrawLancer, {}},
    {"tfg_bulwark", 108, 132, DrawBulwark, {{0, -96, 9, 0xff7040}}},
    {"tfg_wasp", 36, 39, DrawWasp, {{0, -88, 12, 0xffe080}}},
    {"ses_pathfinder", 66, 84, DrawPathfinder, {}},
    {"ses_warden", 96, 120, DrawWarden, {{0, -94, 12, 0x7ffff0}}},
    {"ses_bastion", 126, 126, DrawBastion, {{0, -84, 10, 0x7ffff0}}},
    {"vrk_stinger", 63, 75, DrawStinger, {{-10, -94, 6, 0xd0ff60}, {10, -94, 6, 0xd0ff60}}},
    {"vrk_maw", 117, 126, DrawMaw, {{0, -56, 16, 0x90ff40}}},
    {"kth_shard",
     60,
     84,
     DrawShard,
     {{0, -94, 8, 0xc0f0ff}, {-50, -40, 5, 0xd0b0ff}, {50, -40, 5, 0xd0b0ff}}},
    {"kth_prism", 114, 114, DrawPrism, {}},
    {"drn_ram", 81, 96, DrawRam, {{0, -94, 10, 0xffd080}, {-30, -92, 6, 0xffb050}, {30, -92, 6, 0xffb050}}},
    {"drn_forge", 120, 144, DrawForge, {}},
    {"aux_node", 72, 72, DrawNode, {}},
    {"aux_nexus",
     111,
     129,
     DrawNexus,
     {{0, -96, 8, 0xff4030}, {-20, -68, 6, 0xff4030}, {20, -68, 6, 0xff4030}}},
    {"oss_skimmer", 69, 78, DrawSkimmer, {{0, -88, 9, 0xffc050}}},
    {"oss_ark", 111, 135, DrawArk, {{0, -96, 10, 0xffc060}}},
    {"oss_tender", 30, 36, DrawTender, {}},
};

} // namespace

void RegisterShips(Registry& reg) {
    for (const ShipArt& ship : Ships) {
        AddShipPictures(reg, ship);
    }
    RegisterGunboatShips(reg);
}

} // namespace artgen

namespace artgen {

bool DrawShipDesign(std::string_view file, cairo_t* cr, PictureContext& ctx) {
    for (const ShipArt& ship : Ships) {
        if (file == ship.file) {
            ship.draw(cr, ctx, false);
            return true;
        }
    }
    return false;
}

} // namespace artgen
