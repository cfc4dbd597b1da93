// The intro: the maker's logo, the tall scrolling background and the four story panels.
#include "Builtin.h"
#include "Scenery.h"

#include <cmath>

namespace artgen {

namespace {

using namespace draw;

void MakerLogo(cairo_t* cr, PictureContext& c) {
    const double cx = c.width / 2.0;
    // Emblem: two nested chevrons over a ring.
    cairo_save(cr);
    cairo_translate(cr, cx, 70);
    cairo_arc(cr, 0, 0, 46, 0, 2 * Pi);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.55, 0.75, 0.95);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        const double s = 34 - i * 14;
        cairo_move_to(cr, -s, s * 0.55 - i * 4);
        cairo_line_to(cr, 0, -s * 0.75 - i * 4);
        cairo_line_to(cr, s, s * 0.55 - i * 4);
        cairo_line_to(cr, s * 0.62, s * 0.55 - i * 4);
        cairo_line_to(cr, 0, -s * 0.2 - i * 4);
        cairo_line_to(cr, -s * 0.62, s * 0.55 - i * 4);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, -s, 0, s);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.5);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.45, 0.15);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
    Caption(cr, "BREVADON", cx, 152, 34, Hex(0xe8f2ff), Hex(0x5f9fe0));
    Text(cr, "I N T E R A C T I V E", cx, 185, 11, Hex(0x8fa8c0), Align::Centre);
}

void Splash(cairo_t* cr, PictureContext& c) {
    SpaceStyle style;
    style.nebulae = 6;
    style.stars = 1200;
    style.nebulaStrength = 1.2;
    SpaceBackground(cr, c, style);
    // The gate far off, and a planet whose limb rises at the end of the scroll.
    Glow(cr, 600, 260, 90, Hex(0x6fd0ff, 0.35));
    cairo_save(cr);
    cairo_translate(cr, 600, 260);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 40, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    scenery::PlanetLimb(cr, c.rng, 300, 1900, 1000, Hex(0x3a6a8a), Hex(0x7fd0ff));
    // A faint plate behind the panel text (screen x 330..790, y 140..460 at the end of the scroll).
    cairo_rectangle(cr, 328, 540, 462, 322);
    cairo_set_source_rgba(cr, 0.0, 0.01, 0.03, 0.55);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 328, 540.5);
    cairo_line_to(cr, 790, 540.5);
    cairo_move_to(cr, 328, 861.5);
    cairo_line_to(cr, 790, 861.5);
    SetColour(cr, Hex(palette::Edge, 0.4));
    cairo_stroke(cr);
}

// A small starship seen from above, pointing along +x before rotation.
void Ship(cairo_t* cr, double x, double y, double angle, double size, Colour hull, Colour engine) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Glow(cr, -size * 0.9, 0, size * 0.8, Colour{engine.r, engine.g, engine.b, 0.9});
    cairo_move_to(cr, size, 0);
    cairo_line_to(cr, -size * 0.5, -size * 0.55);
    cairo_line_to(cr, -size * 0.8, -size * 0.2);
    cairo_line_to(cr, -size * 0.8, size * 0.2);
    cairo_line_to(cr, -size * 0.5, size * 0.55);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -size, 0, size);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, hull.r * 1.5), std::min(1.0, hull.g * 1.5),
                                     std::min(1.0, hull.b * 1.5));
    cairo_pattern_add_color_stop_rgb(p, 1, hull.r * 0.4, hull.g * 0.4, hull.b * 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, size * 0.3, 0, size * 0.12, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.7, 0.9, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Gate(cairo_t* cr, double cx, double cy, double r, double lit) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.82, 0, 2 * Pi);
    cairo_pattern_t* inner = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.82);
    cairo_pattern_add_color_stop_rgba(inner, 0, 0.9, 0.97, 1, 0.9 * lit);
    cairo_pattern_add_color_stop_rgba(inner, 0.6, 0.3, 0.7, 1, 0.5 * lit);
    cairo_pattern_add_color_stop_rgba(inner, 1, 0.1, 0.3, 0.7, 0.2 * lit);
    cairo_set_source(cr, inner);
    cairo_fill(cr);
    cairo_pattern_destroy(inner);
    cairo_set_line_width(cr, r * 0.16);
    cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.09, 0.1, 0.13);
    cairo_stroke(cr);
    // The lattice: bright segments around the ring.
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * Pi * i / 24;
        cairo_arc(cr, 0, 0, r * 0.9, a, a + 0.14);
        cairo_set_line_width(cr, r * 0.05);
        cairo_set_source_rgba(cr, 0.5, 0.9, 1, lit);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void PanelFrame(cairo_t* cr, PictureContext& c) {
    RoundedRect(cr, 1.5, 1.5, c.width - 3, c.height - 3, 10);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.05, 0.07, 0.1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(palette::Edge));
    cairo_stroke(cr);
}

void ClipPanel(cairo_t* cr, PictureContext& c) {
    RoundedRect(cr, 2, 2, c.width - 4, c.height - 4, 9);
    cairo_clip(cr);
    SpaceStyle style;
    style.nebulae = 2;
    style.stars = 180;
    SpaceBackground(cr, c, style);
}

