// Battle sprites of the field craft: the Service's Aegis and Lifeline (pearl curves, teal trim, gold
// glass), the Lattice's Spire, Weaver and Lancet (cut crystal) and the Aurex's Pyre and Reclaimer (black
// rings, gunmetal, red light). Pointing up at three times the size shown at the far zoom; the firing
// picture lights the emitters.
#include "BattleArt.h"
#include "ShipsKit.h"

namespace artgen {
namespace {

using namespace ships;
using draw::Hex;
using draw::Mix;
using draw::Scale;
using draw::SetColour;

// --- Sentinel Exploration Service ------------------------------------------------------------------

// A broad escort behind a curved bow plate; the twin ray's emitters sit close beside the keel.
void DrawAegis(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    // Wing fairings swept back to the engine pods.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 40, -30, 78, 10, 80, 60);
    cairo_curve_to(cr, 60, 70, 40, 60, 0, 56);
    cairo_curve_to(cr, -40, 60, -60, 70, -80, 60);
    cairo_curve_to(cr, -78, 10, -40, -30, 0, -30);
    cairo_close_path(cr);
    LitFill(cr, Scale(ServiceHull, 0.85), 80);
    MirrorLine(cr, {{20, -20}, {56, 10}, {74, 52}}, ServiceTrim, 4);
    // Keel.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -84);
    cairo_curve_to(cr, 22, -70, 26, -10, 24, 40);
    cairo_curve_to(cr, 22, 70, 14, 88, 0, 90);
    cairo_curve_to(cr, -14, 88, -22, 70, -24, 40);
    cairo_curve_to(cr, -26, -10, -22, -70, 0, -84);
    cairo_close_path(cr);
    LitFill(cr, ServiceHull, 26);
    // The bow plate: a crescent ahead of the keel.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, -70);
    cairo_curve_to(cr, -30, -100, 30, -100, 50, -70);
    cairo_curve_to(cr, 30, -84, -30, -84, -50, -70);
    cairo_close_path(cr);
    LitFill(cr, Mix(ServiceTrim, ServiceHull, 0.35), 50, 1.5, -100, -70);
    Canopy(cr, 0, -36, 8, 18, ServiceGlass);
    for (int side : {-1, 1}) {
        Oval(cr, side * 62, 54, 10, 18);
        LitFill(cr, ServiceHull, 10, 1.5, 36, 72);
        Engine(cr, side * 62, 78, 12, ServiceFlame);
        Light(cr, side * 8, -88, firing ? 7 : 3.5, firing ? Hex(0xe6ff78) : Hex(0x9ff0d0));
    }
    Engine(cr, 0, 90, 12, ServiceFlame);
    Light(cr, 78, 58, 2.5, Hex(0x40ff80));
    Light(cr, -78, 58, 2.5, Hex(0xff4040));
}

// A hospital tender: a rounded hull round a teal care ring, a transporter dish ahead, two side pods.
void DrawLifeline(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 30, -20);
        cairo_curve_to(cr, side * 70, -10, side * 76, 30, side * 70, 70);
        cairo_curve_to(cr, side * 60, 84, side * 40, 80, side * 30, 60);
        cairo_close_path(cr);
        LitFill(cr, Scale(ServiceHull, 0.82), 76);
        Oval(cr, side * 62, 30, 12, 36);
        LitFill(cr, ServiceHull, 12, 1.5, -6, 66);
        Engine(cr, side * 62, 76, 12, ServiceFlame);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -80);
    cairo_curve_to(cr, 34, -78, 44, -30, 42, 20);
    cairo_curve_to(cr, 40, 64, 24, 90, 0, 92);
    cairo_curve_to(cr, -24, 90, -40, 64, -42, 20);
    cairo_curve_to(cr, -44, -30, -34, -78, 0, -80);
    cairo_close_path(cr);
    LitFill(cr, ServiceHull, 44);
    // The care ring.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 20, 26, 0, 2 * Pi);
    cairo_set_line_width(cr, 7);
    SetColour(cr, ServiceTrim);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * Pi / 3;
        Light(cr, std::cos(a) * 26, 20 + std::sin(a) * 26, 2.5, Hex(0x9ffff4));
    }
    Canopy(cr, 0, 20, 12, 12, ServiceGlass);
    // The transporter dish at the bow.
    Oval(cr, 0, -70, 20, 12);
    LitFill(cr, Scale(ServiceHull, 0.7), 20, 1.5, -82, -58);
    Light(cr, 0, -74, firing ? 11 : 4, firing ? Hex(0xc0fff8) : Hex(0x60e8ff));
    Engine(cr, 0, 92, 14, ServiceFlame);
}

