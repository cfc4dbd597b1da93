// Planet pictures: the planets of data/planets.kvl (one picture each, serving both the dogfight carousel,
// which fits it into 100 x 100, and the battle, which shows it at a third of its size), the "NOPLANET"
// entry, the campaign's planet sheet (5 x 5 frames of 40 x 40), and the campaign's star pictures in the
// six star colours (map stars, drawn at 7 to 13 pixels, and the large ones of the star-system screen,
// drawn at up to 122 x 122).
#include "BattleBuiltin.h"
#include "Draw.h"
#include "PlanetsSurface.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using planets::PlanetLook;
using planets::Surface;

struct PlanetArt {
    const char* file; // graphics/<file>.img; the section name of data/planets.kvl in lower case
    int size;
    PlanetLook look;
};

const PlanetArt DataPlanets[] = {
    {"sylvar", 150, {Surface::Jungle, 11, 0, true}}, {"maradun", 138, {Surface::Desert, 23, 0.4, false}},
    {"kryos", 126, {Surface::Ice, 37, 0, false}},    {"ashkar", 144, {Surface::Lava, 41, 0, false}},
    {"nereth", 156, {Surface::Ocean, 53, 0, true}},  {"tholos", 198, {Surface::Gas, 67, 0.5, false}},
};

DrawFn PlanetDraw(PlanetLook look) {
    return [look](cairo_t* cr, PictureContext& ctx) {
        const double r = ctx.width / 2.0 - 1;
        planets::DrawPlanet(cr, ctx.width, ctx.height, ctx.width / 2.0, ctx.height / 2.0, r, look);
    };
}

// Open space: a faint orbit around nothing, so the carousel still shows a choice.
void DrawNoPlanet(cairo_t* cr, PictureContext& ctx) {
    using namespace draw;
    const double c = ctx.width / 2.0;
    cairo_set_line_width(cr, 3);
    const double dash[] = {7, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, c, c, c - 8, 0, 2 * 3.14159265358979);
    SetColour(cr, Hex(0x6f8fb0));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Text(cr, "OPEN", c, c - 9, 15, Hex(0xa8c4dc), Align::Centre);
    Text(cr, "SPACE", c, c + 10, 15, Hex(0xa8c4dc), Align::Centre);
}

constexpr Surface SheetKinds[] = {Surface::Rock, Surface::Desert, Surface::Ice,    Surface::Gas,
                                  Surface::Lava, Surface::Ocean,  Surface::Jungle, Surface::Toxic};

// 25 small planets for the campaign, of every kind, no two alike.
void DrawPlanetSheet(cairo_t* cr, PictureContext& ctx) {
    for (int i = 0; i < 25; ++i) {
        const int col = i % 5, row = i / 5;
        PlanetLook look;
        look.surface = SheetKinds[(i * 3 + i / 8) % 8];
        look.seed = 1000 + static_cast<uint32_t>(i) * 17;
        look.hue = ctx.rng.Range(-1, 1);
        look.clouds = look.surface == Surface::Ocean || (look.surface == Surface::Jungle && i % 2 == 0);
        const double r = 12 + (i * 7 % 6);
        cairo_save(cr);
        cairo_rectangle(cr, col * 40, row * 40, 40, 40);
        cairo_clip(cr);
        planets::DrawPlanet(cr, ctx.width, ctx.height, col * 40 + 20, row * 40 + 20, r, look);
        cairo_restore(cr);
    }
}

struct StarColour {
    const char* name; // StarColorNames in lower case, as the files are named
    uint32_t core;
    uint32_t corona;
};

constexpr StarColour StarColours[] = {
    {"yellow", 0xfff2a0, 0xffc830}, {"orange", 0xffd090, 0xff8a20}, {"red", 0xffa080, 0xe03a22},
    {"white", 0xffffff, 0xc8d8ff},  {"blue", 0xd8e8ff, 0x4a80ff},   {"green", 0xd0ffd8, 0x30d060},
};

// A glowing star; the halo fades into dark before the picture's edge so the cut-out stays round.
void DrawStar(cairo_t* cr, PictureContext& ctx, StarColour star, bool big) {
    using namespace draw;
    const double c = ctx.width / 2.0, r = c - 0.5;
    const Colour core = Hex(star.core), corona = Hex(star.corona);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.32, core.r, core.g, core.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, corona.r, corona.g, corona.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.8, corona.r * 0.35, corona.g * 0.35, corona.b * 0.35, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, corona.r * 0.1, corona.g * 0.1, corona.b * 0.1, 0.5);
    cairo_set_source(cr, p);
    cairo_arc(cr, c, c, r, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (big) {
        // Granules on the disc and a few soft prominences at its edge.
        for (int i = 0; i < 260; ++i) {
            const double a = ctx.rng.Range(0, 6.283), d = std::sqrt(ctx.rng.Uniform()) * r * 0.44;
            cairo_arc(cr, c + std::cos(a) * d, c + std::sin(a) * d, ctx.rng.Range(1.5, 3.5), 0, 6.283);
            cairo_set_source_rgba(cr, corona.r, corona.g, corona.b, 0.12);
            cairo_fill(cr);
        }
        for (int i = 0; i < 4; ++i) {
            const double a = ctx.rng.Range(0, 6.283), spread = ctx.rng.Range(0.12, 0.25);
            cairo_new_path(cr);
            cairo_move_to(cr, c + std::cos(a - spread) * r * 0.46, c + std::sin(a - spread) * r * 0.46);
            cairo_curve_to(cr, c + std::cos(a - spread) * r * 0.66, c + std::sin(a - spread) * r * 0.66,
                           c + std::cos(a + spread) * r * 0.66, c + std::sin(a + spread) * r * 0.66,
                           c + std::cos(a + spread) * r * 0.46, c + std::sin(a + spread) * r * 0.46);
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_source_rgba(cr, corona.r, corona.g, corona.b, 0.55);
            cairo_stroke(cr);
        }
    }
}

} // namespace

void RegisterPlanets(Registry& reg) {
    for (const PlanetArt& p : DataPlanets) {
        reg.AddPicture(std::string("graphics/") + p.file + ".img", p.size, p.size, Key::Black,
                       PlanetDraw(p.look));
    }
    reg.AddPicture("graphics/noplanet.img", 100, 100, Key::Black, DrawNoPlanet);
    reg.AddPicture("graphics/planets.img", 200, 200, Key::Black, DrawPlanetSheet);
    for (const StarColour& s : StarColours) {
        const std::string name = s.name;
        reg.AddPicture(BuiltinPicture("dximagelistmg", name + "_star"), 26, 26, Key::Black,
                       [s](cairo_t* cr, PictureContext& ctx) { DrawStar(cr, ctx, s, false); });
        reg.AddPicture(BuiltinPicture("dximagelistmg", name + "_big"), 122, 122, Key::Black,
                       [s](cairo_t* cr, PictureContext& ctx) { DrawStar(cr, ctx, s, true); });
    }
}

} // namespace artgen
