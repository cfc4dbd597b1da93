// The dogfight set-up: its background and the mask drawn over the carousels. Both come from one
// layout; the mask has the carousel windows cut out (key colour) so pictures show only inside them.
#include "Builtin.h"
#include "Scenery.h"

#include <string_view>

namespace artgen {

namespace {

using namespace draw;

// A carousel's window: between its two arrow buttons, two pixels in from their ends.
struct Window {
    double x, y, w, h;
    double selection;  // centre x of carousel position 3
    shell::Box arrows; // both arrow buttons' box
};

constexpr Window Between(std::string_view left, std::string_view right, double selection) {
    const shell::Box l = shell::BoxOf(shell::Dogfight, left);
    const shell::Box r = shell::BoxOf(shell::Dogfight, right);
    const double x = l.Right();
    return {x, l.y + 2.0, r.x - x, l.height - 4.0, selection, shell::Around(l, r)};
}

constexpr Window Planets = Between("PlanetsLeft", "PlanetsRight", 545);
constexpr Window Races = Between("RacesLeft", "RacesRight", 166);
constexpr Window Ships = Between("ShipsLeft", "ShipsRight", 166);

const Colour SideOne = Hex(palette::Accent);
const Colour SideTwo = Hex(palette::Warm);

void Marker(cairo_t* cr, double x, double y, double dir) {
    cairo_move_to(cr, x - 5, y);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x, y + 5 * dir);
    cairo_close_path(cr);
    SetColour(cr, Hex(palette::EdgeBright));
    cairo_fill(cr);
}

void CarouselFrame(cairo_t* cr, const Window& w, const char* label, double labelY) {
    PanelStyle frame;
    frame.cut = 5;
    frame.rivets = false;
    // Four pixels clear of the arrows at the sides, two above and below.
    const shell::Box b = w.arrows;
    SteelPanel(cr, b.x - 4, b.y - 2, b.width + 8, b.height + 4, frame);
    Text(cr, label, w.x + w.w / 2, labelY, 11, Hex(0x9fc0e0), Align::Centre);
    Marker(cr, w.selection, w.y - 4, 1);
    Marker(cr, w.selection, w.y + w.h + 4, -1);
}

void Well(cairo_t* cr, const Window& w) {
    cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, w.y, 0, w.y + w.h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.01, 0.02, 0.04);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.03, 0.05, 0.09);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.01, 0.02, 0.04);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The selection slot glows faintly behind the chosen picture.
    Glow(cr, w.selection, w.y + w.h / 2, w.h * 0.7, Hex(0x3f8fd0, 0.35));
}

void Plate(cairo_t* cr, double x, double y, double w, double h) {
    scenery::Readout(cr, x, y, w, h);
}

void SlotPad(cairo_t* cr, double cx, double cy, Colour side) {
    cairo_arc(cr, cx, cy, 25, 0, 6.283185307179586);
    cairo_set_source_rgba(cr, 0.01, 0.02, 0.04, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Colour{side.r, side.g, side.b, 0.7});
    cairo_stroke(cr);
    Glow(cr, cx, cy, 22, Colour{side.r, side.g, side.b, 0.18});
}

void Layout(cairo_t* cr, bool mask) {
    Rng rng(0x5eed);
    PictureContext space{800, 600, rng};
    SpaceStyle style;
    style.nebulae = 3;
    SpaceBackground(cr, space, style);

    // Top bar.
    PanelStyle bar;
    bar.cut = 8;
    SteelPanel(cr, 20, 14, 760, 46, bar);
    Caption(cr, "DOGFIGHT", 400, 36, 22, Hex(0xd8ecff), Hex(palette::Accent));

    // Left column: race and ship carousels, their panel, density and add-ons.
    PanelStyle column;
    column.cut = 10;
    SteelPanel(cr, 28, 66, 277, 482, column);
    CarouselFrame(cr, Races, "RACE", 74);
    CarouselFrame(cr, Ships, "SHIP CLASS", 166);
    Plate(cr, 42, 247, 250, 230);
    cairo_rectangle(cr, 120.5, 265.5, 91, 91); // one pixel clear of the 88 x 88 portrait at (122, 267)
    cairo_set_source_rgba(cr, 0.2, 0.28, 0.36, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 48, 430.5);
    cairo_line_to(cr, 286, 430.5);
    cairo_set_source_rgba(cr, 0.2, 0.28, 0.36, 0.8);
    cairo_stroke(cr);

    // Right: the planet carousel and the two fleets.
    PanelStyle right;
    right.cut = 10;
    SteelPanel(cr, 312, 66, 464, 482, right);
    CarouselFrame(cr, Planets, "BATTLEFIELD", 74);

    // Names of the six slots, side one above the line, side two below. The game writes each name at
    // the plate's top; its letters take rows 2 to 11 below that, leaving two clear rows on each side.
    const double nameRows[] = {272, 309, 345, 415, 451, 488};
    Text(cr, "FLEET ONE", 330, 254, 11, SideOne, Align::Left);
    Text(cr, "FLEET TWO", 330, 517, 11, SideTwo, Align::Left);
    for (double y : nameRows) {
        Plate(cr, 326, y, 204, 14);
    }
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(palette::Edge, 0.5));
    cairo_move_to(cr, 326, 387.5);
    cairo_line_to(cr, 760, 387.5);
    cairo_stroke(cr);
    Caption(cr, "VS", 428, 387, 14, Hex(0xffffff), Hex(0xff8040));

    // Slot pads and their labels; the label plates keep one clear row above and below the letters.
    const struct {
        double cx, cy, labelX, labelY;
        bool sideOne;
    } slots[] = {{564, 258, 546, 285, true},  {638, 295, 620, 322, true},  {712, 331, 695, 358, true},
                 {564, 517, 546, 475, false}, {638, 480, 620, 438, false}, {712, 444, 695, 402, false}};
    for (const auto& s : slots) {
        SlotPad(cr, s.cx, s.cy, s.sideOne ? SideOne : SideTwo);
    }
    for (const auto& s : slots) {
        Plate(cr, s.labelX - 3, s.labelY + 1, 47, 12);
    }
    Text(cr, "PILOT", 725.5, 246, 9, SideOne, Align::Centre);
    Text(cr, "PILOT", 725.5, 529, 9, SideTwo, Align::Centre);

    // The buttons' sockets (over the label plates' dark rims where a label sits right below its
    // buttons), then the density readout between its arrows.
    scenery::Sockets(cr, shell::Backdrop::Dogfight);
    const shell::Box less = shell::BoxOf(shell::Dogfight, "AstLeft");
    const shell::Box more = shell::BoxOf(shell::Dogfight, "AstRight");
    Plate(cr, less.Right() + 2, less.y, more.x - less.Right() - 4, less.height);

    const Window windows[] = {Planets, Races, Ships};
    for (const Window& w : windows) {
        if (mask) {
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_rectangle(cr, w.x, w.y, w.w, w.h);
            cairo_fill(cr);
            cairo_restore(cr);
        } else {
            Well(cr, w);
        }
    }
}

} // namespace

void RegisterDogfightScreen(Registry& reg) {
    reg.AddPicture("graphics/lgui.img", 800, 600, Key::Red,
                   [](cairo_t* cr, PictureContext&) { Layout(cr, false); });
    reg.AddPicture("graphics/lgui_mask.img", 800, 600, Key::Red,
                   [](cairo_t* cr, PictureContext&) { Layout(cr, true); });
}

} // namespace artgen
