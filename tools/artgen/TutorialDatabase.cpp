// The tutorial's miscellaneous database pictures (IMAGE of a MISC entry; at most 200 x 200, keyed cyan,
// shown beside the entry's text): charts and diagrams on a framed sheet, emblems cut out.
#include "TutorialArt.h"
#include "TutorialPortraits.h"
#include "TutorialScenes.h"

#include <array>
#include <cmath>
#include <string>

namespace artgen::tutorial {
namespace {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;
using draw::Scale;
using draw::SetColour;

// A chart sheet: a dark navy field with a fine grid inside a lit frame, corners cut.
void Sheet(cairo_t* cr) {
    draw::ChamferRect(cr, 2, 2, 196, 196, 12);
    Fill(cr, Hex(0x081424));
    cairo_save(cr);
    draw::ChamferRect(cr, 2, 2, 196, 196, 12);
    cairo_clip(cr);
    for (int i = 0; i < 20; ++i) {
        cairo_move_to(cr, i * 10 + 0.5, 0);
        cairo_line_to(cr, i * 10 + 0.5, 200);
        cairo_move_to(cr, 0, i * 10 + 0.5);
        cairo_line_to(cr, 200, i * 10 + 0.5);
    }
    SetColour(cr, Hex(0x3a6da0, 0.2));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    draw::ChamferRect(cr, 3, 3, 194, 194, 11);
    SetColour(cr, Hex(draw::palette::Edge));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y) {
    draw::Text(cr, text, x, y, 7, Hex(0xc8e8ff), draw::Align::Centre);
}

// The Service's charter seal: a compass star in an orbit ring, on a ribbon.
void Service(cairo_t* cr, PictureContext&) {
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 100 + side * 30, 140);
        cairo_line_to(cr, 100 + side * 50, 196);
        cairo_line_to(cr, 100 + side * 38, 186);
        cairo_line_to(cr, 100 + side * 26, 194);
        cairo_line_to(cr, 100 + side * 12, 146);
        cairo_close_path(cr);
        Fill(cr, Hex(side < 0 ? 0x1f6f78 : 0x17585f));
    }
    cairo_arc(cr, 100, 92, 78, 0, 2 * Pi);
    cairo_pattern_t* p = cairo_pattern_create_radial(80, 70, 10, 100, 92, 80);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.78, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.38, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 100, 92, 66, 0, 2 * Pi);
    Fill(cr, Hex(0x0d3c46));
    for (int i = 0; i < 36; ++i) {
        const double a = i * Pi / 18;
        cairo_move_to(cr, 100 + std::cos(a) * 70, 92 + std::sin(a) * 70);
        cairo_line_to(cr, 100 + std::cos(a) * 75, 92 + std::sin(a) * 75);
    }
    SetColour(cr, Hex(0x6a4a18));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 100, 92);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, 52, 0, 2 * Pi);
    cairo_restore(cr);
    SetColour(cr, Hex(0x3fd8c8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 - Pi / 2, r = i % 2 == 0 ? 56 : 26;
        cairo_move_to(cr, 100, 92);
        cairo_line_to(cr, 100 + std::cos(a + 0.22) * r * 0.3, 92 + std::sin(a + 0.22) * r * 0.3);
        cairo_line_to(cr, 100 + std::cos(a) * r, 92 + std::sin(a) * r);
        cairo_close_path(cr);
        Fill(cr, Hex(i % 2 == 0 ? 0xf2f6f8 : 0xe8b440));
        cairo_move_to(cr, 100, 92);
        cairo_line_to(cr, 100 + std::cos(a - 0.22) * r * 0.3, 92 + std::sin(a - 0.22) * r * 0.3);
        cairo_line_to(cr, 100 + std::cos(a) * r, 92 + std::sin(a) * r);
        cairo_close_path(cr);
        Fill(cr, Hex(i % 2 == 0 ? 0xa8b8c4 : 0xb08020));
    }
    draw::Glow(cr, 100, 92, 8, Hex(0x9ffff4, 0.9));
}

// The rift: a funnel of warped grid falling to its throat, entry above and exit below.
void RiftDiagram(cairo_t* cr, PictureContext&) {
    Sheet(cr);
    const Colour line = Hex(0xa8dcff, 0.75);
    for (int i = 0; i < 9; ++i) {
        const double r = 84 * std::pow(0.72, i);
        const double y = 60 + (1 - r / 84) * 40;
        cairo_save(cr);
        cairo_translate(cr, 100, y);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
        cairo_restore(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 100, 200 - y);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
        cairo_restore(cr);
        SetColour(cr, Hex(0xd0a8ff, 0.75));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6, c = std::cos(a), s = std::sin(a) * 0.3;
        cairo_move_to(cr, 100 + c * 84, 60 + s * 84);
        cairo_curve_to(cr, 100 + c * 30, 68 + s * 30, 100 + c * 6, 90, 100 + c * 4, 100);
        cairo_curve_to(cr, 100 + c * 6, 110, 100 + c * 30, 132 - s * 30, 100 + c * 84, 140 - s * 84);
    }
    SetColour(cr, Hex(0xa8dcff, 0.4));
    cairo_stroke(cr);
    draw::Glow(cr, 100, 100, 10, Hex(0xffffff, 0.9));
    Label(cr, "ENTRY", 100, 20);
    Label(cr, "EXIT", 100, 184);
    cairo_move_to(cr, 170, 56);
    cairo_line_to(cr, 170, 144);
    SetColour(cr, Hex(0xe8b440));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 170, 148);
    cairo_line_to(cr, 166, 140);
    cairo_line_to(cr, 174, 140);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The summit's emblem: a ring of the races' colours around a star, one seat of it still open.
