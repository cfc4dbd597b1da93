// Battle sprites of the gunships, spawn and barges that carry the volleys, mines and drones, in their
// races' hull languages: the Guard's steel wedges with orange marks, the Brood's living tissue with
// violet veins, the Combine's riveted rusty boxes with hazard stripes. Pointing up, three times the size
// shown at the far zoom; each with its "_fr" firing picture.
#include "ShipsKit.h"
#include "VolleyArt.h"

namespace artgen {
namespace {

using namespace ships;
using draw::Hex;
using draw::Scale;
using draw::SetColour;

// --- Terran Frontier Guard ------------------------------------------------------------------------

// Three prongs: the cannon at the tips of the outer two, the flare racks at the tail.
void DrawTrident(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Cross beam joining the prongs.
    MirrorPoly(cr, {{0, -10}, {62, -2}, {70, 30}, {0, 38}});
    LitFill(cr, GuardDark, 72);
    for (int side : {-1, 1}) {
        Poly(cr, {{side * 54.0, -84},
                  {side * 66.0, -70},
                  {side * 70.0, 60},
                  {side * 56.0, 74},
                  {side * 48.0, 50}});
        LitFill(cr, GuardHull, 70);
        cairo_rectangle(cr, side * 60.0 - 3, -98, 6, 22);
        cairo_set_source_rgb(cr, 0.2, 0.22, 0.26);
        cairo_fill(cr);
        Highlight(cr, {{side * 62.0, -50}, {side * 64.0, 40}}, GuardMark, 4);
        Engine(cr, side * 60.0, 78, 12, GuardFlame);
    }
    MirrorPoly(cr, {{0, -98}, {10, -76}, {16, -20}, {18, 60}, {10, 90}, {0, 86}});
    LitFill(cr, GuardHull, 20);
    MirrorLine(cr, {{6, -70}, {12, -24}}, Hex(0xd8e6f5, 0.8), 1.6);
    Canopy(cr, 0, -30, 7, 16, GuardGlass);
    // Flare racks astern.
    for (double x : {-26.0, 26.0}) {
        cairo_rectangle(cr, x - 6, 40, 12, 20);
        SetColour(cr, Hex(0x2a2f38));
        cairo_fill(cr);
        Light(cr, x, 50, 3, Hex(0xff50c0));
    }
    Engine(cr, 0, 88, 12, GuardFlame);
}

// A broad delta with the bomb bay on its belly and the dart rail on its spine.
void DrawHarrier(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    MirrorPoly(cr, {{0, -70}, {30, -40}, {84, 52}, {80, 66}, {40, 60}, {22, 84}, {0, 80}});
    LitFill(cr, GuardDark, 86);
    MirrorLine(cr, {{34, -20}, {78, 56}}, GuardMark, 6);
    MirrorPoly(cr, {{0, -98}, {12, -74}, {20, -20}, {22, 62}, {12, 90}, {0, 88}});
    LitFill(cr, GuardHull, 24);
    // The bomb bay: a dark hatch with the bomb's glow.
    Oval(cr, 0, 16, 14, 24);
    SetColour(cr, Hex(0x101418));
    cairo_fill(cr);
    Light(cr, 0, 16, 6, Hex(0x60ffff));
    cairo_rectangle(cr, -2.5, -96, 5, 30);
    SetColour(cr, Hex(0x5a80ff));
    cairo_fill(cr);
    Canopy(cr, 0, -48, 7, 15, GuardGlass);
    for (double x : {-12.0, 12.0}) {
        Engine(cr, x, 86, 11, GuardFlame);
    }
}

// --- Vorrakai Brood -------------------------------------------------------------------------------

void Vein(cairo_t* cr, std::initializer_list<Pt> pts) {
    Highlight(cr, pts, Colour{BroodVein.r, BroodVein.g, BroodVein.b, 0.8}, 2.2);
}

// A flat ray with three spine mouths: two at the wing tips, one at the head.
void DrawLeech(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -80);
    cairo_curve_to(cr, 40, -70, 70, -40, 92, 0);
    cairo_curve_to(cr, 80, 30, 40, 40, 18, 60);
    cairo_curve_to(cr, 12, 80, 6, 96, 0, 98);
    cairo_curve_to(cr, -6, 96, -12, 80, -18, 60);
    cairo_curve_to(cr, -40, 40, -80, 30, -92, 0);
    cairo_curve_to(cr, -70, -40, -40, -70, 0, -80);
    cairo_close_path(cr);
    LitFill(cr, BroodSkin, 92);
    for (int side : {-1, 1}) {
        Vein(cr, {{side * 10.0, -40}, {side * 40.0, -30}, {side * 70.0, -4}});
        Vein(cr, {{side * 12.0, 0}, {side * 44.0, 10}, {side * 60.0, 24}});
        // Wing-tip spine mouths.
        Oval(cr, side * 78.0, -6, 9, 8);
        cairo_set_source_rgb(cr, 0.28, 0.04, 0.08);
        cairo_fill(cr);
        Light(cr, side * 78.0, -6, 3, Hex(0xb0ff40));
    }
    Oval(cr, 0, -52, 20, 22);
    LitFill(cr, Scale(BroodSkin, 1.15), 20);
    Oval(cr, 0, -72, 7, 6);
    cairo_set_source_rgb(cr, 0.28, 0.04, 0.08);
    cairo_fill(cr);
    Light(cr, -9, -54, 3.5, BroodEye);
    Light(cr, 9, -54, 3.5, BroodEye);
    // The seed sac that lays the gravity blooms.
    Oval(cr, 0, 20, 14, 18);
    cairo_set_source_rgb(cr, 0.5, 0.2, 0.6);
    cairo_fill(cr);
    Light(cr, 0, 20, 5, Hex(0xe070ff));
    Light(cr, 0, 90, 5, Hex(0xc8ff50));
}

// A swollen pod studded with spore sacs, each a sporeling waiting to burst out.
void DrawSporePod(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    // Feeding tendrils at the front.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 14.0, -60);
        cairo_curve_to(cr, side * 30.0, -76, side * 10.0, -86, side * 20.0, -98);
        cairo_set_line_width(cr, 7);
        SetColour(cr, BroodDark);
        cairo_stroke(cr);
    }
    Oval(cr, 0, 6, 80, 86);
    LitFill(cr, BroodSkin, 80);
    Vein(cr, {{0, -60}, {-30, -30}, {-50, 20}, {-40, 60}});
    Vein(cr, {{0, -60}, {30, -30}, {50, 20}, {40, 60}});
    for (auto [x, y] : {Pt{-44, -20}, Pt{44, -20}, Pt{-54, 24}, Pt{54, 24}, Pt{-28, 58}, Pt{28, 58},
                        Pt{0, 72}, Pt{0, 20}}) {
        Oval(cr, x, y, 13, 13);
        LitFill(cr, Hex(0xb8a040), 13, 1.5);
        Light(cr, x - 1, y - 1, 3.5, Hex(0xfff080));
    }
    // The mouth that spits the leech gobs.
    Oval(cr, 0, -62, 18, 14);
    cairo_set_source_rgb(cr, 0.28, 0.04, 0.08);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, BroodDark);
    cairo_stroke(cr);
    Oval(cr, 0, -62, 7, 5);
    cairo_set_source_rgb(cr, 0.6, 1, 0.25);
    cairo_fill(cr);
    Light(cr, -22, -48, 3.5, BroodEye);
    Light(cr, 22, -48, 3.5, BroodEye);
}

