// The campaign's own list: buttons, map icons, location pictures and the landing report vignettes
// (its star pictures come with the planets).
#include "Builtin.h"
#include "Draw.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

using namespace draw;

void Add(Registry& reg, const std::string& name, int w, int h, Key key, DrawFn fn) {
    reg.AddPicture(BuiltinPath("dximagelistmg", name), w, h, key, std::move(fn));
}

DrawFn SpeedButton(int speed) {
    return [speed](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.radius = 2;
        Button(cr, 0, 0, c.width, c.height, "", Look::Plain, style);
        SetColour(cr, Hex(palette::EdgeBright));
        const double cy = c.height / 2.0;
        if (speed == 0) {
            cairo_rectangle(cr, 8.5, 3, 2, 5);
            cairo_rectangle(cr, 13.5, 3, 2, 5);
            cairo_fill(cr);
            return;
        }
        const double width = 4.0;
        const double start = c.width / 2.0 - speed * width / 2;
        for (int i = 0; i < speed; ++i) {
            const double x = start + i * width;
            cairo_move_to(cr, x, cy - 3);
            cairo_line_to(cr, x + width, cy);
            cairo_line_to(cr, x, cy + 3);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    };
}

DrawFn Sign(bool plus) {
    return [plus](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.radius = 3;
        Button(cr, 0, 0, c.width, c.height, "", Look::Plain, style);
        SetColour(cr, Hex(palette::Accent));
        cairo_rectangle(cr, c.width / 2.0 - 4.5, c.height / 2.0 - 1, 9, 2);
        if (plus) {
            cairo_rectangle(cr, c.width / 2.0 - 1, c.height / 2.0 - 3.5, 2, 7);
        }
        cairo_fill(cr);
    };
}

// The campaign writes a black label on most of its buttons and list rows, so their face is pale glass:
// a dark groove, a light face lit from above, a faint accent line at the top.
void PaleKey(cairo_t* cr, double w, double h, double radius) {
    RoundedRect(cr, 0, 0, w, h, radius);
    cairo_set_source_rgb(cr, 0.02, 0.03, 0.05);
    cairo_fill(cr);
    RoundedRect(cr, 1, 1, w - 2, h - 2, radius - 0.5);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.78, 0.85, 0.91);
    cairo_pattern_add_color_stop_rgb(face, 0.5, 0.64, 0.72, 0.8);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.52, 0.6, 0.69);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_rectangle(cr, 2, 1, w - 4, 1);
    SetColour(cr, Hex(palette::EdgeBright, 0.9));
    cairo_fill(cr);
}

void Launch(cairo_t* cr, PictureContext& c) {
    const double cx = c.width / 2.0;
    const double r = cx - 1;
    cairo_arc(cr, cx, cx, r, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.02, 0.03, 0.05);
    cairo_fill(cr);
    cairo_pattern_t* ring = cairo_pattern_create_linear(0, 0, 0, c.height);
    cairo_pattern_add_color_stop_rgb(ring, 0, 0.75, 0.82, 0.9);
    cairo_pattern_add_color_stop_rgb(ring, 1, 0.18, 0.22, 0.3);
    cairo_set_source(cr, ring);
    cairo_arc(cr, cx, cx, r - 1, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 8, cx - 10, 2, cx, cx, r - 6);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.55, 0.35);
    cairo_pattern_add_color_stop_rgb(face, 0.6, 0.72, 0.12, 0.06);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.35, 0.04, 0.03);
    cairo_set_source(cr, face);
    cairo_arc(cr, cx, cx, r - 6, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // Hazard ticks around the rim.
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        cairo_move_to(cr, cx + (r - 5) * std::cos(a), cx + (r - 5) * std::sin(a));
        cairo_line_to(cr, cx + (r - 2.5) * std::cos(a), cx + (r - 2.5) * std::sin(a));
    }
    cairo_set_source_rgb(cr, 1.0, 0.75, 0.2);
    cairo_stroke(cr);
    Text(cr, "LAUNCH", cx + 1, cx + 1, 13, Colour{0, 0, 0, 0.7}, Align::Centre);
    Text(cr, "LAUNCH", cx, cx, 13, Hex(0xfff2e0), Align::Centre);
}

