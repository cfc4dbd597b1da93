#include "TutorialEconomyArt.h"

#include "Draw.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using draw::Colour;
using draw::Hex;
using draw::SetColour;

constexpr double Pi = 3.14159265358979323846;
const std::string kFolder = "graphics/campaigns/tutorial/";

// A blueprint: a navy sheet with a grid, the class drawn nose right as a pale silhouette with its
// detail showing through, measured, and its name in the title block.
DrawFn Schematic(std::string file, std::string title) {
    return [file, title](cairo_t* cr, PictureContext& ctx) {
        const double w = ctx.width, h = ctx.height;
        cairo_set_source_rgb(cr, 0.05, 0.11, 0.21);
        cairo_paint(cr);
        cairo_set_line_width(cr, 1);
        for (double x = 0.5; x < w; x += 10) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        for (double y = 0.5; y < h; y += 10) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
        }
        SetColour(cr, Hex(0x3a6da0, 0.25));
        cairo_stroke(cr);
        cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
        SetColour(cr, Hex(0x9fd0f0, 0.8));
        cairo_stroke(cr);

        // The class in a box of 150 x 150 about (95, 85), nose to the right.
        const double side = 150;
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, 95, h / 2);
        cairo_rotate(cr, Pi / 2);
        cairo_translate(cr, -side / 2, -side / 2);
        PictureContext inner{static_cast<int>(side), static_cast<int>(side), ctx.rng};
        DrawShipDesign(file, cr, inner);
        cairo_restore(cr);
        cairo_pattern_t* ship = cairo_pop_group(cr);
        SetColour(cr, Hex(0xb8e0ff, 0.45));
        cairo_mask(cr, ship);
        cairo_set_source(cr, ship);
        cairo_paint_with_alpha(cr, 0.35);
        cairo_pattern_destroy(ship);

        // Measures: length below, beam to the left.
        SetColour(cr, Hex(0x9fd0f0, 0.9));
        cairo_move_to(cr, 22, h - 14.5);
        cairo_line_to(cr, 168, h - 14.5);
        cairo_move_to(cr, 12.5, 14);
        cairo_line_to(cr, 12.5, h - 24);
        cairo_stroke(cr);
        for (const auto& [x, y] :
             {std::pair{22.0, h - 14.5}, {168.0, h - 14.5}, {12.5, 14.0}, {12.5, h - 24}}) {
            cairo_arc(cr, x, y, 2, 0, 2 * Pi);
            cairo_fill(cr);
        }

        // Title block.
        cairo_rectangle(cr, 186.5, 14.5, w - 200, 44);
        cairo_move_to(cr, 186.5, 36.5);
        cairo_line_to(cr, w - 13.5, 36.5);
        cairo_stroke(cr);
        draw::Text(cr, title, 192, 25.5, 8, Hex(0xd8f0ff), draw::Align::Left);
        draw::Text(cr, "SCHEMATIC " + std::to_string(file.size() * 37 % 900 + 100), 192, 47.5, 7,
                   Hex(0x9fd0f0), draw::Align::Left, false);
        for (int i = 0; i < 5; ++i) {
            const double y = 72.5 + 16 * i;
            cairo_move_to(cr, 186.5, y);
            cairo_line_to(cr, 186.5 + ctx.rng.Range(40, w - 200), y);
        }
        SetColour(cr, Hex(0x9fd0f0, 0.45));
        cairo_stroke(cr);
    };
}

// A comm-screen portrait of the race's look, fitted to the height and filling the width.
DrawFn Portrait(std::string race) {
    return [race](cairo_t* cr, PictureContext& ctx) {
        const double scale = ctx.height / 200.0;
        cairo_translate(cr, ctx.width / 2.0, ctx.height / 2.0);
        cairo_scale(cr, scale, scale);
        // Dark bands beside the square design; never pure black, the key colour.
        cairo_set_source_rgb(cr, 0.03, 0.04, 0.05);
        cairo_paint(cr);
        cairo_rectangle(cr, -100, -100, 200, 200);
        cairo_clip(cr);
        DrawRacePortrait(race, cr, ctx.rng);
    };
}

// The tutorial's beacon: a lit buoy over a dim planet's limb.
void Beacon(cairo_t* cr, PictureContext& ctx) {
    draw::SpaceStyle style;
    style.stars = 160;
    draw::SpaceBackground(cr, ctx, style);
    const double cx = ctx.width / 2.0, cy = ctx.height / 2.0 - 10;
    draw::Sphere(cr, cx + 40, ctx.height + 120, 190, Hex(0x40506a), Hex(0x90b0e0));
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0x8a94a8));
    cairo_move_to(cr, cx, cy - 50);
    cairo_line_to(cr, cx, cy + 50);
    cairo_move_to(cr, cx - 40, cy + 10);
    cairo_line_to(cr, cx + 40, cy + 10);
    cairo_stroke(cr);
    draw::Sphere(cr, cx, cy + 10, 16, Hex(0x707a90), Hex(0xc0c8d8));
    draw::Glow(cr, cx, cy - 50, 26, Hex(0xffc060, 0.9));
    draw::Glow(cr, cx - 40, cy + 10, 10, Hex(0xff6040, 0.8));
    draw::Glow(cr, cx + 40, cy + 10, 10, Hex(0x60ff80, 0.8));
}

} // namespace

void RegisterTutorialEconomy(Registry& reg) {
    struct Class {
        const char* file;
        const char* title;
    };
    for (const Class& c : {Class{"ses_warden", "WARDEN FRIGATE"}, Class{"ses_pathfinder", "PATHFINDER SCOUT"},
                           Class{"drn_ram", "RAM TUG"}, Class{"vrk_stinger", "STINGER SPAWN"},
                           Class{"vrk_maw", "MAW BROODSHIP"}}) {
        reg.AddPicture(kFolder + "schematics/" + c.file + ".img", 300, 170, Key::Black,
                       Schematic(c.file, c.title));
    }
    reg.AddPicture(kFolder + "coms/drn0.img", 251, 192, Key::Black, Portrait("drn"));
    reg.AddPicture(kFolder + "coms/vell.img", 251, 192, Key::Black, Portrait("ses"));
    reg.AddPicture(kFolder + "beacon.img", 200, 200, Key::None, Beacon);
}

} // namespace artgen