void Art1(cairo_t* cr, PictureContext& c) {
    ClipPanel(cr, c);
    Gate(cr, 150, 150, 120, 1.0);
    for (int i = 0; i < 40; ++i) { // light spilling out
        Star(cr, 150 + c.rng.Gauss() * 30, 150 + c.rng.Gauss() * 14, 0.6, Hex(0xd0f0ff));
    }
    Ship(cr, 70, 250, -0.6, 10, Hex(0x8fa0b0), Hex(0x60c0ff));
    cairo_reset_clip(cr);
    PanelFrame(cr, c);
}

void Art2(cairo_t* cr, PictureContext& c) {
    ClipPanel(cr, c);
    Nebula(cr, c.rng, 150, 150, 130, Hex(0x5a8a3a), 2.5);
    const struct {
        double x, y, angle;
        uint32_t hull, engine;
    } fleets[] = {{70, 80, 0.7, 0x4f8a3a, 0xa0ff60},
                  {230, 90, 2.3, 0x8a6ad0, 0xd0a0ff},
                  {80, 220, -0.5, 0xa07040, 0xffa040},
                  {225, 215, 3.8, 0x7a2a2a, 0xff4040}};
    for (const auto& f : fleets) {
        for (int k = 0; k < 4; ++k) {
            Ship(cr, f.x + c.rng.Range(-22, 22), f.y + c.rng.Range(-22, 22), f.angle, 7 + k % 2 * 3,
                 Hex(f.hull), Hex(f.engine));
        }
    }
    cairo_reset_clip(cr);
    PanelFrame(cr, c);
}

void Art3(cairo_t* cr, PictureContext& c) {
    ClipPanel(cr, c);
    // A broken station: a ring in pieces, fires across it.
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * Pi * i / 9 + c.rng.Range(-0.1, 0.1);
        const double d = 70 + c.rng.Range(-6, 16);
        cairo_save(cr);
        cairo_translate(cr, 150 + d * std::cos(a), 150 + d * std::sin(a) * 0.6);
        cairo_rotate(cr, a + c.rng.Range(-0.4, 0.4));
        cairo_rectangle(cr, -14, -5, 28, 10);
        cairo_set_source_rgb(cr, 0.35, 0.37, 0.42);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = c.rng.Range(70, 230);
        const double y = c.rng.Range(90, 210);
        const double r = c.rng.Range(22, 46);
        Nebula(cr, c.rng, x, y, r * 1.3, Hex(0x6a2a1a), 3.5); // smoke
        Glow(cr, x, y, r, Hex(0xff6a1a, 1.0));
        Glow(cr, x, y, r * 0.6, Hex(0xffb040, 1.0));
        Glow(cr, x, y, r * 0.3, Hex(0xfff6d0, 1.0));
        for (int k = 0; k < 10; ++k) { // sparks
            const double a = c.rng.Range(0, 2 * Pi);
            const double d = r * c.rng.Range(0.6, 1.4);
            cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), 0.9, 0, 2 * Pi);
            cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.9);
            cairo_fill(cr);
        }
    }
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 5; ++i) { // weapon fire
        cairo_move_to(cr, c.rng.Range(0, 300), c.rng.Range(0, 300));
        cairo_rel_line_to(cr, c.rng.Range(-120, 120), c.rng.Range(-120, 120));
        cairo_set_source_rgba(cr, 1, 0.3, 0.3, 0.7);
        cairo_stroke(cr);
    }
    Ship(cr, 240, 60, 2.5, 11, Hex(0x7a2a2a), Hex(0xff4040));
    Ship(cr, 60, 240, -0.7, 11, Hex(0x8fa0b0), Hex(0x60c0ff));
    cairo_reset_clip(cr);
    PanelFrame(cr, c);
}

void Art4(cairo_t* cr, PictureContext& c) {
    ClipPanel(cr, c);
    Gate(cr, 60, 250, 60, 0.6);
    Nebula(cr, c.rng, 230, 80, 110, Hex(0x3a5ab0), 2.5);
    Star(cr, 240, 70, 3, Hex(0xfff4d0));
    // The frigate heading out, its trail back to the gate.
    cairo_move_to(cr, 70, 240);
    cairo_curve_to(cr, 110, 200, 140, 170, 170, 140);
    cairo_set_source_rgba(cr, 0.4, 0.8, 1, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ship(cr, 175, 135, -0.78, 20, Hex(0x9fb0c0), Hex(0x60c0ff));
    cairo_reset_clip(cr);
    PanelFrame(cr, c);
}

} // namespace

void RegisterIntro(Registry& reg) {
    reg.AddPicture("graphics/brevadon.img", 600, 200, Key::Black, MakerLogo);
    reg.AddPicture("graphics/lgamemenu_blank.img", 800, 1000, Key::Black, Splash);
    const DrawFn panels[] = {Art1, Art2, Art3, Art4};
    for (int i = 0; i < 4; ++i) {
        reg.AddPicture("graphics/art" + std::to_string(i + 1) + ".img", 300, 300, Key::Red, panels[i]);
    }
}

} // namespace artgen