void Icon(cairo_t* cr, int kind) {
    cairo_set_line_width(cr, 1);
    switch (kind) {
    case 0: // starbase: a lit square with a ring
        cairo_rectangle(cr, 2.5, 2.5, 4, 4);
        cairo_set_source_rgb(cr, 0.6, 0.9, 1.0);
        cairo_fill(cr);
        cairo_rectangle(cr, 0.5, 0.5, 8, 8);
        cairo_set_source_rgb(cr, 0.3, 0.6, 0.9);
        cairo_stroke(cr);
        break;
    case 1: // debris: scattered fragments
        cairo_set_source_rgb(cr, 0.75, 0.65, 0.5);
        for (const auto& p : {std::pair{1, 1}, {5, 2}, {3, 4}, {7, 5}, {2, 7}, {6, 7}}) {
            cairo_rectangle(cr, p.first, p.second, 1.6, 1.6);
        }
        cairo_fill(cr);
        break;
    case 2: // black hole: a bright ring round darkness
        cairo_arc(cr, 4.5, 4.5, 3.6, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0.8, 0.45, 1.0);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        break;
    case 3: // wormhole: a spiral
        cairo_set_source_rgb(cr, 0.45, 0.9, 1.0);
        for (double t = 0; t < 3.2 * Pi; t += 0.2) {
            const double r = 0.4 + t * 0.38;
            cairo_line_to(cr, 4.5 + r * std::cos(t), 4.5 + r * std::sin(t));
        }
        cairo_stroke(cr);
        break;
    default: // phenomenon: a four-point burst
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.4);
        cairo_move_to(cr, 4.5, 0);
        cairo_line_to(cr, 5.5, 3.5);
        cairo_line_to(cr, 9, 4.5);
        cairo_line_to(cr, 5.5, 5.5);
        cairo_line_to(cr, 4.5, 9);
        cairo_line_to(cr, 3.5, 5.5);
        cairo_line_to(cr, 0, 4.5);
        cairo_line_to(cr, 3.5, 3.5);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
}

void Debris(cairo_t* cr, PictureContext& c) {
    for (int i = 0; i < 26; ++i) {
        const double a = c.rng.Range(0, 2 * Pi);
        const double d = 44 * std::sqrt(c.rng.Uniform());
        const double x = 50 + d * std::cos(a);
        const double y = 50 + d * std::sin(a) * 0.8;
        const double s = c.rng.Range(2, 8);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, c.rng.Range(0, Pi));
        cairo_move_to(cr, -s, -s * 0.3);
        cairo_line_to(cr, s * 0.6, -s * 0.6);
        cairo_line_to(cr, s, s * 0.4);
        cairo_line_to(cr, -s * 0.4, s * 0.5);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(-s, -s, s, s);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.72, 0.68);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.2, 0.24);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    Glow(cr, 58, 44, 8, Hex(0xff9040, 0.9));
}

