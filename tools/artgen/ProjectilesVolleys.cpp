// Shots of the volleys and special weapons (wide shells, flares, shock bombs, static darts, spines, leech
// spit, stings, flak), the gravity mines' single spinning pictures, and two sheets: the leech spit's
// pulse ("leech_spit_1" ..) and the electric "spark_burst" explosion. Pointing up, three times the size
// shown at the far zoom.
#include "ShipsKit.h"
#include "VolleyArt.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

std::vector<std::string> SheetFrameNames(const std::string& sheet, int frames) {
    std::vector<std::string> names;
    for (int n = 1; n <= frames; ++n) {
        names.push_back(sheet + "_" + std::to_string(n));
    }
    return names;
}

std::vector<std::string> MineFrameNames(const std::string& base, int cycles) {
    if (cycles < 1 || cycles > 9) {
        throw std::invalid_argument(base + ": a mine has 1 to 9 frames, not " + std::to_string(cycles));
    }
    std::vector<std::string> names;
    for (int n = 1; n <= cycles; ++n) {
        names.push_back(base + std::to_string(n));
    }
    return names;
}

namespace {

using namespace ships;
using draw::Glow;
using draw::Hex;
using draw::SetColour;

// A soft halo, a coloured body and a white-hot core: every shot reads bright on the dark field.
void Core(cairo_t* cr, double cx, double cy, double rx, double ry, Colour body) {
    Oval(cr, cx, cy, rx, ry);
    SetColour(cr, body);
    cairo_fill(cr);
    Oval(cr, cx, cy - ry * 0.1, rx * 0.45, ry * 0.55);
    cairo_set_source_rgb(cr, 1, 1, 0.97);
    cairo_fill(cr);
}

void DrawWideShell(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Glow(cr, w / 2, h / 2, w * 0.75, Hex(0xffb040, 0.8));
    Core(cr, w / 2, h / 2, w * 0.36, h * 0.46, Hex(0xffd070));
}

void DrawFlare(cairo_t* cr, PictureContext& ctx) {
    const double c = ctx.width / 2.0;
    // A solid pink ball under the starburst, so the flare stays big once the key cuts its halo.
    cairo_arc(cr, c, c, c * 0.55, 0, 2 * Pi);
    SetColour(cr, Hex(0xff50c8));
    cairo_fill(cr);
    Flash(cr, c, c, c - 0.5, Hex(0xff80e0));
}

void DrawShockBomb(cairo_t* cr, PictureContext& ctx) {
    const double c = ctx.width / 2.0;
    cairo_arc(cr, c, c, c - 1, 0, 2 * Pi);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.3, 1, 1);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.6, 0, 2 * Pi);
    LitFill(cr, Hex(0x2090a0), c, 1, 0, ctx.height);
    Light(cr, c, c, c * 0.3, Hex(0x80ffff));
}

void DrawStaticDart(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w, h * 0.3}, {w * 0.7, h}, {w * 0.3, h}, {0, h * 0.3}});
    cairo_set_source_rgb(cr, 0.35, 0.55, 1);
    cairo_fill(cr);
    cairo_move_to(cr, w / 2, h * 0.08);
    cairo_line_to(cr, w * 0.75, h * 0.35);
    cairo_line_to(cr, w * 0.25, h * 0.55);
    cairo_line_to(cr, w * 0.7, h * 0.92);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 1, 1, 0.5);
    cairo_stroke(cr);
}

void DrawSpine(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w, h * 0.8}, {w / 2, h}, {0, h * 0.8}});
    cairo_set_source_rgb(cr, 0.6, 1, 0.2);
    cairo_fill(cr);
    Poly(cr, {{w / 2, h * 0.06}, {w * 0.68, h * 0.7}, {w * 0.32, h * 0.7}});
    cairo_set_source_rgb(cr, 0.95, 1, 0.85);
    cairo_fill(cr);
}

void DrawSting(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w, h * 0.55}, {w / 2, h}, {0, h * 0.55}});
    cairo_set_source_rgb(cr, 1, 0.9, 0.2);
    cairo_fill(cr);
    Oval(cr, w / 2, h * 0.45, w * 0.2, h * 0.25);
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    cairo_fill(cr);
}

void DrawFlakShell(cairo_t* cr, PictureContext& ctx) {
    const double c = ctx.width / 2.0;
    Core(cr, c, c, c * 0.62, c * 0.9, Hex(0xff8a30));
    cairo_rectangle(cr, c - c * 0.6, c - 1, c * 1.2, 2);
    cairo_set_source_rgb(cr, 1, 0.95, 0.6);
    cairo_fill(cr);
}

// One beat of the leech spit's pulse: a lime gob with a violet heart that swells and shrinks.
void DrawLeechGob(cairo_t* cr, double cx, double cy, double r, double beat) {
    const double swell = 0.8 + 0.2 * std::sin(beat * 2 * Pi);
    Glow(cr, cx, cy, r, Hex(0xa0ff40, 0.7));
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        const double a = i * 2 * Pi / 12;
        const double d = r * swell * (0.86 + 0.12 * std::sin(a * 3 + beat * 2 * Pi));
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        }
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.55, 0.95, 0.2);
    cairo_fill(cr);
    Light(cr, cx, cy, r * 0.25 * swell, Hex(0xd060ff));
}

void DrawLeechSpit(cairo_t* cr, PictureContext& ctx) {
    DrawLeechGob(cr, ctx.width / 2.0, ctx.height / 2.0, ctx.width / 2.0 - 0.5, 0);
}

