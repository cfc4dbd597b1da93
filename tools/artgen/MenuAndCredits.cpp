// The main menu background (also behind the selector lists) and the credits background.
#include "Builtin.h"
#include "Scenery.h"

namespace artgen {

namespace {

using namespace draw;

void Menu(cairo_t* cr, PictureContext& c) {
    SpaceStyle style;
    style.nebulae = 4;
    style.stars = 700;
    SpaceBackground(cr, c, style);
    scenery::PlanetLimb(cr, c.rng, 60, 1180, 720, Hex(0x2f6a9a), Hex(0x6fc0ff));
    Glow(cr, 690, 90, 60, Hex(0xfff0d0, 0.5));
    Star(cr, 690, 90, 3, Hex(0xfff4e0));
    // The buttons' column sits right of centre; title and panel follow it.
    const double cx = 431.5;
    scenery::TitleLogo(cr, cx, 120, 64);
    Text(cr, "THE REACH BEYOND THE GATE", cx, 172, 12, Hex(0x9fb8d0), Align::Centre);
    PanelStyle panel;
    panel.cut = 10;
    SteelPanel(cr, 355, 296, 153, 206, panel);
    // Sockets under each button, so the column reads as one console.
    scenery::Sockets(cr, shell::Backdrop::Menu);
}

void Credits(cairo_t* cr, PictureContext& c) {
    SpaceStyle style;
    style.nebulae = 3;
    style.nebulaA = Hex(0x1f3f7f);
    style.nebulaB = Hex(0x2f6f7f);
    SpaceBackground(cr, c, style);
    scenery::Sockets(cr, shell::Backdrop::Credits); // behind the back button
    scenery::TitleLogo(cr, 400, 110, 48);
    Caption(cr, "CREDITS", 400, 172, 20, Hex(0xd8ecff), Hex(palette::Accent));
    PanelStyle panel;
    panel.opacity = 0.93;
    SteelPanel(cr, 170, 208, 460, 236, panel);
    // Rules between the three groups of lines the game writes.
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(palette::Edge, 0.35));
    for (double y : {268.5, 358.5}) {
        cairo_move_to(cr, 230, y);
        cairo_line_to(cr, 570, y);
    }
    cairo_stroke(cr);
    PanelStyle strip;
    strip.cut = 6;
    strip.rivets = false;
    strip.opacity = 0.85;
    SteelPanel(cr, 40, 552, 720, 28, strip);
}

} // namespace

void RegisterMenuAndCredits(Registry& reg) {
    reg.AddPicture("graphics/lgamemenu.img", 800, 600, Key::Black, Menu);
    reg.AddPicture("graphics/credits.img", 800, 600, Key::Black, Credits);
}

} // namespace artgen
