// The tutorial's event pictures (IMAGE of an event with a screen; at most 300 x 240, keyed black, shown
// at (170, 50) of the event window): one scene for each moment of the story.
#include "TutorialArt.h"
#include "TutorialScenes.h"

#include <cmath>

namespace artgen::tutorial {
namespace {

using draw::Hex;
using planets::Surface;

constexpr double Pi = 3.14159265358979323846;

// A Drennic hauler hands a fuel pod to a Service frigate before a yellow star.
void Supply(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x2a3f8f, 0x7a5a2a);
    draw::Star(cr, 236, 58, 20, Hex(0xffe08a));
    Ship(cr, ctx.rng, "drn_forge", 96, 138, 120, Pi * 0.42);
    Ship(cr, ctx.rng, "ses_warden", 214, 168, 70, -Pi * 0.58);
    cairo_move_to(cr, 130, 146);
    cairo_line_to(cr, 190, 160);
    cairo_set_source_rgba(cr, 0.55, 0.6, 0.7, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    draw::Glow(cr, 160, 153, 7, Hex(0x7fe0ff, 0.9));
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
    {"supply", Supply},
    {"death", Death},
};

} // namespace

void RegisterEvents(Registry& reg) {
    for (const EventArt& e : Events) {
        reg.AddPicture(kFolder + e.file + ".img", 300, 240, Key::Black, e.draw);
    }
}

} // namespace artgen::tutorial