// --- Kethari Lattice -------------------------------------------------------------------------------

// A tall spire ringed by three coil crystals round a glowing orb.
void DrawSpire(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    for (const double a : {-Pi / 6, -5 * Pi / 6, Pi / 2}) {
        const double cx = std::cos(a) * 48, cy = 14 + std::sin(a) * 48;
        const double ux = std::cos(a), uy = std::sin(a);
        Facet(cr, {cx + ux * 34, cy + uy * 34}, {cx - uy * 14, cy + ux * 14}, {cx - ux * 20, cy - uy * 20},
              {cx + uy * 14, cy - ux * 14}, CrystalB);
    }
    Facet(cr, {0, -98}, {-20, 0}, {0, 70}, {20, 0}, CrystalA);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 14, 40, 0, 2 * Pi);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.85, 0.7, 1, 0.85);
    cairo_stroke(cr);
    Light(cr, 0, 14, firing ? 20 : 10, firing ? Hex(0xffd8ff) : Hex(0xc8a0ff));
    Light(cr, 0, 80, 5, Hex(0xb080ff));
}

// A web of small crystals held by glowing threads, the chain ray's picture of itself.
void DrawWeaver(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    const Pt nodes[] = {{0, -70}, {-54, -4}, {54, -4}, {-32, 62}, {32, 62}};
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            cairo_move_to(cr, nodes[i].first, nodes[i].second);
            cairo_line_to(cr, nodes[j].first, nodes[j].second);
        }
    }
    cairo_set_line_width(cr, firing ? 4 : 2.5);
    SetColour(cr, firing ? Hex(0xe0ffff) : Hex(0x80e8ff, 0.8));
    cairo_stroke(cr);
    Facet(cr, {0, -98}, {-16, -70}, {0, -44}, {16, -70}, CrystalA);
    for (int side : {-1, 1}) {
        Facet(cr, {side * 54.0, -30}, {side * 54.0 - 14, -4}, {side * 54.0, 22}, {side * 54.0 + 14, -4},
              CrystalB);
        Facet(cr, {side * 32.0, 40}, {side * 32.0 - 12, 62}, {side * 32.0, 90}, {side * 32.0 + 12, 62},
              CrystalA);
    }
    Facet(cr, {0, -30}, {-22, 10}, {0, 50}, {22, 10}, CrystalB);
    Light(cr, 0, 10, firing ? 12 : 6, Hex(0xd0f4ff));
}

// A long thin lance with swept fins, fast and brittle.
void DrawLancet(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    for (int side : {-1, 1}) {
        Facet(cr, {side * 14.0, 10}, {side * 10.0, 40}, {side * 52.0, 92}, {side * 50.0, 50}, CrystalB);
    }
    Facet(cr, {0, -99}, {-14, 20}, {0, 96}, {14, 20}, CrystalA);
    Facet(cr, {0, 30}, {-10, 60}, {0, 90}, {10, 60}, CrystalB);
    Light(cr, 0, -90, firing ? 9 : 3, firing ? Hex(0xffe8ff) : Hex(0xd0f4ff));
    Light(cr, 0, 88, 4, Hex(0xb080ff));
}

// --- Aurex Collective ------------------------------------------------------------------------------

