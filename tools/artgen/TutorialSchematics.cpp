// The tutorial's schematics (schematics/BMP_IMAGE, 300 x 170, keyed black), one for every class of the
// base data, since any of them can serve in a fleet: a blueprint sheet with the hull in outline, nose
// to the right, its length and beam measured and a title block naming it.
#include "TutorialArt.h"
#include "TutorialEconomyArt.h"

#include "Draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen::tutorial {
namespace {

using draw::Colour;
using draw::Hex;
using draw::Pi;
using draw::SetColour;

constexpr double Width = 300, Height = 170;
// The hull's box: its length along x, centred here.
constexpr double ShipX = 96, ShipY = 76, ShipLength = 132;

struct ClassSheet {
    const char* file;  // BMP_IMAGE, lower case
    const char* title; // the class's display name
    const char* maker; // the race's short name
    const char* role;
    int metres; // overall length
    int crew;
};

constexpr ClassSheet Classes[] = {
    {"tfg_lancer", "LANCER INTERCEPTOR", "GUARD", "INTERCEPTOR", 46, 12},
    {"tfg_bulwark", "BULWARK CRUISER", "GUARD", "LINE CRUISER", 188, 30},
    {"tfg_wasp", "WASP FIGHTER", "GUARD", "CARRIED FIGHTER", 14, 1},
    {"tfg_trident", "TRIDENT GUNSHIP", "GUARD", "GUNSHIP", 96, 18},
    {"tfg_harrier", "HARRIER BOMBER", "GUARD", "BOMBER", 80, 14},
    {"ses_pathfinder", "PATHFINDER SCOUT", "SERVICE", "SURVEY SCOUT", 52, 10},
    {"ses_warden", "WARDEN FRIGATE", "SERVICE", "ESCORT FRIGATE", 124, 20},
    {"ses_bastion", "BASTION STATION", "SERVICE", "STARBASE", 640, 42},
    {"ses_aegis", "AEGIS ESCORT", "SERVICE", "SHIELD ESCORT", 108, 16},
    {"ses_lifeline", "LIFELINE TENDER", "SERVICE", "FIELD TENDER", 150, 34},
    {"vrk_stinger", "STINGER SPAWN", "BROOD", "RAIDER, GROWN", 58, 14},
    {"vrk_maw", "MAW BROODSHIP", "BROOD", "BROODSHIP, GROWN", 210, 36},
    {"vrk_leech", "LEECH SPAWN", "BROOD", "BOARDER, GROWN", 70, 16},
    {"vrk_sporepod", "SPORE MOTHER", "BROOD", "SPORE LAYER, GROWN", 110, 8},
    {"vrk_sporeling", "SPORELING", "BROOD", "SPORE, GROWN", 9, 1},
    {"kth_shard", "SHARD SKIFF", "LATTICE", "ENVOY SKIFF", 40, 8},
    {"kth_prism", "PRISM MONOLITH", "LATTICE", "RESONATOR", 150, 16},
    {"kth_spire", "SPIRE COIL", "LATTICE", "COIL SHIP", 118, 14},
    {"kth_weaver", "LATTICE WEAVER", "LATTICE", "FIELD WEAVER", 96, 12},
    {"kth_lancet", "LANCET SPAR", "LATTICE", "STRIKE SPAR", 72, 8},
    {"drn_ram", "RAM TUG", "COMBINE", "TUG, ARMOURED", 96, 18},
    {"drn_forge", "FORGE DREADNOUGHT", "COMBINE", "DREADNOUGHT", 260, 40},
    {"drn_barge", "BROADSIDE BARGE", "COMBINE", "GUN BARGE", 140, 26},
    {"drn_hauler", "GRAVEWELL HAULER", "COMBINE", "MINE HAULER", 120, 22},
    {"aux_node", "NODE STRIKER", "AUREX", "STRIKER", 44, 10},
    {"aux_nexus", "NEXUS WARSHIP", "AUREX", "WARSHIP", 170, 24},
    {"aux_pyre", "PYRE CUTTER", "AUREX", "CUTTER", 38, 5},
    {"aux_reclaimer", "RECLAIMER HULK", "AUREX", "SALVAGE HULK", 164, 9},
};

// The class's battle sprite as the ship module registered it.
struct Sprite {
    DrawFn draw;
    double aspect; // beam over length
};

const Colour Paper = Hex(0x0c1c34);
const Colour Line = Hex(0xa8dcff);
const Colour Faint = Hex(0x5a90c0, 0.35);

// Lines every Step pixels across the whole sheet, stroked in Ink.
void GridLines(cairo_t* cr, int Step, Colour Ink) {
    for (int i = 0; i * Step < Width; ++i) {
        cairo_move_to(cr, i * Step + 0.5, 0);
        cairo_line_to(cr, i * Step + 0.5, Height);
    }
    for (int i = 0; i * Step < Height; ++i) {
        cairo_move_to(cr, 0, i * Step + 0.5);
        cairo_line_to(cr, Width, i * Step + 0.5);
    }
    SetColour(cr, Ink);
    cairo_stroke(cr);
}

void Grid(cairo_t* cr) {
    SetColour(cr, Paper);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    GridLines(cr, 10, Hex(0x3a6da0, 0.18));
    GridLines(cr, 50, Hex(0x3a6da0, 0.32));
    cairo_rectangle(cr, 3.5, 3.5, Width - 7, Height - 7);
    SetColour(cr, Hex(0xa8dcff, 0.8));
    cairo_stroke(cr);
}

// The hull as a pattern: the battle sprite turned nose right, its length ShipLength pixels.
cairo_pattern_t* Hull(cairo_t* cr, const Sprite& sprite, Rng& rng) {
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, ShipX, ShipY);
    cairo_rotate(cr, Pi / 2);
    const int side = static_cast<int>(ShipLength);
    cairo_translate(cr, -side / 2.0, -side / 2.0);
    PictureContext inner{side, side, rng};
    sprite.draw(cr, inner);
    cairo_restore(cr);
    return cairo_pop_group(cr);
}