// The drone: one spore sac with a sting and two stubby fins.
void DrawSporeling(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    for (int side : {-1, 1}) {
        Oval(cr, side * 46.0, 30, 34, 22);
        cairo_set_source_rgba(cr, 0.5, 0.22, 0.6, 0.85);
        cairo_fill(cr);
    }
    Poly(cr, {{0, -98}, {18, -50}, {-18, -50}});
    LitFill(cr, Hex(0xe0d060), 18, 3);
    Oval(cr, 0, 10, 48, 64);
    LitFill(cr, Hex(0xb8a040), 48, 4);
    Vein(cr, {{0, -40}, {-20, 10}, {-10, 50}});
    Light(cr, 0, -10, 12, BroodEye);
}

// --- Drennic Combine ------------------------------------------------------------------------------

void HazardBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Hazard);
    cairo_paint(cr);
    for (double s = x - h; s < x + w; s += 10) {
        Poly(cr, {{s, y + h}, {s + 5, y + h}, {s + 5 + h, y}, {s + h, y}});
        cairo_set_source_rgb(cr, 0.08, 0.07, 0.05);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A turret on its ring, the barrels pointing to the given side (+1 starboard, -1 port).
void Turret(cairo_t* cr, double x, double y, double side) {
    Oval(cr, x, y, 17, 17);
    LitFill(cr, Hex(0x8a8070), 17);
    cairo_rectangle(cr, side > 0 ? x : x - 26, y - 7, 26, 4);
    cairo_rectangle(cr, side > 0 ? x : x - 26, y + 3, 26, 4);
    cairo_set_source_rgb(cr, 0.22, 0.2, 0.2);
    cairo_fill(cr);
    Light(cr, x, y, 3, Hex(0xffb050));
}

// A flat ore barge with a heavy battery on its starboard rail and a mine chute astern.
void DrawBarge(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    Slab(cr, -84, -60, 150, 130, RustHull);
    Slab(cr, -70, -90, 100, 34, RustDark);
    HazardBand(cr, -84, 60, 150, 8);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -70 + i * 44, -40, 36, 80);
        cairo_set_source_rgb(cr, 0.3, 0.21, 0.15);
        cairo_fill(cr);
    }
    Rivets(cr, -78, -54, 60, -54, 12, 1.8);
    Rivets(cr, -78, 52, 60, 52, 12, 1.8);
    // The starboard sponson.
    Slab(cr, 66, -40, 26, 70, Scale(RustHull, 0.8));
    Turret(cr, 78, -6, 1);
    Canopy(cr, -20, -74, 14, 8, Hex(0x70c0d0));
    // The mine chute.
    cairo_rectangle(cr, -20, 70, 24, 22);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.07);
    cairo_fill(cr);
    Light(cr, -8, 82, 4, Hex(0xa060ff));
    for (double x : {-64.0, 30.0, 52.0}) {
        Engine(cr, x, 82, 14, RustFlame);
    }
}