// A dart round a burning core ring, two spike barrels ahead.
void DrawPyre(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    // Swept blades behind the core.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 30, 0);
        cairo_curve_to(cr, side * 80, 20, side * 86, 70, side * 60, 96);
        cairo_curve_to(cr, side * 56, 70, side * 44, 50, side * 24, 46);
        cairo_close_path(cr);
        LitFill(cr, Scale(AurexHull, 0.9), 86);
        Circuit(cr, {{side * 36.0, 12}, {side * 62.0, 40}, {side * 64.0, 80}}, firing);
    }
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 16, 0);
        cairo_rectangle(cr, -5, -98, 10, 56);
        LitFill(cr, Scale(AurexHull, 1.6), 5, 1.5, -98, -42);
        cairo_rectangle(cr, -6, -60, 12, 8);
        SetColour(cr, AurexRed);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    MirrorPoly(cr, {{0, -80}, {26, -30}, {40, 50}, {22, 86}, {0, 80}});
    LitFill(cr, Scale(AurexHull, 1.15), 40);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 24, 30, 0, 2 * Pi);
    cairo_arc_negative(cr, 0, 24, 18, 2 * Pi, 0);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 24, 12, 0, 24, 32);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.35, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.05, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Oval(cr, 0, 24, 16, 16);
    LitFill(cr, Scale(AurexHull, 1.3), 16);
    Light(cr, 0, 24, firing ? 12 : 7, AurexRed);
    Circuit(cr, {{0, -66}, {0, -10}}, firing);
    Light(cr, 0, 84, 5, Hex(0xff5040));
}

// A heavy hull behind a great intake ring, storage drums on its flanks.
void DrawReclaimer(cairo_t* cr, PictureContext& ctx, bool firing) {
    DesignSpace(cr, ctx);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            Oval(cr, side * 66, -10 + k * 34, 18, 15);
            LitFill(cr, Scale(AurexHull, 0.9), 18, 1.5, -25 + k * 34, 5 + k * 34);
            Light(cr, side * 66, -10 + k * 34, 2.5, AurexRed);
        }
    }
    MirrorPoly(cr, {{0, -40}, {44, -30}, {52, 60}, {30, 92}, {0, 96}});
    LitFill(cr, AurexHull, 52);
    Circuit(cr, {{0, 40}, {0, 86}}, firing);
    MirrorLine(cr, {{20, 0}, {36, 40}, {22, 84}}, Colour{AurexRed.r, AurexRed.g, AurexRed.b, 0.9}, 2);
    // The intake: a black ring with red teeth.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -56, 40, 0, 2 * Pi);
    cairo_arc_negative(cr, 0, -56, 24, 2 * Pi, 0);
    LitFill(cr, Scale(AurexHull, 0.7), 40, 2, -96, -16);
    for (int i = 0; i < 10; ++i) {
        const double a = i * Pi / 5;
        cairo_move_to(cr, std::cos(a) * 24, -56 + std::sin(a) * 24);
        cairo_line_to(cr, std::cos(a) * 16, -56 + std::sin(a) * 16);
    }
    cairo_set_line_width(cr, 3);
    SetColour(cr, firing ? Hex(0xff7050) : AurexRed);
    cairo_stroke(cr);
    Light(cr, 0, -56, firing ? 14 : 8, firing ? Hex(0xff6a5a) : AurexRed);
    Light(cr, 0, 20, 6, AurexRed);
}

constexpr ShipArt Craft[] = {
    {"ses_aegis", 84, 102, DrawAegis, {}},
    {"ses_lifeline", 96, 114, DrawLifeline, {}},
    {"kth_spire", 90, 108, DrawSpire, {{0, -94, 7, 0xe0c0ff}}},
    {"kth_weaver", 81, 96, DrawWeaver, {{0, -94, 7, 0xc0ffff}}},
    {"kth_lancet", 54, 93, DrawLancet, {}},
    {"aux_pyre", 63, 75, DrawPyre, {{-16, -96, 7, 0xff6040}, {16, -96, 7, 0xff6040}}},
    {"aux_reclaimer", 111, 123, DrawReclaimer, {}},
};

} // namespace

void RegisterFieldCraft(Registry& reg) {
    for (const ShipArt& ship : Craft) {
        AddShipPictures(reg, ship);
    }
}

} // namespace artgen