// A mine seen from above, spun by the battle: arms that show the turn, a glowing core.
struct MineLook {
    uint32_t body, arm, core;
    int arms;
    bool rings;
};

void DrawGravityMine(cairo_t* cr, PictureContext& ctx, MineLook look) {
    const double c = ctx.width / 2.0;
    Glow(cr, c, c, c, Hex(look.arm, 0.55));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < look.arms; ++i) {
        const double a = i * 2 * Pi / look.arms;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, c * 0.7, a, a + 1.1);
        cairo_set_line_width(cr, c * 0.26);
        SetColour(cr, Hex(look.arm));
        cairo_stroke(cr);
    }
    if (look.rings) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, c - 1.5, 0, 2 * Pi);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgb(cr, 0.8, 0.9, 1);
        cairo_stroke(cr);
    }
    cairo_arc(cr, c, c, c * 0.42, 0, 2 * Pi);
    LitFill(cr, Hex(look.body), c * 0.42, 1, 0, ctx.height);
    Light(cr, c, c, c * 0.18, Hex(look.core));
}

// The electric explosion of the flares and the static dart: arcs that jump out and fade.
void DrawSparkSheet(cairo_t* cr, PictureContext& ctx, int columns, int rows, int frame) {
    const int n = columns * rows;
    Rng& rng = ctx.rng;
    for (int i = 0; i < n; ++i) {
        const double cx = (i % columns) * frame + frame / 2.0, cy = (i / columns) * frame + frame / 2.0;
        const double t = (i + 0.5) / n, r = frame / 2.0 - 1;
        cairo_save(cr);
        cairo_rectangle(cr, cx - frame / 2.0, cy - frame / 2.0, frame, frame);
        cairo_clip(cr);
        if (t < 0.75) {
            Oval(cr, cx, cy, r * 0.3 * (1 - t) + 1, r * 0.3 * (1 - t) + 1);
            SetColour(cr, Hex(0x4080ff));
            cairo_fill(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int arc = 0; arc < 7; ++arc) {
            double a = rng.Range(0, 2 * Pi), x = cx, y = cy;
            const double reach = r * (0.3 + 0.65 * t) * rng.Range(0.6, 1.0);
            cairo_move_to(cr, x, y);
            for (int s = 1; s <= 4; ++s) {
                a += rng.Range(-0.6, 0.6);
                x = cx + std::cos(a) * reach * s / 4;
                y = cy + std::sin(a) * reach * s / 4;
                cairo_line_to(cr, x, y);
            }
            // A wide blue arc with a thin white-hot line along it.
            cairo_set_line_width(cr, 3.2 * (1.2 - t));
            cairo_set_source_rgb(cr, 0.3 + 0.2 * (1 - t), 0.55 + 0.2 * (1 - t), 1);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_set_source_rgb(cr, 0.9, 0.97, 1);
            cairo_stroke(cr);
        }
        if (t < 0.5) {
            Light(cr, cx, cy, r * 0.25 * (1 - t), Hex(0xe0f0ff));
        }
        cairo_restore(cr);
    }
}

struct ShotArt {
    const char* name; // key of projs.kvl
    int width, height;
    DrawFn draw;
};

} // namespace

void RegisterVolleyProjectiles(Registry& reg) {
    auto mine = [](MineLook look) {
        return [look](cairo_t* cr, PictureContext& ctx) { DrawGravityMine(cr, ctx, look); };
    };
    const ShotArt shots[] = {
        {"wide_shell", 12, 21, DrawWideShell},
        {"flare_pink", 21, 21, DrawFlare},
        {"shock_bomb", 18, 18, DrawShockBomb},
        {"static_dart", 9, 24, DrawStaticDart},
        {"spine_green", 6, 24, DrawSpine},
        {"sting_yellow", 6, 15, DrawSting},
        {"flak_shell", 12, 12, DrawFlakShell},
        // The first look of an animated shot, before its first frame step.
        {"leech_spit", 18, 18, DrawLeechSpit},
    };
    for (const ShotArt& s : shots) {
        reg.AddPicture(std::string("graphics/projectiles/") + s.name + ".img", s.width, s.height, Key::Black,
                       s.draw);
    }
    const struct {
        const char* base;
        int size;
        MineLook look;
    } mines[] = {
        {"bloom_mine", 27, {0x7a3a90, 0x9aff40, 0xf0ff80, 3, false}},
        {"grav_mine", 24, {0x50505a, 0xa060ff, 0xffffff, 4, false}},
        {"graviton_mine", 30, {0x303a60, 0x50b0ff, 0xe0f8ff, 2, true}},
    };
    for (const auto& m : mines) {
        for (const std::string& frame : MineFrameNames(m.base, 1)) {
            reg.AddPicture("graphics/projectiles/" + frame + ".img", m.size, m.size, Key::Black,
                           mine(m.look));
        }
    }
    // Sheets of animations.kvl: leech_spit 3 x 2 frames of 18, spark_burst 4 x 2 frames of 36.
    reg.AddPicture("graphics/animations/leech_spit.img", 3 * 18, 2 * 18, Key::Black,
                   [](cairo_t* cr, PictureContext&) {
                       for (int i = 0; i < 6; ++i) {
                           DrawLeechGob(cr, (i % 3) * 18 + 9, (i / 3) * 18 + 9, 8.5, i / 6.0);
                       }
                   });
    reg.AddPicture("graphics/animations/spark_burst.img", 4 * 36, 2 * 36, Key::Black,
                   [](cairo_t* cr, PictureContext& ctx) { DrawSparkSheet(cr, ctx, 4, 2, 36); });
}

} // namespace artgen