// A long tug with a graviton coil amidships, a port battery and the mine rack at the stern.
void DrawHauler(cairo_t* cr, PictureContext& ctx, bool) {
    DesignSpace(cr, ctx);
    Slab(cr, -30, -96, 60, 186, RustHull);
    Slab(cr, -18, -96, 36, 30, Scale(RustHull, 1.15));
    Rivets(cr, -24, -60, -24, 80, 10, 1.8);
    Rivets(cr, 24, -60, 24, 80, 10, 1.8);
    // The coil: copper windings round the hull with a blue glow.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -40, -26 + i * 9, 80, 5);
    }
    SetColour(cr, Hex(0xd08a40));
    cairo_fill(cr);
    draw::Glow(cr, 0, 0, 36, Hex(0x50b0ff, 0.5));
    // The port sponson.
    Slab(cr, -62, -58, 30, 48, RustDark);
    Turret(cr, -48, -34, -1);
    HazardBand(cr, -30, 40, 60, 8);
    Canopy(cr, 0, -80, 10, 6, Hex(0x70c0d0));
    // The mine rack.
    for (double x : {-14.0, 0.0, 14.0}) {
        Oval(cr, x, 66, 6, 6);
        LitFill(cr, Hex(0x303a60), 6, 1);
    }
    Engine(cr, -16, 90, 12, RustFlame);
    Engine(cr, 16, 90, 12, RustFlame);
}

// Salvo and needle ships are at least 54 wide, so the side muzzles leave from the hull's edges.
constexpr ShipArt Gunboats[] = {
    {"tfg_trident", 84, 93, DrawTrident, {{-60, -96, 10, 0xffc040}, {60, -96, 10, 0xffc040}}},
    {"tfg_harrier", 72, 84, DrawHarrier, {{0, -96, 9, 0x80c0ff}, {0, 18, 10, 0x80ffff}}},
    {"vrk_leech", 78, 81, DrawLeech, {{0, -76, 8, 0xc0ff50}, {-80, -6, 7, 0xc0ff50}, {80, -6, 7, 0xc0ff50}}},
    {"vrk_sporepod", 90, 93, DrawSporePod, {{0, -66, 12, 0xb0ff40}}},
    {"vrk_sporeling", 33, 36, DrawSporeling, {{0, -92, 13, 0xffe060}}},
    {"drn_barge", 108, 108, DrawBarge, {{94, -6, 12, 0xffb050}}},
    {"drn_hauler", 81, 105, DrawHauler, {{-70, -34, 11, 0xffb050}}},
};

} // namespace

void RegisterGunboatShips(Registry& reg) {
    for (const ShipArt& ship : Gunboats) {
        AddShipPictures(reg, ship);
    }
}

} // namespace artgen
