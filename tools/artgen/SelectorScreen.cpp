// The selector lists: the frame drawn over the menu, and the four headings.
#include "Builtin.h"
#include "Scenery.h"

namespace artgen {

namespace {

using namespace draw;

// Placed at (270, 150): heading at (20, 20), list rows from y 85, buttons at y 263; reaches y 505.
void Frame(cairo_t* cr, PictureContext& c) {
    PanelStyle panel;
    panel.cut = 12;
    panel.opacity = 0.96;
    SteelPanel(cr, 1, 1, c.width - 5, c.height - 6, panel);
    Inset(cr, 19, 18, 238, 44);  // heading
    Inset(cr, 19, 81, 238, 167); // the list, scroll bars above and below it
    // Faint row guides for the short rows of the campaign and add-on lists.
    for (int row = 1; row < 11; ++row) {
        const double y = 85 + 14 * row + 0.5;
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 248, y);
    }
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.75, 0.06);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    scenery::Sockets(cr, shell::Backdrop::Selector);
    // The frame reaches below the menu's button console, which it hides; a vent grille fills it.
    for (int i = 0; i < 9; ++i) {
        const double x = 68 + 16 * i;
        RoundedRect(cr, x, 300, 8, 36, 3);
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.02, 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, x + 0.5, 336.5);
        cairo_line_to(cr, x + 7.5, 336.5);
        SetColour(cr, Hex(palette::Edge, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

DrawFn Heading(const char* caption) {
    return [caption](cairo_t* cr, PictureContext& c) {
        Caption(cr, caption, c.width / 2.0, c.height / 2.0, 18, Hex(0xd8ecff), Hex(palette::Accent));
    };
}

} // namespace

void RegisterSelectorScreen(Registry& reg) {
    reg.AddPicture("graphics/selector.img", 280, 360, Key::Red, Frame);
    reg.AddPicture("graphics/tit_new_camp.img", 236, 40, Key::Black, Heading("NEW CAMPAIGN"));
    reg.AddPicture("graphics/tit_load.img", 236, 40, Key::Black, Heading("LOAD GAME"));
    reg.AddPicture("graphics/tit_save.img", 236, 40, Key::Black, Heading("SAVE GAME"));
    reg.AddPicture("graphics/tit_new_mod.img", 236, 40, Key::Black, Heading("ADD-ONS"));
}

} // namespace artgen
