// The tutorial's event pictures (IMAGE of an event with a screen; at most 300 x 240, keyed black, shown
// at (170, 50) of the event window): one scene for each turn of the story. The scenes out in space are
// here, those indoors and on the ground in TutorialEventsInside.cpp.
#include "TutorialArt.h"
#include "TutorialScenes.h"

#include <array>
#include <cmath>

namespace artgen::tutorial {
namespace {

using draw::Colour;
using draw::Hex;
using draw::Pi;
using draw::SetColour;
using planets::Surface;

const Colour ServiceFlame = Hex(0x60e8ff);

// A holographic chart over the edge of a console: stars, lanes and a course.
void ChartConsole(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 0, 240);
    cairo_line_to(cr, 0, 196);
    cairo_line_to(cr, 300, 180);
    cairo_line_to(cr, 300, 240);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 180, 0, 240);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.22, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.07, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 0, 196.5);
    cairo_line_to(cr, 300, 180.5);
    SetColour(cr, Hex(0x7fa6c9, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The chart floats above the console's left half.
    const double stars[][2] = {{30, 170}, {62, 150}, {96, 164}, {120, 136}, {150, 154}, {84, 126}, {48, 132}};
    cairo_move_to(cr, stars[0][0], stars[0][1]);
    for (const auto& s : stars) {
        cairo_line_to(cr, s[0], s[1]);
    }
    SetColour(cr, Hex(0x3fd8c8, 0.5));
    cairo_stroke(cr);
    for (const auto& s : stars) {
        draw::Glow(cr, s[0], s[1], 5, Hex(0x9ffff4, 0.8));
    }
    cairo_move_to(cr, 30, 170);
    cairo_curve_to(cr, 60, 120, 110, 110, 150, 154);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, Hex(0xe8b440, 0.9));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, 180 + (i % 6) * 18, 200 + (i / 6) * 12 - (i % 6) * 1.6, 12, 5);
        SetColour(cr, rng.Uniform() < 0.6 ? Hex(0x3fd8c8, 0.8) : Hex(0xe8b440, 0.8));
        cairo_fill(cr);
    }
}

// The flotilla's orders: leaving Gatehold Station, the chart of the cluster on a console.
void Orders(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x1a3f6f, 0x2a5a6a);
    World(cr, ctx, 40, 40, 26, Surface::Ice, 5);
    Ship(cr, ctx.rng, "ses_bastion", 84, 100, 120, 0.2);
    for (const auto& [x, y, l] : {std::array<double, 3>{190, 84, 56}, {232, 118, 40}, {214, 52, 36}}) {
        Trail(cr, x, y, l, Pi * 0.42, ServiceFlame);
    }
    Ship(cr, ctx.rng, "ses_warden", 190, 84, 56, Pi * 0.42);
    Ship(cr, ctx.rng, "ses_pathfinder", 232, 118, 40, Pi * 0.42);
    Ship(cr, ctx.rng, "ses_pathfinder", 214, 52, 36, Pi * 0.42);
    ChartConsole(cr, ctx.rng);
}

void Raid(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x3a1a4a, 0x1a3a2a);
    Ship(cr, ctx.rng, "ses_bastion", 210, 160, 130, -0.3);
    Blast(cr, ctx.rng, 190, 140, 14);
    const Colour spore = Hex(0xa8ff50);
    for (const auto& [x, y, a] :
         {std::array<double, 3>{70, 60, Pi * 0.72}, {120, 34, Pi * 0.78}, {40, 120, Pi * 0.66}}) {
        Trail(cr, x, y, 44, a, Hex(0x9a60c0));
        Ship(cr, ctx.rng, "vrk_stinger", x, y, 44, a);
        Beam(cr, x + std::sin(a) * 26, y - std::cos(a) * 26, x + std::sin(a) * 60, y - std::cos(a) * 60,
             spore, 1.5);
    }
}

// A drone with its tractor beam on a piece of the wreck.
void Drone(cairo_t* cr, double x, double y, double tx, double ty) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, tx - 8, ty);
    cairo_line_to(cr, tx + 8, ty);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xffd060, 0.18));
    cairo_fill(cr);
    draw::Sphere(cr, x, y, 6, Hex(0x8a94a8), Hex(0xc0c8d8));
    draw::Glow(cr, x + 4, y + 2, 4, Hex(0xffb040, 0.9));
}

void Salvage(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x1a2a4a, 0x3a2a1a);
    draw::Star(cr, 260, 40, 10, Hex(0xfff0c0));
    // The raider in two halves, drifting apart, charred.
    cairo_push_group(cr);
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        cairo_translate(cr, half * 36 - 12, half * 22 - 8);
        cairo_rectangle(cr, half == 0 ? 0 : 150, 0, 150, 240);
        cairo_clip(cr);
        cairo_translate(cr, 150, 120);
        cairo_rotate(cr, half == 0 ? -0.25 : 0.2);
        Ship(cr, ctx.rng, "vrk_stinger", 0, 0, 120, Pi * 0.55);
        cairo_restore(cr);
    }
    cairo_pattern_t* wreck = cairo_pop_group(cr);
    cairo_set_source(cr, wreck);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.12, 0.09, 0.07, 0.55);
    cairo_mask(cr, wreck);
    cairo_pattern_destroy(wreck);
    for (const auto& [x, y] : {std::array<double, 2>{140, 112}, {174, 134}}) {
        Blast(cr, ctx.rng, x, y, 5);
    }
    for (int i = 0; i < 10; ++i) {
        Rock(cr, ctx.rng, ctx.rng.Range(110, 210), ctx.rng.Range(80, 180), ctx.rng.Range(1.5, 3.5));
    }
    Drone(cr, 80, 50, 130, 100);
    Drone(cr, 250, 190, 200, 150);
    Drone(cr, 240, 80, 196, 112);
}

