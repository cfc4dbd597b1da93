// The battle's own list: background stars, asteroids, crew icons and race trait icons.
#include "Builtin.h"
#include "Draw.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

using namespace draw;
constexpr double Pi = 3.14159265358979323846;

void Add(Registry& reg, const std::string& name, int w, int h, DrawFn fn) {
    reg.AddPicture(BuiltinPath("m", name), w, h, Key::Black, std::move(fn));
}

void Asteroid(cairo_t* cr, PictureContext& c, uint32_t tint) {
    const double cx = c.width / 2.0;
    const double cy = c.height / 2.0;
    const double r = c.width * 0.44;
    // Irregular outline: a smoothed random walk of the radius.
    const int n = 28;
    std::vector<double> radius(n);
    double drift = 0;
    for (int i = 0; i < n; ++i) {
        drift = drift * 0.6 + c.rng.Range(-0.12, 0.12);
        radius[i] = r * (0.8 + drift + 0.08 * std::sin(i * 2 * Pi / n * 2 + c.rng.Range(0, 0.5)));
    }
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * Pi * i / n;
        cairo_line_to(cr, cx + radius[i] * std::cos(a), cy + radius[i] * std::sin(a));
    }
    cairo_close_path(cr);
    const Colour base = Hex(tint);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.1);
    cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, base.r * 1.5), std::min(1.0, base.g * 1.5),
                                     std::min(1.0, base.b * 1.5));
    cairo_pattern_add_color_stop_rgb(shade, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, base.r * 0.22, base.g * 0.22, base.b * 0.24);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_save(cr);
    cairo_clip(cr);
    // Craters: dark bowls with a lit lower rim.
    const int craters = 5 + c.rng.Int(5);
    for (int i = 0; i < craters; ++i) {
        const double a = c.rng.Range(0, 2 * Pi);
        const double d = r * 0.6 * std::sqrt(c.rng.Uniform());
        const double x = cx + d * std::cos(a);
        const double y = cy + d * std::sin(a);
        const double s = r * c.rng.Range(0.08, 0.22);
        cairo_arc(cr, x, y, s, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        cairo_arc(cr, x + s * 0.2, y + s * 0.25, s, 0.2 * Pi, 0.9 * Pi);
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.18);
        cairo_set_line_width(cr, s * 0.3);
        cairo_stroke(cr);
    }
    // Speckle for grain.
    for (int i = 0; i < 220; ++i) {
        cairo_rectangle(cr, c.rng.Range(0, c.width), c.rng.Range(0, c.height), 1, 1);
        cairo_set_source_rgba(cr, c.rng.Uniform() < 0.5 ? 0 : 1, 1, 1, 0.06);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A person seen from the front: head and shoulders, 6 x 9.
void Crew(cairo_t* cr, Colour body, Colour head) {
    SetColour(cr, head);
    cairo_arc(cr, 3, 2, 1.7, 0, 2 * Pi);
    cairo_fill(cr);
    SetColour(cr, body);
    cairo_move_to(cr, 0.3, 9);
    cairo_line_to(cr, 0.6, 5.2);
    cairo_curve_to(cr, 0.8, 4.2, 5.2, 4.2, 5.4, 5.2);
    cairo_line_to(cr, 5.7, 9);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void TraitFrame(cairo_t* cr, Colour colour) {
    cairo_arc(cr, 7.5, 7.5, 7, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.06, 0.08, 0.12);
    cairo_fill_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

} // namespace

void RegisterBuiltinBattle(Registry& reg) {
    // star1 is the brightest; star4, the commonest, a faint single pixel.
    const struct {
        int size;
        double level;
    } stars[] = {{3, 1.0}, {3, 0.7}, {2, 0.6}, {1, 0.45}};
    for (int i = 0; i < 4; ++i) {
        const double level = stars[i].level;
        Add(reg, "star" + std::to_string(i + 1), stars[i].size, stars[i].size,
            [level](cairo_t* cr, PictureContext& c) {
                if (c.width == 1) {
                    cairo_set_source_rgb(cr, level * 0.9, level * 0.92, level);
                    cairo_paint(cr);
                    return;
                }
                cairo_set_source_rgb(cr, level * 0.45, level * 0.5, level * 0.6);
                cairo_paint(cr);
                if (c.width == 3) {
                    const double corners[4][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
                    for (const auto& p : corners) {
                        cairo_rectangle(cr, p[0], p[1], 1, 1);
                    }
                    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                    cairo_fill(cr);
                    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                    cairo_rectangle(cr, 1, 1, 1, 1);
                    cairo_set_source_rgb(cr, level, level, level);
                    cairo_fill(cr);
                }
            });
    }
    const struct {
        int size;
        uint32_t tint;
    } rocks[] = {{66, 0x8a7f72}, {84, 0x7a746e}, {54, 0x8f7a66}, {96, 0x6f6a66}, {72, 0x857060}};
    for (int i = 0; i < 5; ++i) {
        const uint32_t tint = rocks[i].tint;
        Add(reg, "asteroid" + std::to_string(i + 1), rocks[i].size, rocks[i].size,
            [tint](cairo_t* cr, PictureContext& c) { Asteroid(cr, c, tint); });
    }
    Add(reg, "man_alive", 6, 9, [](cairo_t* cr, PictureContext&) { Crew(cr, Hex(0x4fd06a), Hex(0xb8ffc8)); });
    Add(reg, "man_alive_not", 6, 9,
        [](cairo_t* cr, PictureContext&) { Crew(cr, Hex(0x3a3f48), Hex(0x4a505a)); });
    Add(reg, "man_marine", 6, 9,
        [](cairo_t* cr, PictureContext&) { Crew(cr, Hex(0xe0502a), Hex(0xffc080)); });
    Add(reg, "cybernetic", 15, 15, [](cairo_t* cr, PictureContext&) {
        TraitFrame(cr, Hex(0x6fc8ff));
        // A chip: square body with pins.
        cairo_rectangle(cr, 4.5, 4.5, 6, 6);
        cairo_set_source_rgb(cr, 0.45, 0.8, 1.0);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 5 + 2 * i, 2.5, 1, 2);
            cairo_rectangle(cr, 5 + 2 * i, 10.5, 1, 2);
            cairo_rectangle(cr, 2.5, 5 + 2 * i, 2, 1);
            cairo_rectangle(cr, 10.5, 5 + 2 * i, 2, 1);
        }
        cairo_fill(cr);
    });
    Add(reg, "organic", 15, 15, [](cairo_t* cr, PictureContext&) {
        TraitFrame(cr, Hex(0x7fe07a));
        // A leaf with its vein.
        cairo_move_to(cr, 3.5, 11.5);
        cairo_curve_to(cr, 3.5, 5, 8, 3, 11.5, 3.5);
        cairo_curve_to(cr, 12, 8, 9, 11.5, 3.5, 11.5);
        cairo_set_source_rgb(cr, 0.45, 0.85, 0.35);
        cairo_fill(cr);
        cairo_move_to(cr, 4, 11);
        cairo_line_to(cr, 10, 5);
        cairo_set_source_rgb(cr, 0.15, 0.35, 0.12);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    });
    Add(reg, "resiliant", 15, 15, [](cairo_t* cr, PictureContext&) {
        TraitFrame(cr, Hex(0xffc050));
        // A shield.
        cairo_move_to(cr, 7.5, 2.5);
        cairo_line_to(cr, 11.5, 4);
        cairo_curve_to(cr, 11.5, 8.5, 10, 11, 7.5, 12.5);
        cairo_curve_to(cr, 5, 11, 3.5, 8.5, 3.5, 4);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 0.75, 0.3);
        cairo_fill(cr);
    });
}

} // namespace artgen
