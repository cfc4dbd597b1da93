// The tutorial's comm portraits: coms/R0 of every race the player meets (its generic partner) and
// coms/IMAGE of every character, each before the room its race calls from, under a faint comm overlay.
#include "TutorialPortraits.h"
#include "TutorialArt.h"

#include <array>
#include <cmath>
#include <string>

namespace artgen::tutorial {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;
using draw::Scale;
using draw::SetColour;

namespace {

void VerticalGradient(cairo_t* cr, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The Service's bridge: a wide viewport on the stars and a planet's limb, consoles below it.
void Bridge(cairo_t* cr, Rng& rng, const Look& look) {
    VerticalGradient(cr, Hex(0x0c1a24), Hex(0x061016));
    draw::RoundedRect(cr, -112, 14, 224, 92, 10);
    Fill(cr, Hex(0x02060c));
    cairo_save(cr);
    draw::RoundedRect(cr, -112, 14, 224, 92, 10);
    cairo_clip(cr);
    for (int i = 0; i < 70; ++i) {
        const double v = rng.Range(0.3, 1);
        cairo_arc(cr, rng.Range(-112, 112), rng.Range(14, 106), rng.Range(0.3, 0.9), 0, 2 * Pi);
        cairo_set_source_rgba(cr, v, v, v * 1.05, 0.8);
        cairo_fill(cr);
    }
    draw::Nebula(cr, rng, -60, 40, 50, Hex(0x2a3f8f), 0.6);
    draw::Sphere(cr, 90, 150, 90, Hex(0x3a6a8a), Hex(0x9fd8ff));
    cairo_restore(cr);
    // Window struts and frame.
    for (double x : {-40.0, 40.0}) {
        cairo_rectangle(cr, x - 3, 14, 6, 92);
        Fill(cr, Hex(0x1c2a36));
    }
    draw::RoundedRect(cr, -112, 14, 224, 92, 10);
    Stroke(cr, Hex(0x2c4656), 3);
    // Consoles with lit keys.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 125, 120);
        cairo_line_to(cr, side * 70, 124);
        cairo_line_to(cr, side * 60, 192);
        cairo_line_to(cr, side * 125, 192);
        cairo_close_path(cr);
        Fill(cr, Hex(0x14222c));
        for (int i = 0; i < 9; ++i) {
            const double x = side * (76 + (i % 3) * 14 + rng.Range(0, 3));
            const double y = 132 + (i / 3) * 11;
            cairo_rectangle(cr, x - 4, y, 8, 4);
            const bool lit = rng.Uniform() < 0.6;
            Fill(cr, lit ? Hex(i % 2 ? look.trim : 0x3fd8c8, 0.85) : Hex(0x24323c));
        }
    }
}

// A Drennic hold: pipes, hazard plates, crates and a caged lamp.
void Hold(cairo_t* cr, Rng& rng, const Look&) {
    VerticalGradient(cr, Hex(0x2a1a10), Hex(0x140c08));
    draw::Glow(cr, -70, 30, 90, Hex(0xff9a40, 0.35));
    for (int i = 0; i < 4; ++i) {
        const double y = 18 + i * 16;
        cairo_rectangle(cr, -126, y, 252, 7);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 7);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.38, 0.24);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.18, 0.11, 0.07);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (double x = -110 + rng.Range(0, 30); x < 126; x += rng.Range(40, 80)) {
            cairo_rectangle(cr, x, y - 1.5, 5, 10);
            Fill(cr, Hex(0x3a2618));
        }
    }
    // Hazard plates to both sides.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_rectangle(cr, side > 0 ? 84 : -126, 84, 42, 108);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.75, 0.58, 0.1);
        cairo_paint(cr);
        for (double k = -200; k < 200; k += 16) {
            cairo_move_to(cr, k, 84);
            cairo_line_to(cr, k + 8, 84);
            cairo_line_to(cr, k + 8 + 108, 192);
            cairo_line_to(cr, k + 108, 192);
            cairo_close_path(cr);
        }
        Fill(cr, Hex(0x1c1410));
        cairo_restore(cr);
    }
    // Crates.
    for (const auto& [x, y, w] : {std::array<double, 3>{-100, 120, 44}, {70, 132, 40}, {-84, 96, 30}}) {
        cairo_rectangle(cr, x, y, w, w * 0.8);
        Shade(cr, Hex(0x6a4a2a), x + w * 0.3, y, w);
        cairo_new_path(cr);
        cairo_rectangle(cr, x + 3, y + 3, w - 6, w * 0.8 - 6);
        Stroke(cr, Hex(0x3a2616), 1.5);
    }
    // The lamp.
    cairo_arc(cr, -70, 26, 7, 0, 2 * Pi);
    Fill(cr, Hex(0xffd890));
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -70 + i * 5, 18);
        cairo_line_to(cr, -70 + i * 5, 34);
    }
    Stroke(cr, Hex(0x2a1a10), 1.5);
}