void Drennic(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x5a3a1a, 0x2a2a4a);
    // Trade beacons along the lane.
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 54, y = 170 - i * 30;
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x, y + 8);
        SetColour(cr, Hex(0x8a7a60));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        draw::Glow(cr, x, y - 8, 7, Hex(0xffb040, 0.9));
    }
    const double a = Pi * 0.33;
    for (const auto& [x, y, l] :
         {std::array<double, 3>{230, 70, 90}, {150, 120, 56}, {84, 160, 56}, {30, 200, 44}}) {
        Trail(cr, x, y, l, a, Hex(0xff7020));
    }
    Ship(cr, ctx.rng, "drn_forge", 230, 70, 90, a);
    Ship(cr, ctx.rng, "drn_ram", 150, 120, 56, a);
    Ship(cr, ctx.rng, "drn_ram", 84, 160, 56, a);
    Ship(cr, ctx.rng, "drn_ram", 30, 200, 44, a);
}

void Rift(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x3a1a6a, 0x1a4a6a, 400);
    Wormhole(cr, ctx.rng, 190, 100, 96, Hex(0x9a6aff));
    const double a = Pi * 0.36;
    for (const auto& [x, y, l] : {std::array<double, 3>{90, 170, 46}, {56, 140, 32}, {120, 206, 32}}) {
        Trail(cr, x, y, l, a, ServiceFlame);
        Ship(cr, ctx.rng, l > 40 ? "ses_warden" : "ses_pathfinder", x, y, l, a);
    }
}

void Warband(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x4a1a2a, 0x1a3a1a);
    Ship(cr, ctx.rng, "vrk_maw", 150, 120, 150, -0.5);
    Blast(cr, ctx.rng, 170, 130, 34);
    Blast(cr, ctx.rng, 110, 96, 18);
    Blast(cr, ctx.rng, 196, 80, 12);
    for (int i = 0; i < 14; ++i) {
        Rock(cr, ctx.rng, ctx.rng.Range(40, 270), ctx.rng.Range(40, 210), ctx.rng.Range(2, 6));
    }
    Beam(cr, 0, 230, 120, 110, Hex(0x7ffff0), 2);
}

void Victory(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x1a3f8f, 0x6a2a7a, 350);
    World(cr, ctx, 150, 330, 190, Surface::Ocean, 12);
    draw::Star(cr, 40, 40, 14, Hex(0xfff0c0));
    // Lights of the summit's ships in orbit.
    for (int i = 0; i < 18; ++i) {
        const double t = i / 17.0;
        draw::Glow(cr, 20 + t * 260, 150 - std::sin(t * Pi) * 30, 3, Hex(0xffe0a0, 0.9));
    }
    const double a = Pi * 0.5;
    for (const auto& [x, y, l] : {std::array<double, 3>{150, 80, 60}, {100, 104, 40}, {200, 104, 40}}) {
        Trail(cr, x, y, l, a, ServiceFlame);
        Ship(cr, ctx.rng, l > 50 ? "ses_warden" : "ses_pathfinder", x, y, l, a);
    }
    Ship(cr, ctx.rng, "kth_shard", 150, 130, 30, a);
}

// The last ship of the flotilla breaks apart before a red star.
void Death(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x5a1f2a, 0x2a1a3f);
    draw::Star(cr, 70, 62, 18, Hex(0xff7050));
    Ship(cr, ctx.rng, "ses_warden", 150, 140, 110, Pi * 0.3);
    Blast(cr, ctx.rng, 160, 150, 30);
    Blast(cr, ctx.rng, 128, 118, 14);
    for (int i = 0; i < 8; ++i) {
        Rock(cr, ctx.rng, ctx.rng.Range(90, 240), ctx.rng.Range(90, 210), ctx.rng.Range(2, 5));
    }
}

struct EventArt {
    const char* file; // IMAGE, lower case
    void (*draw)(cairo_t*, PictureContext&);
};

const EventArt Events[] = {
    {"supply", Orders},         {"ev_raid", Raid},          {"ev_salvage", Salvage},
    {"ev_rescue", RescueScene}, {"ev_drennic", Drennic},    {"ev_rift", Rift},
    {"ev_envoy", EnvoyScene},   {"ev_summit", SummitScene}, {"ev_warband", Warband},
    {"ev_victory", Victory},    {"death", Death},           {"ev_shortfall", ShortfallScene},
};

} // namespace

void RegisterEvents(Registry& reg) {
    for (const EventArt& e : Events) {
        reg.AddPicture(kFolder + e.file + ".img", 300, 240, Key::Black, e.draw);
    }
}

} // namespace artgen::tutorial