void BlackHole(cairo_t* cr, PictureContext& c) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 1, 0.42);
    for (int ring = 0; ring < 90; ++ring) {
        const double r = c.rng.Range(20, 48);
        const double a = c.rng.Range(0, 2 * Pi);
        cairo_arc(cr, 0, 0, r, a, a + c.rng.Range(0.6, 2.2));
        const double heat = 1 - (r - 20) / 28;
        cairo_set_source_rgba(cr, 1, 0.45 + 0.5 * heat, 0.2 + 0.6 * heat, 0.35);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Glow(cr, 50, 50, 30, Hex(0xffb070, 0.6));
    cairo_arc(cr, 50, 50, 15, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.01, 0.01, 0.01);
    cairo_fill(cr);
    cairo_arc(cr, 50, 50, 15.5, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Wormhole(cairo_t* cr, PictureContext& c) {
    for (int arm = 0; arm < 4; ++arm) {
        cairo_new_path(cr);
        for (double t = 0; t < 4 * Pi; t += 0.05) {
            const double r = 3 + t * 3.4;
            const double a = t + arm * Pi / 2;
            cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
        }
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 0.35, 0.8, 1.0, 0.75);
        cairo_stroke(cr);
    }
    Glow(cr, 50, 50, 36, Hex(0x9fe8ff, 0.8));
    (void)c;
}

void Phenomenon(cairo_t* cr, PictureContext& c) {
    Nebula(cr, c.rng, 50, 50, 46, Hex(0xd070ff), 7);
    Nebula(cr, c.rng, 50, 50, 30, Hex(0x60d0ff), 6);
    Star(cr, 50, 50, 3, Hex(0xffffff));
}

// A small vignette of the landing party's progress, framed like a report photo.
DrawFn Report(int stage) {
    return [stage](cairo_t* cr, PictureContext& c) {
        const double w = c.width;
        const double h = c.height;
        RoundedRect(cr, 0, 0, w, h, 4);
        cairo_clip(cr);
        static const uint32_t skies[] = {0x2a3f5a, 0x3a2f4a, 0x4a2520, 0x23403a};
        static const uint32_t grounds[] = {0x6b5a44, 0x4f5a3a, 0x5a3a2a, 0x3f4f5a};
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.03, 0.04, 0.08);
        const Colour s = Hex(skies[stage]);
        cairo_pattern_add_color_stop_rgb(sky, 1, s.r, s.g, s.b);
        cairo_set_source(cr, sky);
        cairo_paint(cr);
        cairo_pattern_destroy(sky);
        // Hills.
        const Colour g = Hex(grounds[stage]);
        for (int layer = 0; layer < 2; ++layer) {
            cairo_move_to(cr, 0, h);
            const double base = h * (0.62 + 0.14 * layer);
            for (double x = 0; x <= w; x += 6) {
                cairo_line_to(cr, x, base - c.rng.Range(0, 7) - 5 * std::sin(x / 13 + layer));
            }
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            SetColour(cr, Scale(g, layer == 0 ? 0.6 : 1.0));
            cairo_fill(cr);
        }
        const double gx = w * 0.5;
        const double gy = h * 0.78;
        if (stage == 0) { // the shuttle down, flame fading
            cairo_move_to(cr, gx - 10, gy);
            cairo_line_to(cr, gx - 6, gy - 12);
            cairo_line_to(cr, gx + 6, gy - 12);
            cairo_line_to(cr, gx + 10, gy);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.8, 0.85, 0.9);
            cairo_fill(cr);
            Glow(cr, gx, gy, 12, Hex(0xffa040, 0.7));
        } else if (stage == 1) { // scouts with lamps
            for (int i = 0; i < 3; ++i) {
                const double x = w * (0.3 + 0.2 * i);
                cairo_rectangle(cr, x - 1.5, gy - 7, 3, 7);
                cairo_set_source_rgb(cr, 0.85, 0.85, 0.8);
                cairo_fill(cr);
                Glow(cr, x + 4, gy - 6, 7, Hex(0xfff0a0, 0.8));
            }
        } else if (stage == 2) { // resistance: fire and flashes
            for (int i = 0; i < 5; ++i) {
                Glow(cr, c.rng.Range(10, w - 10), c.rng.Range(h * 0.4, h * 0.8), c.rng.Range(6, 12),
                     Hex(0xff6030, 0.9));
            }
            cairo_set_line_width(cr, 1.2);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, c.rng.Range(0, w), c.rng.Range(h * 0.5, h));
                cairo_rel_line_to(cr, c.rng.Range(-20, 20), c.rng.Range(-25, -10));
            }
            cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.8);
            cairo_stroke(cr);
        } else { // lift-off with a find
            cairo_move_to(cr, gx, h * 0.15);
            cairo_line_to(cr, gx - 6, h * 0.35);
            cairo_line_to(cr, gx + 6, h * 0.35);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.85, 0.9, 0.95);
            cairo_fill(cr);
            Glow(cr, gx, h * 0.4, 10, Hex(0x9fd8ff, 0.9));
            cairo_move_to(cr, gx, h * 0.42);
            cairo_line_to(cr, gx, gy);
            cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.4);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_reset_clip(cr);
        RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
        SetColour(cr, Hex(palette::Edge));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
}

} // namespace

