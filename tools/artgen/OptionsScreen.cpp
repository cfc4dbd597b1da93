// The options screen: a console behind the eleven rows, with readouts between the arrows.
#include "Builtin.h"
#include "Scenery.h"

namespace artgen {

namespace {

using namespace draw;

void Options(cairo_t* cr, PictureContext& c) {
    SpaceStyle style;
    style.nebulae = 3;
    style.nebulaA = Hex(0x24407a);
    style.nebulaB = Hex(0x4a2a6a);
    SpaceBackground(cr, c, style);
    scenery::PlanetLimb(cr, c.rng, 720, 1040, 560, Hex(0x7a4a2a), Hex(0xffa060));
    PanelStyle panel;
    panel.cut = 12;
    SteelPanel(cr, 268, 178, 293, 372, panel);
    scenery::HeadingBar(cr, 288, 212, 253, "OPTIONS", 20);
    // One socket per row; the five setting rows get a readout between their arrows.
    for (int row = 0; row < 11; ++row) {
        const double y = 247 + 27 * row;
        Inset(cr, 291, y - 2, 247, 27);
        if (row >= 3 && row <= 7) {
            scenery::Readout(cr, 485, y, 26, 23);
        }
    }
}

} // namespace

void RegisterOptionsScreen(Registry& reg) {
    reg.AddPicture("graphics/options.img", 800, 600, Key::Red, Options);
}

} // namespace artgen
