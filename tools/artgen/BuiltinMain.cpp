// The shell's own list: menu, credits, options and selector buttons, each at its box's size, and the
// pointer.
#include "Builtin.h"
#include "Draw.h"
#include "ShellLayout.h"

#include <string>
#include <utility>

namespace artgen {

namespace {

using namespace draw;

// A labelled button at the size of its box on the screen that shows it.
void AddLabelled(Registry& reg, shell::Screen screen, const std::string& name, const std::string& label,
                 Look look, Colour accent = Hex(palette::Accent)) {
    const shell::Box size = shell::SizeOf(screen, name);
    reg.AddPicture(BuiltinPath("dximagelistmain", name), size.width, size.height, Key::Red,
                   [label, look, accent](cairo_t* cr, PictureContext& c) {
                       ButtonStyle style;
                       style.accent = accent;
                       Button(cr, 0, 0, c.width, c.height, label, look, style);
                   });
}

void AddDrawn(Registry& reg, shell::Screen screen, const std::string& name, DrawFn draw) {
    const shell::Box size = shell::SizeOf(screen, name);
    reg.AddPicture(BuiltinPath("dximagelistmain", name), size.width, size.height, Key::Red, std::move(draw));
}

void DrawCursor(cairo_t* cr, PictureContext&) {
    // Arrow with its tip on the top-left pixel, the hot spot.
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 17);
    cairo_line_to(cr, 4.8, 13);
    cairo_line_to(cr, 8.2, 20.5);
    cairo_line_to(cr, 11, 19.2);
    cairo_line_to(cr, 7.7, 12);
    cairo_line_to(cr, 13.5, 12);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 12, 20);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.92, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.35, 0.72, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, 0.04, 0.08, 0.16);
    cairo_stroke(cr);
}

} // namespace

void RegisterBuiltinMain(Registry& reg) {
    struct Entry {
        const char* name;
        const char* label;
    };
    // Main menu and credits.
    const Entry menu[] = {
        {"start", "NEW GAME"},      {"men_load", "LOAD GAME"}, {"dog", "DOGFIGHT"}, {"credits", "CREDITS"},
        {"men_options", "OPTIONS"}, {"exit", "EXIT"},          {"back", "BACK"},
    };
    for (const Entry& e : menu) {
        AddLabelled(reg, shell::Splash, e.name, e.label, Look::Plain);
    }
    // Options: the first three and last three rows are wide, the five settings leave room for arrows.
    const Entry options[] = {
        {"op1", "RETURN"},        {"op2", "LOAD GAME"},  {"op3", "SAVE GAME"},  {"op4", "GAMMA"},
        {"op5", "SOUND EFFECTS"}, {"op6", "MUSIC"},      {"op7", "GAME SPEED"}, {"op8", "SHIP POINTERS"},
        {"op9", "END BATTLE"},    {"op10", "MAIN MENU"}, {"op11", "EXIT GAME"},
    };
    for (const Entry& e : options) {
        AddLabelled(reg, shell::Options, e.name, e.label, Look::Plain);
    }
    AddDrawn(reg, shell::Options, "opa_l", [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Left, Look::Plain);
    });
    AddDrawn(reg, shell::Options, "opa_r", [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Right, Look::Plain);
    });
    // Selector.
    AddLabelled(reg, shell::Selector, "cont_but", "CONTINUE", Look::Lit);
    AddLabelled(reg, shell::Selector, "canc_but", "CANCEL", Look::Plain);
    AddDrawn(reg, shell::Selector, "scroll_up", [](cairo_t* cr, PictureContext& c) {
        ScrollButton(cr, 0, 0, c.width, c.height, Direction::Up);
    });
    AddDrawn(reg, shell::Selector, "scroll_down", [](cairo_t* cr, PictureContext& c) {
        ScrollButton(cr, 0, 0, c.width, c.height, Direction::Down);
    });
    reg.AddPicture(BuiltinPath("dximagelistmain", "cursor"), 16, 22, Key::Black, DrawCursor);
}

} // namespace artgen
