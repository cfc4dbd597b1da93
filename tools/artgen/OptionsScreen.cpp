// The options screen: a console behind the eleven rows, with readouts between the arrows.
#include "Builtin.h"
#include "Scenery.h"

#include <string>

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
    // One socket per row; the five setting rows get a readout between their arrows, where the game
    // writes the value.
    scenery::Sockets(cr, shell::Backdrop::Options);
    for (int row = 4; row <= 8; ++row) {
        const std::string n = std::to_string(row);
        const shell::Box left = shell::BoxOf(shell::Options, "ar" + n + "_l");
        const shell::Box right = shell::BoxOf(shell::Options, "ar" + n + "_r");
        scenery::Readout(cr, left.Right() + 1, left.y, right.x - left.Right() - 2, left.height);
    }
}

} // namespace

void RegisterOptionsScreen(Registry& reg) {
    reg.AddPicture("graphics/options.img", 800, 600, Key::Red, Options);
}

} // namespace artgen