// The Kethari choir hall: a violet dark cut by crystal spires and shafts of light.
void Choir(cairo_t* cr, Rng& rng, const Look& look) {
    const Colour tint = Hex(look.trim);
    VerticalGradient(cr, Mix(Hex(0x140a2a), tint, 0.08), Hex(0x06040e));
    for (int i = 0; i < 5; ++i) {
        const double x = rng.Range(-120, 120);
        cairo_move_to(cr, x - 8, 0);
        cairo_line_to(cr, x + 8, 0);
        cairo_line_to(cr, x + 50, kHeight);
        cairo_line_to(cr, x + 20, kHeight);
        cairo_close_path(cr);
        SetColour(cr, Colour{tint.r, tint.g, tint.b, 0.05});
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = -125 + i * 19 + rng.Range(-6, 6);
        const double h = rng.Range(40, 130);
        const double w = rng.Range(6, 14);
        cairo_move_to(cr, x - w, kHeight);
        cairo_line_to(cr, x + rng.Range(-4, 4), kHeight - h);
        cairo_line_to(cr, x + w, kHeight);
        cairo_close_path(cr);
        const Colour c = Mix(Hex(0x2a1a5a), tint, rng.Range(0.1, 0.4));
        Shade(cr, c, x - w, kHeight - h, h);
        Stroke(cr, Colour{tint.r, tint.g, tint.b, 0.35}, 0.8);
    }
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, rng.Range(-125, 125), rng.Range(0, 120), rng.Range(0.4, 1.1), 0, 2 * Pi);
        SetColour(cr, Colour{0.8, 0.85, 1, rng.Range(0.2, 0.7)});
        cairo_fill(cr);
    }
}

// A Vorrakai brood chamber: ribbed walls, veins and glowing pods.
void Brood(cairo_t* cr, Rng& rng, const Look& look) {
    VerticalGradient(cr, Hex(0x14200e), Hex(0x0a0608));
    const Colour glow = Hex(look.trim);
    for (int i = 0; i < 7; ++i) {
        const double x = -120 + i * 40;
        cairo_move_to(cr, x, kHeight);
        cairo_curve_to(cr, x - 10, 120, x + 30, 40, x + 60 + rng.Range(-10, 10), -4);
        cairo_set_line_width(cr, 11);
        cairo_set_source_rgb(cr, 0.16, 0.22, 0.1);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 0.4, 0.5, 0.25, 0.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
        double x = rng.Range(-125, 125), y = rng.Range(0, 192);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += rng.Range(-20, 20);
            y += rng.Range(-20, 20);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgba(cr, 0.6, 0.25, 0.7, 0.35);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(-120, 120), y = rng.Range(20, 180), r = rng.Range(5, 10);
        draw::Glow(cr, x, y, r * 3, Colour{glow.r, glow.g, glow.b, 0.5});
        Ellipse(cr, x, y, r, r * 1.3);
        Shade(cr, Mix(glow, Hex(0xffffff), 0.2), x, y, r * 1.5, 1.3, 0.6);
        cairo_new_path(cr);
    }
}

// Scan lines, a vignette and the comm screen's corner marks in the race's colour.
void CommOverlay(cairo_t* cr, Colour edge) {
    for (double y = 0; y < kHeight; y += 3) {
        cairo_rectangle(cr, -kWidth / 2, y, kWidth, 1);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.025);
    cairo_fill(cr);
    cairo_pattern_t* v = cairo_pattern_create_radial(0, kHeight / 2, 60, 0, kHeight / 2, 170);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    const double l = -kWidth / 2 + 4, r = kWidth / 2 - 4, t = 4, b = kHeight - 4, k = 14;
    for (const auto& [x, y, dx, dy] :
         {std::array<double, 4>{l, t, 1, 1}, {r, t, -1, 1}, {l, b, 1, -1}, {r, b, -1, -1}}) {
        cairo_move_to(cr, x + dx * k, y);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x, y + dy * k);
    }
    Stroke(cr, Colour{edge.r, edge.g, edge.b, 0.8}, 1.5);
    cairo_rectangle(cr, -kWidth / 2 + 0.5, 0.5, kWidth - 1, kHeight - 1);
    Stroke(cr, Colour{edge.r, edge.g, edge.b, 0.35}, 1);
}