void RegisterBuiltinCampaign(Registry& reg) {
    for (int i = 0; i < 4; ++i) {
        Add(reg, "speed" + std::to_string(i), 24, 11, Key::Red, SpeedButton(i));
    }
    Add(reg, "but_small", 101, 11, Key::Red,
        [](cairo_t* cr, PictureContext& c) { PaleKey(cr, c.width, c.height, 2); });
    Add(reg, "scroll_up", 236, 12, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Up); });
    Add(reg, "scroll_down", 236, 12, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Down); });
    Add(reg, "scroll_left", 15, 11, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Left); });
    Add(reg, "scroll_right", 15, 11, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Right); });
    Add(reg, "plus", 26, 11, Key::Red, Sign(true));
    Add(reg, "minus", 26, 11, Key::Red, Sign(false));
    Add(reg, "launch", 73, 73, Key::Red, Launch);
    Add(reg, "but_close", 41, 8, Key::Black, [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.radius = 2;
        style.accent = Hex(0xc04040);
        Button(cr, 0, 0, c.width, c.height, "", Look::Lit, style);
        cairo_set_source_rgb(cr, 1, 0.9, 0.9);
        cairo_set_line_width(cr, 1.2);
        const double cx = c.width / 2.0;
        cairo_move_to(cr, cx - 2.5, 1.5);
        cairo_line_to(cr, cx + 2.5, 6.5);
        cairo_move_to(cr, cx + 2.5, 1.5);
        cairo_line_to(cr, cx - 2.5, 6.5);
        cairo_stroke(cr);
    });
    Add(reg, "respond", 546, 11, Key::Black, [](cairo_t* cr, PictureContext& c) {
        // An answer strip: the dialog writes the response in black over it.
        PaleKey(cr, c.width, c.height, 2);
        SetColour(cr, Hex(palette::Accent));
        cairo_rectangle(cr, 1, 1, 3, c.height - 2);
        cairo_fill(cr);
    });
    Add(reg, "but_small_res", 39, 11, Key::Black, [](cairo_t* cr, PictureContext& c) {
        // The fleet screen writes a crew or hull figure on it; a click moves all of it.
        PaleKey(cr, c.width, c.height, 2);
        SetColour(cr, Hex(0x2a3a50, 0.8));
        for (const double x : {3.0, c.width - 6.0}) {
            cairo_move_to(cr, x + (x < 10 ? 3 : 0), 3);
            cairo_line_to(cr, x + (x < 10 ? 0 : 3), c.height / 2.0);
            cairo_line_to(cr, x + (x < 10 ? 3 : 0), c.height - 3);
        }
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    const char* icons[] = {"sb_icon", "der_icon", "bhole_icon", "whole_icon", "phenom_icon"};
    for (int i = 0; i < 5; ++i) {
        Add(reg, icons[i], 9, 9, Key::Black, [i](cairo_t* cr, PictureContext&) { Icon(cr, i); });
    }
    Add(reg, "debree", 100, 100, Key::Black, Debris);
    Add(reg, "bhole", 100, 100, Key::Black, BlackHole);
    Add(reg, "whole", 100, 100, Key::Black, Wormhole);
    Add(reg, "phenom", 100, 100, Key::Black, Phenomenon);
    for (int i = 0; i < 4; ++i) {
        Add(reg, "map_p" + std::to_string(i + 1), 96, 60, Key::Red, Report(i));
    }
}

} // namespace artgen