// A line of the hull's outline: the silhouette grown by a pixel in every direction, less itself.
void Outline(cairo_t* cr, cairo_pattern_t* hull) {
    cairo_push_group(cr);
    SetColour(cr, Line);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * 1.3, std::sin(a) * 1.3);
        cairo_mask(cr, hull);
        cairo_restore(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask(cr, hull);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Inside, the hull's own detail shows faintly through a pale wash.
    SetColour(cr, Hex(0x0e2a4a, 0.9));
    cairo_mask(cr, hull);
    SetColour(cr, Hex(0xa8dcff, 0.14));
    cairo_mask(cr, hull);
    cairo_set_source(cr, hull);
    cairo_paint_with_alpha(cr, 0.32);
}

void Arrow(cairo_t* cr, double x, double y, double dx, double dy) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx * 5 - dy * 2.2, y + dy * 5 + dx * 2.2);
    cairo_line_to(cr, x + dx * 5 + dy * 2.2, y + dy * 5 - dx * 2.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Measures(cairo_t* cr, const ClassSheet& c, double aspect) {
    const double left = ShipX - ShipLength / 2, right = ShipX + ShipLength / 2;
    const double beam = std::min(ShipLength * aspect, 136.0);
    const double top = ShipY - beam / 2, bottom = ShipY + beam / 2;
    // The centre line, dash-dot.
    const std::array<double, 4> dash{8, 3, 2, 3};
    cairo_set_dash(cr, dash.data(), 4, 0);
    cairo_move_to(cr, left - 8, ShipY + 0.5);
    cairo_line_to(cr, right + 8, ShipY + 0.5);
    SetColour(cr, Hex(0xa8dcff, 0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Extension lines and the two dimensions.
    const double y = Height - 18.5, x = 14.5;
    cairo_move_to(cr, left, bottom + 3);
    cairo_line_to(cr, left, y + 4);
    cairo_move_to(cr, right, bottom + 3);
    cairo_line_to(cr, right, y + 4);
    cairo_move_to(cr, left - 3, top);
    cairo_line_to(cr, x - 4, top);
    cairo_move_to(cr, left - 3, bottom);
    cairo_line_to(cr, x - 4, bottom);
    SetColour(cr, Faint);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    SetColour(cr, Line);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
    cairo_stroke(cr);
    Arrow(cr, left, y, 1, 0);
    Arrow(cr, right, y, -1, 0);
    Arrow(cr, x, top, 0, 1);
    Arrow(cr, x, bottom, 0, -1);
    const std::string length = std::to_string(c.metres) + " M";
    const double w = draw::TextWidth(cr, length, 7);
    cairo_rectangle(cr, ShipX - w / 2 - 3, y - 5, w + 6, 10);
    SetColour(cr, Paper);
    cairo_fill(cr);
    draw::Text(cr, length, ShipX, y, 7, Line, draw::Align::Centre);
    cairo_save(cr);
    cairo_translate(cr, x, ShipY);
    cairo_rotate(cr, -Pi / 2);
    const std::string across = std::to_string(static_cast<int>(std::lround(c.metres * aspect))) + " M";
    const double wa = draw::TextWidth(cr, across, 7);
    cairo_rectangle(cr, -wa / 2 - 3, -5, wa + 6, 10);
    SetColour(cr, Paper);
    cairo_fill(cr);
    draw::Text(cr, across, 0, 0, 7, Line, draw::Align::Centre);
    cairo_restore(cr);
}

void TitleBlock(cairo_t* cr, const ClassSheet& c, Rng& rng) {
    const double x = 186.5, w = Width - x - 10, top = 12.5;
    cairo_rectangle(cr, x, top, w, Height - top - 12);
    SetColour(cr, Hex(0x0a1628, 0.85));
    cairo_fill_preserve(cr);
    SetColour(cr, Line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double y : {top + 30, top + 46, top + 62, top + 78, Height - 34.5}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    SetColour(cr, Hex(0xa8dcff, 0.5));
    cairo_stroke(cr);
    // The name over two lines where it is long.
    const std::string title = c.title;
    const size_t space = title.find(' ');
    const std::string first = space == std::string::npos ? title : title.substr(0, space);
    const std::string second = space == std::string::npos ? "" : title.substr(space + 1);
    draw::Text(cr, first, x + 6, top + 9, 9, Hex(0xe8f6ff), draw::Align::Left);
    draw::Text(cr, second, x + 6, top + 21, 7.5, Hex(0xc8e8ff), draw::Align::Left);
    const std::array<std::string, 3> rows{std::string("BUILT BY ") + c.maker, c.role,
                                          "CREW " + std::to_string(c.crew)};
    for (size_t i = 0; i < rows.size(); ++i) {
        draw::Text(cr, rows[i], x + 6, top + 38 + 16 * i, 6, Hex(0xa8dcff), draw::Align::Left, false);
    }
    // Notes in a draughtsman's scrawl, then the sheet's number and a scale bar.
    for (int i = 0; i < 3; ++i) {
        const double y = top + 88.5 + 8 * i;
        cairo_move_to(cr, x + 6, y);
        cairo_line_to(cr, x + 6 + rng.Range(30, w - 14), y);
    }
    SetColour(cr, Hex(0xa8dcff, 0.3));
    cairo_stroke(cr);
    const std::string number = "DWG " + std::to_string(100 + (c.metres * 7 + c.crew * 13) % 900) + "-" +
                               std::string(c.maker).substr(0, 2);
    draw::Text(cr, number, x + 6, Height - 27, 6.5, Hex(0xe8f6ff), draw::Align::Left);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, x + 6 + i * 14, Height - 20, 14, 4);
        SetColour(cr, i % 2 == 0 ? Line : Paper);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 6.5, Height - 19.5, 56, 4);
    SetColour(cr, Line);
    cairo_stroke(cr);
}

DrawFn Schematic(const ClassSheet& c, Sprite sprite) {
    return [c, sprite](cairo_t* cr, PictureContext& ctx) {
        Grid(cr);
        cairo_pattern_t* hull = Hull(cr, sprite, ctx.rng);
        Outline(cr, hull);
        cairo_pattern_destroy(hull);
        Measures(cr, c, sprite.aspect);
        TitleBlock(cr, c, ctx.rng);
    };
}

Sprite SpriteOf(const Registry& reg, const std::string& file) {
    const std::string path = "ships/" + file + ".img";
    for (const Picture& p : reg.Pictures()) {
        if (p.path == path) {
            return Sprite{p.draw, static_cast<double>(p.width) / p.height};
        }
    }
    throw std::runtime_error("no ship picture " + path + " for its schematic");
}

} // namespace
} // namespace artgen::tutorial

namespace artgen {

// Runs after the ship modules: each schematic draws the sprite they registered.
void RegisterTutorialEconomy(Registry& reg) {
    using namespace tutorial;
    for (const ClassSheet& c : Classes) {
        const Sprite sprite = SpriteOf(reg, c.file);
        reg.AddPicture(kFolder + "schematics/" + c.file + ".img", static_cast<int>(Width),
                       static_cast<int>(Height), Key::Black, Schematic(c, sprite));
    }
}

} // namespace artgen
