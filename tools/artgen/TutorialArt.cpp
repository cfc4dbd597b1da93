// The tutorial campaign's event pictures (graphics\campaigns\tutorial\), keyed black.
#include "Art.h"
#include "Draw.h"

namespace artgen {

using namespace draw;

void RegisterTutorialArt(Registry& reg) {
    // The supply drop: a freighter's running lights against a yellow star.
    reg.AddPicture("graphics/campaigns/tutorial/supply.img", 300, 240, Key::Black,
                   [](cairo_t* cr, PictureContext& ctx) {
                       SpaceBackground(cr, ctx, {2, 300, Hex(0x2a3f8f), Hex(0x7a5a2a), 0.8});
                       Star(cr, 210, 80, 18, Hex(0xffe08a));
                       SetColour(cr, Hex(0x9aa4b8));
                       ChamferRect(cr, 60, 140, 120, 30, 8);
                       cairo_fill(cr);
                       SetColour(cr, Hex(0x5a6478));
                       cairo_rectangle(cr, 80, 128, 60, 12);
                       cairo_fill(cr);
                       for (int i = 0; i < 5; ++i) {
                           Glow(cr, 72 + 24 * i, 155, 5, Hex(0x7fe0ff));
                       }
                   });
    // The player's death: a broken hull drifting before a red star.
    reg.AddPicture("graphics/campaigns/tutorial/death.img", 300, 240, Key::Black,
                   [](cairo_t* cr, PictureContext& ctx) {
                       SpaceBackground(cr, ctx, {3, 300, Hex(0x5a1f2a), Hex(0x2a1a3f), 0.8});
                       Star(cr, 80, 70, 16, Hex(0xff7050));
                       SetColour(cr, Hex(0x7a8090));
                       ChamferRect(cr, 120, 130, 70, 24, 6);
                       cairo_fill(cr);
                       ChamferRect(cr, 200, 142, 50, 20, 6);
                       cairo_fill(cr);
                       for (int i = 0; i < 4; ++i) {
                           Glow(cr, 190 + 6 * i, 150 - 4 * i, 6, Hex(0xffa040));
                       }
                   });
}

} // namespace artgen