// A closed star round the picture's centre: Points corners, every other one at the inner radius, the
// corners Pi / Divisor apart from the angle Start.
void StarPath(cairo_t* cr, int Points, int Divisor, double Start, double Outer, double Inner) {
    cairo_new_path(cr);
    for (int i = 0; i < Points; ++i) {
        const double a = i * Pi / Divisor + Start, r = i % 2 == 0 ? Outer : Inner;
        const double x = 100 + std::cos(a) * r, y = 100 + std::sin(a) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Summit(cairo_t* cr, PictureContext&) {
    const std::array<uint32_t, 4> colours{0x22b8ac, 0xf0c020, 0x9468f0, 0xe8ecf0};
    for (int i = 0; i < 4; ++i) {
        const double a0 = i * Pi / 2 - Pi / 2 + 0.08, a1 = a0 + Pi / 2 - 0.16;
        cairo_new_path(cr);
        cairo_arc(cr, 100, 100, 92, a0, a1);
        cairo_arc_negative(cr, 100, 100, 66, a1, a0);
        cairo_close_path(cr);
        const Colour c = Hex(colours[i]);
        cairo_pattern_t* p = cairo_pattern_create_radial(70, 70, 10, 100, 100, 100);
        cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.2), std::min(1.0, c.g * 1.2),
                                         std::min(1.0, c.b * 1.2));
        cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.55, c.g * 0.55, c.b * 0.55);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_arc(cr, 100, 100, 60, 0, 2 * Pi);
    Fill(cr, Hex(0x101828));
    cairo_arc(cr, 100, 100, 60, 0, 2 * Pi);
    SetColour(cr, Hex(0xc6ecff, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    StarPath(cr, 8, 4, -Pi / 2, 48, 14);
    Fill(cr, Hex(0xfff4d8));
    draw::Glow(cr, 100, 100, 24, Hex(0xffe0a0, 0.7));
}

// The war band's sigil: a slit eye torn by three claws, in blood red and bone.
void Warband(cairo_t* cr, PictureContext&) {
    StarPath(cr, 12, 6, 0, 96, 70);
    Fill(cr, Hex(0x3a0c10));
    cairo_arc(cr, 100, 100, 66, 0, 2 * Pi);
    Fill(cr, Hex(0x701820));
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 100, 100);
        cairo_rotate(cr, i * 2 * Pi / 3);
        cairo_move_to(cr, -10, -28);
        cairo_curve_to(cr, -34, -44, -26, -72, 4, -78);
        cairo_curve_to(cr, -12, -64, -10, -48, 12, -32);
        cairo_close_path(cr);
        cairo_restore(cr);
        Fill(cr, Hex(0xd8cca8));
    }
    Ellipse(cr, 100, 100, 34, 20);
    Fill(cr, Hex(0xff4030));
    Ellipse(cr, 100, 100, 6, 18);
    Fill(cr, Hex(0x140404));
    draw::Glow(cr, 92, 94, 5, Hex(0xffffc0, 0.8));
}

// The Gatehold beacon at the edge of charted space: a buoy over a dim world, its lamp sweeping the dark,
// seen through a framed viewport.
void Beacon(cairo_t* cr, PictureContext& ctx) {
    cairo_save(cr);
    draw::ChamferRect(cr, 2, 2, 196, 196, 12);
    cairo_clip(cr);
    Space(cr, ctx, 0x2a3f8f, 0x1a4a5a, 160);
    World(cr, ctx, 150, 300, 170, planets::Surface::Ice, 8);
    const double cx = 92, cy = 96;
    // The lamp's two beams.
    for (const double a : {-0.35, 2.8}) {
        cairo_move_to(cr, cx, cy - 44);
        cairo_line_to(cr, cx + std::cos(a - 0.12) * 220, cy - 44 + std::sin(a - 0.12) * 220);
        cairo_line_to(cr, cx + std::cos(a + 0.12) * 220, cy - 44 + std::sin(a + 0.12) * 220);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - 44, 4, cx, cy - 44, 200);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.5, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.5, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Mast, spars with their running lights, the body.
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0x8a94a8));
    cairo_move_to(cr, cx, cy - 44);
    cairo_line_to(cr, cx, cy + 48);
    cairo_move_to(cr, cx - 38, cy + 6);
    cairo_line_to(cr, cx + 38, cy + 6);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, cx + side * 38 - 5, cy - 4, 10, 20);
        SetColour(cr, Hex(0x2a3a5a));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x7fa6c9));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        draw::Glow(cr, cx + side * 38, cy + 20, 6, Hex(side < 0 ? 0xff6040 : 0x60ff80, 0.9));
    }
    draw::Sphere(cr, cx, cy + 6, 16, Hex(0x707a90), Hex(0xc0c8d8));
    cairo_rectangle(cr, cx - 16, cy + 4, 32, 3);
    SetColour(cr, Hex(0x22b8ac));
    cairo_fill(cr);
    draw::Glow(cr, cx, cy - 44, 22, Hex(0xffc060, 0.95));
    cairo_restore(cr);
    draw::ChamferRect(cr, 3, 3, 194, 194, 11);
    SetColour(cr, Hex(draw::palette::Edge));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

struct MiscArt {
    const char* file; // IMAGE, lower case
    void (*draw)(cairo_t*, PictureContext&);
};

const MiscArt Entries[] = {
    {"beacon", Beacon},    {"db_service", Service}, {"db_rift", RiftDiagram},
    {"db_summit", Summit}, {"db_warband", Warband},
};

} // namespace

void RegisterDatabase(Registry& reg) {
    for (const MiscArt& e : Entries) {
        reg.AddPicture(kFolder + e.file + ".img", 200, 200, Key::Cyan, e.draw);
    }
}

} // namespace artgen::tutorial