struct SpeciesArt {
    void (*backdrop)(cairo_t*, Rng&, const Look&);
    void (*person)(cairo_t*, Rng&, const Look&);
    uint32_t edge;
};

const SpeciesArt& ArtOf(Species s) {
    static const SpeciesArt art[] = {
        {Bridge, DrawHuman, 0x3fd8c8},
        {Hold, DrawDrenn, 0xf0c020},
        {Choir, DrawKethari, 0xb8a0ff},
        {Brood, DrawVorrakai, 0x9ad848},
    };
    return art[static_cast<int>(s)];
}

DrawFn Portrait(Look look) {
    return [look](cairo_t* cr, PictureContext& ctx) {
        cairo_save(cr);
        cairo_scale(cr, ctx.width / kWidth, ctx.height / kHeight);
        cairo_translate(cr, kWidth / 2, 0);
        const SpeciesArt& art = ArtOf(look.species);
        art.backdrop(cr, ctx.rng, look);
        art.person(cr, ctx.rng, look);
        CommOverlay(cr, Hex(art.edge));
        cairo_restore(cr);
        KeepOffKeys(cr);
    };
}

struct Sitter {
    const char* file; // under coms/, lower case
    Look look;
};

// The races' generic partners (race key + "0") and the characters (their IMAGE).
const Sitter Sitters[] = {
    // A Service courier pilot on the bridge.
    {"ses0", {Species::Human, 0xd8a888, 0x3a2818, 0x4a6a8a, 0x1f6f78, 0xe8b440, 0, 1, 0.25, 0.4, 0.6}},
    // A Drennic factor in hard hat and mask.
    {"drn0", {Species::Drenn, 0x9a8a78, 0x403428, 0xffb040, 0x7a5030, 0xf0c020, 0, 0, 0.4, 0.5}},
    // A choir-speaker of the Lattice.
    {"kth0", {Species::Kethari, 0x6fd0f0, 0, 0xffffff, 0x40307a, 0x9468f0, 0, 0, 0.5, 0}},
    // A Brood raider.
    {"vrk0", {Species::Vorrakai, 0x5a9a40, 0, 0xf0e040, 0x3f6a2c, 0xc060e0, 0, 0, 0.5, -0.5}},
    // The flotilla's navigator and first officer.
    {"vell", {Species::Human, 0xc89478, 0x1a1410, 0x6a4a30, 0x1f6f78, 0xe8b440, 1, 0, 0.35, 0.6, -0.3}},
    // The director of the Service colony, grey under the cap of her office.
    {"maelis", {Species::Human, 0xe0b898, 0x6a5040, 0x5a7aa0, 0x1c3458, 0xe8c060, 1, 2, 0.75, 0.1, -0.6}},
    // The Drennic broker, goggles up to see the buyer's face.
    {"orrun", {Species::Drenn, 0x8a8070, 0x9a7a48, 0xff9020, 0x7a2a20, 0xe0b040, 2, 1, 0.6, 0.8}},
    // The Kethari envoy, crowned and haloed in gold.
    {"sahrimel", {Species::Kethari, 0xb8e8ff, 0, 0xfff0d0, 0x503070, 0xffc060, 2, 1, 0.7, 0.3}},
    // The warlord of the war band: crested, scarred, red-eyed.
    {"skaa", {Species::Vorrakai, 0x4a7a30, 0, 0xff5030, 0x5a2a2a, 0xff4040, 1, 1, 0.8, -1}},
};

} // namespace

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

void Shade(cairo_t* cr, Colour base, double cx, double cy, double radius, double light, double dark) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, radius * 0.05, cx, cy, radius * 1.6);
    const Colour lit = Scale(base, light), shadow = Scale(base, dark);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, shadow.r, shadow.g, shadow.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Fill(cairo_t* cr, Colour c) {
    SetColour(cr, c);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Colour c, double width) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void RegisterPortraits(Registry& reg) {
    for (const Sitter& s : Sitters) {
        reg.AddPicture(kFolder + "coms/" + s.file + ".img", static_cast<int>(kWidth),
                       static_cast<int>(kHeight), Key::Black, Portrait(s.look));
    }
}

} // namespace artgen::tutorial
