// The tutorial's miscellaneous database pictures (IMAGE of a MISC entry; at most 200 x 200, keyed cyan,
// shown beside the entry's text).
#include "TutorialArt.h"
#include "TutorialScenes.h"

namespace artgen::tutorial {
namespace {

using draw::Hex;
using draw::SetColour;

// The beacon at the edge of charted space: a lit buoy over a dim planet's limb.
void Beacon(cairo_t* cr, PictureContext& ctx) {
    Space(cr, ctx, 0x2a3f8f, 0x1a4a5a, 160);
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

struct MiscArt {
    const char* file; // IMAGE, lower case
    void (*draw)(cairo_t*, PictureContext&);
};

const MiscArt Entries[] = {
    {"beacon", Beacon},
};

} // namespace

void RegisterDatabase(Registry& reg) {
    for (const MiscArt& e : Entries) {
        reg.AddPicture(kFolder + e.file + ".img", 200, 200, Key::Cyan, e.draw);
    }
}

} // namespace artgen::tutorial
